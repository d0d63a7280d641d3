#pragma once

#include <cmath>
#include <cstddef>

#include "battle/BattleStep.h"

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
  /// Whether the struck figure reacts. A heal carries its amount in `damage`, so its healer reacts too.
  bool hurts() const { return damage > 0 && !no_hurt; }
};

/// Each shot but the last of a burst of `shots`, which takes what is left: the largest whole amount not above
/// an even share, so that a gain, which is below 0, splits as a loss does.
inline BySide<double> burstShot(BySide<double> total, size_t shots) {
  const auto share = [&](double amount) { return std::floor(amount / static_cast<double>(shots)); };
  return {share(total.player), share(total.enemy)};
}

}  // namespace dw
