#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/BattleSide.h"
#include "properties/units/SkillTables.h"

namespace dw {

struct CombatHero;

struct TeamSkillShow {
  BattleSide user{};
  std::string name{};
  /// The hero slot of each member skill, in order.
  std::vector<int> slots{};
  /// The player's team-skill slot, from 1; absent for the enemy and in a replay.
  std::optional<int> teamSkillId{};
};

/// Hears what happens in a battle beside its steps. It is called from inside a step (or from a reset, for a
/// passive skill) and must not change the battle.
class BattleObserver {
 public:
  virtual ~BattleObserver() = default;

  /// A state that chain skills of type `group` answer is about to be added.
  virtual void ADD_STATE_INFO(BattleSide /*side*/, SkillType /*group*/) {}
  virtual void CREATE_TEAM_SKILL_EFFECT(const TeamSkillShow& /*show*/) {}
  /// Before each member of the player's team skill.
  virtual void PLAY_TEAM_SKILL_EFFECT(int /*membersLeft*/) {}
  virtual void ADD_CHAR_ANIMATE(BattleSide /*side*/, const CombatHero& /*minion*/, int /*heroCount*/) {}
  virtual void CLEAN_MINIONS_ANIMATE(BattleSide /*side*/) {}
  /// Only in a replay.
  virtual void CHANGE_CHAR_ANIMATE(int /*side*/, int /*slot*/, const HeroId& /*hero*/) {}
};

}  // namespace dw
