/*
 * Draws the run that is under way as a row of enemies, a time bar with markers and a button for
 * the next battle. showRaidDetail looks up the run, its raid row and its floor, and opens nothing
 * if one of the three is missing. The dialog works on its own copy of the run and fills its
 * widgets once, on creation, so it does not follow later changes in the session.
 */
#include "areas/campaign/raid/RaidRunDialog.h"

#include "areas/campaign/raid/RaidFights.h"
#include "kit/dialogs/Dialog.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "session/Session.h"
#include "session/models/RaidState.h"

namespace dw {
namespace {

// A longer row shrinks as a whole: five enemies are drawn at 3/5 of their size and still take the
// width of three.
constexpr int kSlotsAtFullSize = 3;

/// The seconds that the first `fights` of the run allow.
int allowance(const OpenRaid& run, size_t fights) {
  // The caller keeps `fights` within the run's events, as the index is not checked. With counters
  // of 60, 60 and 90, two fights allow 120 seconds.
  int seconds = 0;
  for (size_t i = 0; i < fights; ++i) seconds += run.event[i].time_counter;
  return seconds;
}

/// Where a time stands on the bar, in percent. The bar's start is kept for the squad's marker.
float barPercent(int seconds, int total) {
  constexpr float kStart = 15;
  // Of a total of 200, 0 seconds stand at 15, 100 at 57.5 and 200 or more at 100 percent. The max
  // keeps a total of 0 from dividing by zero.
  return kStart + (100 - kStart) * std::clamp(1.f * seconds / std::max(total, 1), 0.f, 1.f);
}

}  // namespace

class RaidRunDialog : public DialogView {
 public:
  RaidRunDialog(OpenRaid run, const RaidRow& raid, int enemyLevel)
      : run_(std::move(run)), raid_(raid), enemyLevel_(enemyLevel) {}

 private:
  void onCreate() override {
    loadLayout("Msg_Raid.layout");
    keepOnOutsideTap();
    child<Text>("Text_Title").setTextBy(inEveryLanguage([&] {
      return fmt::format("{}({})", raid_.name.str(), MY_STRING("dijiceng", run_.level));
    }));
    showEnemies();
    showTime();
    // The index counts the beaten fights and so names the next one. Once it equals the number of
    // events, there is nothing left to start.
    child("Button_start").setEnabled(run_.index < std::ssize(run_.event)).onClick([this] {
      startRaidBattle(app(), run_, enemyLevel_, *Dialog::around(*this));
    });
  }

  void showEnemies() {
    constexpr float kPitch = 190;
    Node& row = child("Layout_Enemies");
    const int count = static_cast<int>(run_.event.size());
    // Slots are centred on the row's origin, so three stand at -190, 0 and 190.
    for (int fight = 0; fight < count; ++fight)
      row.add(createSlot(fight)).setX((fight - (count - 1) / 2.f) * kPitch);
    if (count > kSlotsAtFullSize) row.setScale(1.f * kSlotsAtFullSize / count);
  }

  std::unique_ptr<Node> createSlot(int fight) {
    auto slot = std::make_unique<Layout>("RaidEnemyitem.layout");
    const bool beaten = fight < run_.index;
    slot->setName(fmt::format("Enemy{}", fight + 1)).setAnchor(.5f, .5f);
    slot->child<Text>("Text_PowerValue").setTextBy(inEveryLanguage([&] {
      return MY_STRING("level") + std::to_string(enemyLevel_);
    }));
    slot->child("Layout_finish").setVisible(beaten);
    if (fight == run_.index) slot->child("RaidEnemyitem").setStyle("row_selected");

    // Without an enemy row the slot stays in place, but gets no name or figure here.
    if (const EnemyRow* enemy = firstEnemy(data(), run_.event[fight].eventid)) {
      slot->child<Text>("Text_name").setTextBy(localized(enemy->enemyname));
      Skeleton& figure = slot->child("skeleton").setGrey(beaten).add(loadFigure(*enemy));
      if (!beaten) figure.play(0, "idle", Playback::Loop);
    }
    return slot;
  }

  void showTime() {
    // Both bars and all markers are measured against this one total, so that their places can be
    // compared.
    const int total = allowance(run_, run_.event.size());
    auto& limit =
        child<LoadingBar>("Bar_limittime").setPercent(barPercent(allowance(run_, run_.index), total));
    // Each marker stands a little right of the point it marks, the skulls by more than the runner.
    constexpr float kMarkerOffset = 16, kRunnerOffset = 6;
    const auto xOf = [&](int seconds) { return limit.width() * barPercent(seconds, total) / 100; };
    for (size_t fights = 1; fights <= run_.event.size(); ++fights) {
      Node& marker = child("Layout_Markers").add<Image>().setStyle("raid_marker");
      marker.setName(fmt::format("monster_{}", fights)).setX(kMarkerOffset + xOf(allowance(run_, fights)));
      // Marker n stands where the time of fight n ends, and turns grey once that fight is beaten.
      // The comparison mixes an unsigned count with a signed index.
      marker.setGrey(std::cmp_less_equal(fights, run_.index));
    }
    child<LoadingBar>("Bar_Player").setPercent(barPercent(run_.costtime, total));
    child("playersign").setX(kRunnerOffset + xOf(run_.costtime));
    child<Text>("text_time").setText(fmt::format("{}S", total - run_.costtime));
    child<Text>("text_limittime").setText(fmt::format("{}S", total));
  }

  OpenRaid run_;
  // Only a reference, so the raid row has to outlive the dialog.
  const RaidRow& raid_;
  int enemyLevel_;
};

void showRaidDetail(AppBase& app) {
  const std::optional<OpenRaid>& run = app.session().raids.openRaid;
  const RaidRow* raid = run ? app.data().RAID.find(run->id) : nullptr;
  const RaidLayer* floor = raid ? findLayer(raid->raid_layer, run->level) : nullptr;
  if (floor) openDialog<RaidRunDialog>(app, *run, *raid, floor->level);
}

}  // namespace dw
