/*
 * Shows the running boost with its countdown, and the level and progress of each hormone. fill
 * writes what changes only with new state, while countDown runs every frame and, when a timer
 * ends, asks for that state through resync, which calls fill again. total_ is set by fill, so fill
 * has to run before countDown and showInfo.
 */
#include "areas/campaign/hormones/HormoneBox.h"

#include <fmt/format.h>

#include "areas/campaign/hormones/Hormones.h"
#include "areas/campaign/idle/IdleCampaign.h"
#include "core/Strings.h"
#include "core/TextHelpers.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/rules/LineUps.h"

namespace dw {
namespace {

constexpr int kHormoneTour = 9;
// The order is that of userLevel.hormone and of the layouts Layout_Buff_1 to Layout_Buff_3:
// fillBuff uses one index for all three.
constexpr std::array kBonusOfHormone = {&HormoneRow::gold_per, &HormoneRow::exp_per,
                                        &HormoneRow::pve_damage_up_per};

void describe(Node& column, const HormoneTotalRow& total) {
  column.child<Text>("Text_level_value").setText(std::to_string(total.level));
  column.child<Text>("Text_des").setTextKey("hormoneDes", total.rate, total.total_count, total.last_time);
}

}  // namespace

void HormoneBox::onCreate() {
  loadLayout("MsgBox_jisu.layout");
  members_ = static_cast<int>(getUsingTeam(session()).size());
  // Taken before the first countDown, so that a boost whose doses are still counted but whose time
  // is up triggers a resync at once.
  boosting_ = hormones_.doses() > 0;
  child("Button_teach").onClick(closeThen([this] { showTour(app(), 0, kHormoneTour); }));
  child("Button_Info").onClick([this] { showInfo(); });
  fill();
  countDown();
  setUpdate([this](float) { countDown(); });
}

void HormoneBox::fill() {
  total_ = &hormones_.total();
  child<Text>("Text_Total_Level").setText(std::to_string(total_->level));
  // Hidden at the top total level, where there is no next row to compare with.
  child("Button_Info").setVisible(data().HORMONES_TOTAL_LEVEL.contains(total_->level + 1));
  for (int index = 0; index < std::ssize(kBonusOfHormone); ++index) fillBuff(index);
}

void HormoneBox::fillBuff(int index) {
  const Hormone& hormone = session().campaign.userLevel.hormone[index];
  // The level is clamped to the table, so a hormone at level 0 shows the row of level 1, and the
  // next row is counted from there.
  const HormoneRow& row = data().HORMONES.at(std::clamp(hormone.level, 1, data().HORMONES.count()));
  const HormoneRow* next = data().HORMONES.find(row.level + 1);
  Node& buff = child(fmt::format("Layout_Buff_{}", index + 1));
  buff.child<Text>("Text_name").setText(fmt::format("+{}%", row.*kBonusOfHormone[index]));
  buff.child<Text>("Text_level").setText(fmt::format("Lv.{}", row.level));
  auto& bar = buff.child<LoadingBar>("Bar_Fragment").setVisible(next != nullptr);
  if (!next) return;
  // Progress is measured against the next row's exp: 30 of 120 fills 25 percent. At the last level
  // there is no such row, so the bar stays hidden.
  bar.setPercent(100.0 * hormone.exp / next->exp);
  bar.child<Text>("Text_Bar_Title").setText(fmt::format("{}/{}", hormone.exp, next->exp));
}

void HormoneBox::countDown() {
  const int64_t left = hormones_.secondsLeft(*total_);
  const int64_t toUpgrade = hormones_.secondsToUpgrade();
  // Compares the last frame's flags with the current times, so it fires when a timer reaches zero
  // and not on every frame that it stays there. upgradeAhead_ starts out true, so a box opened
  // with an upgrade already due asks on its first countDown.
  if ((upgradeAhead_ && toUpgrade == 0) || (boosting_ && left == 0))
    hormones_.resync(*this, [this] { fill(); });
  upgradeAhead_ = toUpgrade > 0;
  boosting_ = left > 0;

  child<Text>("Text_Time").setText(convertTime(left)).setStyle(boosting_ ? "good" : "dim");
  child<Text>("Text_num").setText(fmt::format("{}/{}", hormoneDosesLeft(*total_, left), total_->total_count));
  child<Text>("Text_tips").setTextBy(inEveryLanguage([&] {
    return boosting_ ? MY_STRING("hormoneUpgradeDes", convertTime(toUpgrade), members_)
                     : MY_STRING("hormoneUpgradeDes2");
  }));
}

void HormoneBox::showInfo() {
  Dialog& info = showLayoutDialog(app(), "MsgBox_jisu_info.layout");
  describe(info.child("Layout_info_now"), *total_);
  // Shows the row for a total level one higher, as a preview beside the current one.
  describe(info.child("Layout_info_after"), hormoneTotal(data(), total_->level + 1));
}

}  // namespace dw
