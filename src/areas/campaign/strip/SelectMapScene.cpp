/*
 * Lists the stages, marks the one idled on and scrolls to it. fillRow dresses each row and greys
 * out the closed ones; a tap on an open row closes the dialog and passes the stage's order to the
 * callback.
 */
#include "areas/campaign/strip/SelectMapScene.h"

#include <fmt/format.h>

#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"

namespace dw {

void SelectMapScene::onCreate() {
  loadLayout("SelectMapScene.layout");
  child("Button_Return").onClick(closeThen());
  const UserLevel& level = session().campaign.userLevel;
  // An idle stage of 0 counts as stage 1, so that a row is still marked.
  const int idled = std::max(level.lootDaguan, 1);
  auto& list = child<ListView>("ListView");
  for (const StageRow& stage : data().QX_DAGUAN) {
    Node& row = list.add<Layout>("ChooseMapItem.layout");
    fillRow(row, stage, stage.order <= std::max(level.unlockDaguan, 1));
    row.child("Image_choose").setVisible(stage.order == idled);
  }
  const float pitch = list.relayout().item(0)->height() + list.itemMargin();
  // Rows are taken to follow the order from 1 up, so stage 6 scrolls five rows away. The last
  // stages stop at the end of the list.
  list.setScrollOffset({0, std::min(pitch * static_cast<float>(idled - 1), list.scrollRange().y)});
}

void SelectMapScene::fillRow(Node& row, const StageRow& stage, bool open) {
  constexpr float kDigitWidth = 28;
  constexpr Color kLockedTint{80, 80, 80};
  Node& content = row.child("Layout_Content");
  content.child<Text>("Text_Name").setTextBy(localized(stage.name));
  // The pictures repeat after ten stages: stage 9 uses map10, and stages 10 and 20 use map1.
  content.child<Image>("Image_contentbg")
      .setImage(fmt::format("mapbg/map{}_guanka_quvex.png", stage.order % 10 + 1));
  const std::string digits = std::to_string(stage.order);
  // Centres the number: three digits stand at -28, 0 and 28.
  float x = -kDigitWidth * static_cast<float>(digits.size() - 1) / 2;
  for (const char digit : digits) {
    content.child("Node_Number").add<Image>(fmt::format("number_rank_{}.png", digit)).setScale(2).setX(x);
    x += kDigitWidth;
  }

  row.child("Text_Unlock").setVisible(!open);
  auto& badge = row.child<Image>("Image_fightlevel");
  badge.setVisible(!open);
  row.child("Layout_ChooseMapItem").setEnabled(open).onClick(closeThen([this, order = stage.order] {
    chosen_(order);
  }));
  if (open) return;
  content.setColor(kLockedTint);
  badge.setImage(
      fmt::format("zhandoudengji_{}_quvex.png", std::max(fightLevelNeeded(data(), stage.order), 1)));
}

}  // namespace dw
