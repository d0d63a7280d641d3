/*
 * Derives what the campaign strip shows and offers from an IdleRecord and the game tables. Apart
 * from sortBag, which reorders the bag in place, the functions only read the record.
 */
#include "areas/campaign/idle/IdleRecord.h"

#include <fmt/format.h>

#include "properties/GameData.h"

namespace dw {

std::vector<EventRecord> parseDaguanEvent(const GameData& data, int stage) {
  std::vector<EventRecord> events;
  if (const ChainRow* chain = data.QX_EVENT1.find(stage)) {
    for (const ChainEvent& entry : chain->event)
      events.push_back(newEvent(data, entry.eventid, stage, entry.order));
  }
  return events;
}

void sortBag(IdleRecord& record) {
  std::ranges::stable_sort(record.events, {}, [&record](const EventRecord& event) {
    // False sorts before true, which puts the idled stage's events first.
    return std::pair(event.daguan != record.lootDaguan, event.order);
  });
}

StageProgress stageProgress(const GameData& data, const IdleRecord& record) {
  const StageRow* stage = data.QX_DAGUAN.find(record.lootDaguan);
  const std::string name = stage ? std::string(stage->name.str()) : "";
  const int length = chainLength(data, record.lootDaguan);
  if (record.lootDaguan != record.unlockDaguan || record.unlockOrder >= length) {
    return {fmt::format("{}.{}", record.lootDaguan, name), std::nullopt};
  }
  // With 5 events and 2 cleared on stage 3, the title starts "3-3." and the bar shows 100 * 2 / 4
  // = 50. A chain of one would divide by zero, so it counts as full.
  return {fmt::format("{}-{}.{}", record.lootDaguan, record.unlockOrder + 1, name),
          length > 1 ? 100.0 * record.unlockOrder / (length - 1) : 100};
}

CampaignStep nextStep(const GameData& data, const IdleRecord& record, int fightLevel) {
  // Checked first because unlockOrder counts events on the furthest stage and says nothing about
  // an earlier one.
  if (record.lootDaguan < record.unlockDaguan) return CampaignStep::CatchUp;
  if (record.unlockOrder < chainLength(data, record.lootDaguan)) return CampaignStep::Event;
  if (record.lootDaguan >= data.QX_DAGUAN.count()) return CampaignStep::Finished;
  return fightLevel >= fightLevelNeeded(data, record.lootDaguan + 1) ? CampaignStep::Advance
                                                                     : CampaignStep::Barred;
}

}  // namespace dw
