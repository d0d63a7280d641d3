#pragma once

#include <variant>
#include <vector>

#include "kit/dialogs/ListFilter.h"
#include "session/net/Requests.h"

namespace dw {

struct SlotLevelRow;
struct UserEquipment;

/// A hero's one slot, or one of the ten of a class.
using GearSlot = std::variant<HeroSlot, TalentSlot>;

struct SlotState {
  /// 0 for a weapon slot, else the type of armour that it takes.
  int equipType = 0;
  /// The piece in it; 0 for none.
  int64_t infoId = 0;
  int slotLevel = 0;
  /// Null at the top.
  const SlotLevelRow* next = nullptr;
  /// The wearer's level that `next` asks for.
  int neededLevel = 0;
  int wearerLevel = 0;
  int wearerPosition = 0;
};

/// The defaults for a wearer that the player does not have.
SlotState stateOf(const Session& session, const GearSlot& slot);
/// Whether the player has the slot's wearer.
bool hasWearer(const Session& session, const GearSlot& slot);

/// The pieces that the player may use in that kind of slot: the slot's own first, then the newest.
/// `filter.secType` is a type of equipment; 0 is every weapon, and for armour slots 10 is all armour.
std::vector<const UserEquipment*> piecesFor(const Session& session, const SlotState& slot,
                                            const ListFilter& filter);

/// Why the wearer cannot put the piece on, for a toast; "" when they can.
std::string whyNotWearable(const Session& session, const GearSlot& slot, const UserEquipment& piece);

/// The slot that holds the piece.
std::optional<GearSlot> slotHolding(const UserEquipment& piece);

/// Puts the piece `infoId` into the slot, or with 0 empties it. `done` runs once the slot holds it; `failed`
/// on a refusal, on a reply that leaves the slot as it was, or when no reply came. A wear through a `gate`
/// that has one in flight is dropped.
void requestWear(Session& session, const GearSlot& slot, int64_t infoId, std::function<void()> done = {},
                 std::function<void()> failed = {}, RequestOptions options = {});

}  // namespace dw
