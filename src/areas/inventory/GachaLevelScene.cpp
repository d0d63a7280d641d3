/*
 * Shows the rarity chances of one summon box, a level at a time. SetType picks the box's table and
 * the player's own level, and the two arrows then move level_ between 1 and highest_, each step
 * ending in redraw.
 */
#include "areas/inventory/GachaLevelScene.h"

#include <fmt/format.h>

#include "properties/GameData.h"
#include "properties/world/Summon.h"
#include "session/Session.h"
#include "shell/Sound.h"

namespace dw {

constexpr int kRarities = 6;

std::string rarityChance(int weight, int total) {
  if (total <= 0) return "0%";
  // Weight 25 of 200 gives "12.5%", and 1 of 3 gives "33.333333333333%"; trailing zeros are
  // dropped.
  return fmt::format("{:.14g}%", weight * 100.0 / total);
}

void GachaLevelScene::onCreate() {
  loadLayout("GachaLevelDialog.layout");
  for (const char* name : {"Button_Certain", "Button_Close"}) {
    child(name).onClick([this] {
      app().sound().playSoundClick();
      close();
    });
  }
  child("button_previous").onClick([this] {
    level_ = std::max(1, level_ - 1);
    redraw();
  });
  child("button_next").onClick([this] {
    level_ = std::min(highest_, level_ + 1);
    redraw();
  });
  SetType(box_);
}

const Table<SummonLevelRow>& GachaLevelScene::levels() const {
  return box_ == kStoneBox ? data().SUMMON_BOX_1000_EXP : data().SUMMON_BOX_EQUIP_EXP;
}

void GachaLevelScene::SetType(int box) {
  // Set before anything else, since levels() chooses its table by box_.
  box_ = box;
  const PlayerProfile& profile = session().myCommon;
  level_ = summonLevel(levels(), box == kStoneBox ? profile._lotteryexp : profile._lotteryequipexp).level;
  // Takes the last row's level as the highest, which relies on the rows standing in ascending
  // order.
  highest_ = levels().empty() ? 1 : (levels().end() - 1)->level;
  redraw();
  child("Text_equip_ex").setVisible(box != kStoneBox);
}

void GachaLevelScene::redraw() {
  child<Text>("Text_Title_Level").setText(fmt::format("LV{}", level_));
  const SummonLevelRow* row = levels().find(level_);
  int total = 0;
  if (row) {
    for (const RarityWeight& entry : row->weights) total += entry.weight;
  }
  for (int i = 0; i < kRarities; ++i) {
    // A level without a row, or a rarity beyond its weights, counts as 0. Weights 60, 30 and 10
    // write 60%, 30%, 10% and then 0% three times.
    const int weight = row && i < static_cast<int>(row->weights.size()) ? row->weights[i].weight : 0;
    child<Text>(fmt::format("text_probability_{}", i + 1)).setText(rarityChance(weight, total));
  }
}

}  // namespace dw
