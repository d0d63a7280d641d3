#pragma once

#include <vector>

#include "battle/BattleStep.h"
#include "battle/CombatTeam.h"

namespace dw {

/// What is left of physical and of magic damage after the defender's reductions: 0 to 1.
double get_stri(CombatTeam& attacker, CombatTeam& defender, const AttrQuery& skill = {kNoSlot});
double get_intei(CombatTeam& attacker, CombatTeam& defender, const AttrQuery& skill = {kNoSlot});

struct SkillUse {
  Attack attack;
  /// Copies of a chain skill that are to be used again.
  std::vector<SkillInstance> repeats{};
};

/// Resolves one use of a skill against the attacker's opponent, with all that follows from it.
/// `noPower` spares the skill gauge, and `turn` decides which skills are usable afterwards.
SkillUse skillAttack(SkillInstance& skill, CombatTeam& attacker, bool noPower, int turn);

}  // namespace dw
