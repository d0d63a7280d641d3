/*
 * Derives summon levels and draw prices from the tables; both table prices rely on a row with key
 * 1.
 */
#include "properties/world/Summon.h"

#include "properties/GameData.h"

namespace dw {

SummonLevel summonLevel(const Table<SummonLevelRow>& levels, int64_t exp) {
  SummonLevel result;
  for (const SummonLevelRow& row : levels) {
    // With rows of 0, 100 and 200, an `exp` of 150 passes two rows and stops at the third: level
    // 2, progress 50 of 200.
    result.progress = exp;
    result.needed = row.exp;
    exp -= row.exp;
    if (exp < 0) break;
    result.level = row.level;
  }
  return result;
}

ItemCount stoneDrawPrice(const GameData& data, int pulls) {
  for (const DrawPriceRow& row : data.LOTTERY_SUMMON) {
    if (row.count == pulls) return row.cost;
  }
  return {data.LOTTERY_SUMMON.at(1).cost.itemid, pulls};
}

ItemCount equipmentDrawPrice(const GameData& data, int pulls) {
  const ItemCount& each = data.LOTTERY_SUMMON_EQUIP.at(1).cost;
  return {each.itemid, each.count * pulls};
}

ItemCount goldDrawPrice(int64_t drawsMade) {
  // The clamp keeps the shift valid and caps the price at 10240000; three draws made give 80000.
  return {ItemId("1001"), int64_t{10000} << std::clamp<int64_t>(drawsMade, 0, 10)};
}

}  // namespace dw
