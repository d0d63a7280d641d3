#pragma once

#include <functional>
#include <span>

#include "properties/ItemCount.h"

namespace dw {

struct GameData;

inline const ItemCount kRenamePrice{.itemid = ItemId("1002"), .count = 200};

/// How many of an item the player has.
using OwnedCount = std::function<int64_t(const ItemId&)>;

bool canAfford(std::span<const ItemCount> costs, const OwnedCount& owned);

/// The diamonds that make up what is missing for an upgrade (rank, skill, slot), by the tables' `fordiamond`
/// and rounded up entry by entry. An item without a rate adds nothing: see `canMakeUp`.
int64_t diamondShortfall(const GameData& data, std::span<const ItemCount> costs, const OwnedCount& owned);

/// Whether everything that is missing for an upgrade can be had for diamonds.
bool canMakeUp(const GameData& data, std::span<const ItemCount> costs, const OwnedCount& owned);

/// The diamonds that make up `missing` units of the price of a purchase: a material's `fordiamond`, else the
/// shop rate (gold is cheaper there than in an upgrade). Nothing for an item that has neither.
std::optional<int64_t> purchaseShortfall(const GameData& data, const ItemId& itemid, int64_t missing);

}  // namespace dw
