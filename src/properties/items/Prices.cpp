/*
 * Compares costs with what the player owns and turns the gap into diamonds. Upgrades and purchases
 * both look at the material table first; after that, upgradeRate turns to the currency table and
 * purchaseShortfall to the fixed list. Both round through diamondsFor, so a gap is priced up to
 * whole diamonds either way.
 */
#include "properties/items/Prices.h"

#include <cmath>

#include "properties/GameData.h"

namespace dw {
namespace {

struct ShopRate {
  std::string_view itemid;
  double diamonds;
};
// Diamonds for one unit of the item: 1000 missing units of "1001" cost 1 diamond, one missing
// "1009" costs 200.
constexpr ShopRate RATE[] = {{"1001", 1.0 / 1000}, {"1003", 1.0 / 20}, {"1005", 1.0 / 10},
                             {"1009", 200},        {"28201", 2},       {"28001", 5}};

int64_t diamondsFor(int64_t missing, double rate) {
  // 700 * 0.01 comes out a hair above 7, which must not cost an eighth diamond.
  constexpr double kRoundingError = 1e-6;
  // A surplus makes `missing` negative and gives 0, so plenty of one item never pays for another.
  return missing > 0 ? static_cast<int64_t>(std::ceil(missing * rate - kRoundingError)) : 0;
}

double upgradeRate(const GameData& data, const ItemId& itemid) {
  // A material's row decides even when its rate is 0; the currency table is then not asked.
  if (const MaterialBase* material = data.QX_MATERIAL.find(itemid)) return material->fordiamond;
  if (const CurrencyRow* currency = data.QX_CURRENCY.find(itemid)) return currency->fordiamond;
  return 0;
}

}  // namespace

bool canAfford(std::span<const ItemCount> costs, const OwnedCount& owned) {
  return std::ranges::all_of(costs, [&](const ItemCount& cost) { return owned(cost.itemid) >= cost.count; });
}

int64_t diamondShortfall(const GameData& data, std::span<const ItemCount> costs, const OwnedCount& owned) {
  int64_t diamonds = 0;
  for (const ItemCount& cost : costs) {
    diamonds += diamondsFor(cost.count - owned(cost.itemid), upgradeRate(data, cost.itemid));
  }
  return diamonds;
}

bool canMakeUp(const GameData& data, std::span<const ItemCount> costs, const OwnedCount& owned) {
  return std::ranges::all_of(costs, [&](const ItemCount& cost) {
    // An item without a rate matters only when some of it is missing.
    return owned(cost.itemid) >= cost.count || upgradeRate(data, cost.itemid) > 0;
  });
}

std::optional<int64_t> purchaseShortfall(const GameData& data, const ItemId& itemid, int64_t missing) {
  if (const auto* material = data.QX_MATERIAL.find(itemid)) return diamondsFor(missing, material->fordiamond);
  for (const ShopRate& rate : RATE) {
    if (rate.itemid == itemid.str()) return diamondsFor(missing, rate.diamonds);
  }
  return std::nullopt;
}

}  // namespace dw
