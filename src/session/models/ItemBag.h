#pragma once

#include <cstdint>
#include <map>

#include "core/Ids.h"
#include "properties/items/ItemInfo.h"

namespace dw {

/// The stackable items: shards, materials, and equipment held as an item.
class ItemBag {
 public:
  explicit ItemBag(const GameData& tables) : tables_(tables) {}

  /// The count of each item, by id.
  std::map<ItemId, int64_t> data;

  int64_t getCountById(const ItemId& itemId) const;
  /// A count below 1 removes the stack.
  void setCount(const ItemId& itemId, int64_t count);

  /// The shelf that a stack belongs on: Equip (armour and engines too), Chip, Material, or None.
  ItemKind get_type(const ItemId& itemId) const;
  /// Of equipment the first variant's; 1 for an item that belongs on no shelf.
  int get_rare(const ItemId& itemId) const;

 private:
  const GameData& tables_;
};

}  // namespace dw
