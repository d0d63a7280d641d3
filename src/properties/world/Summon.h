#pragma once

#include "properties/world/SummonTables.h"

namespace dw {

struct GameData;

/// The types of `lotteryCommand`. Only the tours ask for the free ones, each once.
namespace lottery {
inline constexpr int64_t kGold = 1001;
inline constexpr int64_t kStones = 1002;
inline constexpr int64_t kGear = 1003;
inline constexpr int64_t kFreeHero = 2;
inline constexpr int64_t kFreeWeapon = 3;
}  // namespace lottery

/// The level of a summon box and the way to the next. At the top level `progress` may pass `needed`.
struct SummonLevel {
  int level = 1;
  int64_t progress = 0;
  int64_t needed = 0;

  bool operator==(const SummonLevel&) const = default;
};

/// `levels` is SUMMON_BOX_1000_EXP or SUMMON_BOX_EQUIP_EXP.
SummonLevel summonLevel(const Table<SummonLevelRow>& levels, int64_t exp);

/// A number of pulls that the price table lacks costs a stone each.
ItemCount stoneDrawPrice(const GameData& data, int pulls);
ItemCount equipmentDrawPrice(const GameData& data, int pulls);
/// Doubles with each gold draw made, ten times at most.
ItemCount goldDrawPrice(int64_t drawsMade);

}  // namespace dw
