#pragma once

#include "core/Random.h"

namespace dw {

class BattleObserver;
struct GameData;

/// What both sides of a battle share. A team outside battle has one of its own.
struct BattleContext {
  const GameData& data;
  Random random{};
  BattleObserver* observer = nullptr;
  /// Ticks since the battle began, by its own actions and not by any screen, so that a skipped battle
  /// times its knock-downs as a watched one does.
  double position = 0;

  /// A whole number from `low` to `high`, to hold against a rate.
  double roll(int low, int high) { return static_cast<double>(random.between(low, high)); }
};

}  // namespace dw
