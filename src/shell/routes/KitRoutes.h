#pragma once

#include <functional>
#include <optional>

#include "core/Ids.h"
#include "properties/items/Equipment.h"
#include "session/models/RewardList.h"

namespace dw::route {

/// The detail dialog of any item. Like every route with an `onClose`, it returns the dialog's content.
struct ItemDetail {
  ItemId itemid{};
  /// Without one, no amount is shown.
  std::optional<int64_t> count{};
  /// What the item fetches, for a screen that sells it; empty shows nothing.
  std::string sale{};
  /// The variant of a kind of equipment.
  std::optional<int> order{};
  /// One of the player's pieces of equipment, which is shown in place of its kind.
  int64_t infoId = 0;
  /// A piece that is in no store of ours: another player's, with its slot's level as `level`, or, without an
  /// `infoId`, the name, picture and rarity of one that is yet to be made.
  std::optional<EquipmentRecord> piece{};
  /// Equipment and engines have one by themselves.
  std::string title{};
  /// Greets an item that was just gained.
  bool newget = false;
  /// Offers to sell the item, in place of the hero's card.
  std::function<void()> sell{};
  std::function<void()> onClose{};
};

/// A piece that was just gained beside what the squad wears, with the offer to put it on.
struct EquipCompared {
  RewardInfo equip{};
  std::function<void()> onClose{};
};

}  // namespace dw::route
