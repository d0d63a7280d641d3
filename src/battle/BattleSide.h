#pragma once

#include <cstdint>
#include <string_view>

namespace dw {

enum class BattleSide : uint8_t { Player, Enemy };

constexpr BattleSide opponent(BattleSide side) {
  return side == BattleSide::Player ? BattleSide::Enemy : BattleSide::Player;
}

constexpr std::string_view sideName(BattleSide side) {
  return side == BattleSide::Player ? "player" : "enemy";
}

/// The builder that made a side. The enemy's is also the kind of the battle.
enum class SideKind : uint8_t {
  PlayerTeam,
  EnemyTeam,  ///< another player's line-up
  EventEnemy,
  PVPEnemy,
  RaidEnemy,
  RewardBoss,
  UnionBoss,
  UnionEnemy,
};

/// Turns in a battle.
inline constexpr int TURN = 20;

/// A boss's hit points travel as a share of all its bars; this is the untouched boss.
inline constexpr int kFullHpShare = 10000;

// Heroes stand in slots from 1. These slots are no hero's:
inline constexpr int kWholeSide = 0;
/// Minion k of a side stands in slot kMinionSlots + k.
inline constexpr int kMinionSlots = 1000;

}  // namespace dw
