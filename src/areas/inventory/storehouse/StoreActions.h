#pragma once

#include <cstdint>
#include <optional>

#include "areas/inventory/storehouse/StoreList.h"

// What the storehouse does with the selected stack. Each ends in one request, after whose reply the
// storehouse is listed anew.
namespace dw {

class StoreHouseScene;

/// How a quantity dialog steps. A package that holds a hero also keeps to the room for heroes.
struct QuantityRule {
  int64_t owned = 0;
  int64_t step = 1;
  /// The room for more heroes, for a package that holds one.
  std::optional<int64_t> room{};

  struct Change {
    int64_t quantity = 0;
    /// The hero room is too small: say so, and offer more.
    bool full = false;
  };
  Change add(int64_t quantity) const;
  Change minus(int64_t quantity) const;
  Change max() const;
  /// The most whole steps that the player owns.
  int64_t most() const { return owned - owned % step; }
};

void ItemSell(StoreHouseScene& store, const StoreEntry& entry);
void ItemCompose(StoreHouseScene& store, const StoreEntry& entry);
void ItemUse(StoreHouseScene& store, const StoreEntry& entry);

}  // namespace dw
