#pragma once

// The few skills and states whose behaviour the tables cannot express.

#include "battle/CombatTeam.h"

namespace dw::unique_skill {

/// The skill that is used in place of this one, if any.
std::optional<SkillInstance> changeSkill(const CombatTeam& a, const SkillInstance& skill);

}  // namespace dw::unique_skill

namespace dw::unique_state {

/// The element of a use, after the states of the using side have had their say.
Element changeElement(CombatTeam& a, Element element);

}  // namespace dw::unique_state
