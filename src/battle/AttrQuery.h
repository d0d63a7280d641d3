#pragma once

#include "battle/BattleSide.h"

namespace dw {

/// The slot of an engine's own skill: no hero stands there.
inline constexpr int kEngineSlot = -1;
/// Holds no state, so a query for it counts the whole side's states once and nothing else.
inline constexpr int kNoSlot = -2;

/// For whom and for what an attribute is read.
struct AttrQuery {
  /// A hero's states add to the whole side's. Asked for kWholeSide, those therefore count twice.
  int slot = kWholeSide;
  /// The number of the skill id; 0 for none.
  int skill = 0;
  bool isAttackSkill = false;
};

}  // namespace dw
