#pragma once

#include <optional>
#include <string>
#include <vector>

#include "properties/world/Campaign.h"

namespace dw {

/// One meeting with an event: on a main line, in the bag, or behind an answer (then its order is 0).
struct EventRecord {
  int order = 0;
  EventId eventid{};
  int daguan = 0;
  /// Its definition; null when no table has the id.
  const EventInfo* info = nullptr;

  bool inBag() const { return order >= kFirstBagOrder; }
  bool is(EventType type) const { return info && info->type == type; }
  std::string name() const;
  int quality() const { return info ? info->quality : 1; }
};

EventRecord newEvent(const GameData& data, const EventId& eventid, int daguan, int order = 0);
/// An event or a stage that no table has can only be given up.
bool isPlayable(const GameData& data, const EventRecord& event);

/// An event as it is being played.
struct EventVisit {
  EventRecord event;
  /// The dialogue whose answers led here.
  std::optional<EventRecord> opener{};
  /// The text ends with the stage that the event comes from.
  bool namesStage = true;

  /// A whole chain of answers is reported as the event that opened it.
  const EventRecord& reported() const { return opener ? *opener : event; }
  EventVisit after(const GameData& data, const EventAnswer& answer) const;
  std::string text(const GameData& data) const;
};

struct EventRewards {
  std::vector<ItemCount> items;
  /// They are the event's own, and not what its stage may drop.
  bool sure = false;
};

/// What the dialog promises a player who began with the class `firstTalent`.
EventRewards eventRewards(const GameData& data, const EventRecord& event, const TalentId& firstTalent);

}  // namespace dw
