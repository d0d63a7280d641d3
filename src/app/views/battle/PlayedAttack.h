#pragma once

#include "app/logic/battle/BattleStep.h"

namespace dw {

template <class T>
struct BySide {
  T player{};
  T enemy{};

  T& operator[](BattleSide side) { return side == BattleSide::Player ? player : enemy; }
  const T& operator[](BattleSide side) const { return side == BattleSide::Player ? player : enemy; }
};

inline constexpr BattleSide kBothSides[] = {BattleSide::Player, BattleSide::Enemy};

/// An attack whose time has come. Its hit lands later, when the battle has moved on, so it carries the hit
/// points with it.
struct PlayedAttack : Attack {
  /// What each side lost since the attack before; a gain is below 0.
  BySide<double> damage_v{};
  /// Over all bars.
  BySide<double> hp{};

  /// Whether it is aimed at its own user.
  bool heals() const { return isHeal || (skill.base && skill->damage_type == DamageType::Heal); }
};

}  // namespace dw
