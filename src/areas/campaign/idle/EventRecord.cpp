/*
 * Builds the values that describe a campaign event from the game tables. newEvent looks the id up,
 * and the texts and rewards are derived from the record it returns. A failed lookup stays in the
 * record as a null info, so text and eventRewards ask isPlayable before they read info or the
 * stage's row.
 */
#include "areas/campaign/idle/EventRecord.h"

#include "core/Strings.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"

namespace dw {

std::string EventRecord::name() const {
  return info ? std::string(info->name.str()) : MY_STRING("eventUnknown");
}

EventRecord newEvent(const GameData& data, const EventId& eventid, int daguan, int order) {
  return {.order = order, .eventid = eventid, .daguan = daguan, .info = data.MY_QX_EVENT.find(eventid)};
}

bool isPlayable(const GameData& data, const EventRecord& event) {
  return event.info && data.QX_DAGUAN.contains(event.daguan);
}

EventVisit EventVisit::after(const GameData& data, const EventAnswer& answer) const {
  // The opener is handed on unchanged: if A leads to B and B to C, the visit to C still reports A.
  return {
      .event = newEvent(data, answer.eventid, event.daguan), .opener = reported(), .namesStage = namesStage};
}

std::string EventVisit::text(const GameData& data) const {
  if (!isPlayable(data, event)) return MY_STRING("eventUnplayable");
  std::string text(event.info->des.str());
  if (namesStage) text += MY_STRING("output", event.daguan, data.QX_DAGUAN.at(event.daguan).name.str());
  return text;
}

EventRewards eventRewards(const GameData& data, const EventRecord& event, const TalentId& firstTalent) {
  if (!isPlayable(data, event)) return {};
  // Settled by the event's own list before the starting cards go in, so cards alone leave it false
  // and the stage's list is appended.
  EventRewards rewards{.items = {}, .sure = !event.info->lootlist.empty()};
  const auto append = [&rewards](const auto& lootlist) {
    for (const auto& loot : lootlist) rewards.items.push_back({loot.itemid, loot.count});
  };
  for (const ItemId& card : startingCards(data, firstTalent, event.eventid))
    rewards.items.push_back({card, 1});
  rewards.sure ? append(event.info->lootlist) : append(data.QX_DAGUAN.at(event.daguan).lootlist);
  std::erase_if(rewards.items, [](const ItemCount& item) { return item.itemid.empty(); });
  return rewards;
}

}  // namespace dw
