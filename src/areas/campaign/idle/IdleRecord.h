#pragma once

#include "areas/campaign/idle/EventRecord.h"

namespace dw {

/// Where the squad stands in the campaign, as the strip was last told.
struct IdleRecord {
  /// The furthest stage reached, and the events cleared on it.
  int unlockDaguan = 1;
  int unlockOrder = 0;
  /// The stage being idled.
  int lootDaguan = 1;
  /// The server time after which the bag is asked for again.
  int64_t eventTime = -1;
  /// The bag.
  std::vector<EventRecord> events{};
  /// The main line of the stage being idled; empty until the server has answered.
  std::vector<EventRecord> daguanevents{};
};

std::vector<EventRecord> parseDaguanEvent(const GameData& data, int stage);
/// Those of the stage being idled first, each group by order.
void sortBag(IdleRecord& record);

struct StageProgress {
  /// "3-5.Ring Road" while events remain, else "3.Ring Road".
  std::string title;
  /// Full when only the last event is left; absent on a stage that is clear.
  std::optional<double> percent;
};

StageProgress stageProgress(const GameData& data, const IdleRecord& record);

/// What the strip's main button does.
enum class CampaignStep {
  /// Plays the next main-line event.
  Event,
  /// Asks to open the next stage.
  Advance,
  /// Tells the fight level that the next area needs.
  Barred,
  /// Walks one stage towards the furthest.
  CatchUp,
  Finished,
};

CampaignStep nextStep(const GameData& data, const IdleRecord& record, int fightLevel);

}  // namespace dw
