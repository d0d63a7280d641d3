#pragma once

#include <utility>
#include <vector>

#include "core/Random.h"

namespace dw {

class BattleObserver;
struct GameData;
struct SpecialSkillRow;
struct SpecialStateRow;

/// What both sides of a battle share. A team outside battle has one of its own.
struct BattleContext {
  const GameData& data;
  Random random{};
  BattleObserver* observer = nullptr;
  /// Ticks since the battle began, by its own actions and not by any screen, so that a skipped battle
  /// times its knock-downs as a watched one does.
  double position = 0;
  /// The rows of the scripted ids that uses of skills have consulted, by number, so that a step hashes no
  /// text: there are a few of them.
  std::vector<std::pair<int, const SpecialSkillRow*>> specialSkills{};
  std::vector<std::pair<int, const SpecialStateRow*>> specialStates{};

  /// A whole number from `low` to `high`, to hold against a rate.
  double roll(int low, int high) { return static_cast<double>(random.between(low, high)); }
};

}  // namespace dw
