/*
 * Settles two choices in code: which skill replaces a rage-dependent one, and which element a use
 * takes from its side's states.
 */
#include "battle/ScriptedSkills.h"

#include "battle/Codes.h"
#include "properties/GameData.h"

namespace dw {

std::optional<SkillInstance> unique_skill::changeSkill(const CombatTeam& a, const SkillInstance& skill) {
  constexpr int kRageSkill = 4101;
  constexpr double kEnraged = 80;
  if (skill.number != kRageSkill) return std::nullopt;
  // Rage of exactly 80 still picks 4106. The replacement keeps the level and slot, but not its
  // definition's count.
  const SkillBase* swap = a.data().QX_M_SKILL.find(SkillId(a.rage.value > kEnraged ? "4107" : "4106"));
  if (!swap) return std::nullopt;
  SkillInstance swapped(*swap, skill.lv, skill.heroId);
  swapped.leftcount = SkillInstance::kUnlimited;
  return swapped;
}

Element unique_state::changeElement(CombatTeam& a, Element element) {
  constexpr std::pair<int, Element> kChances[] = {{state::kChanceOfFire, Element::Fire},
                                                  {state::kChanceOfIce, Element::Ice},
                                                  {state::kChanceOfLight, Element::Light}};
  constexpr double kChancePerLayer = 500;  // of 10000

  if (element == Element::None && a.allState.stack(state::kKindled)) element = Element::Fire;
  // Each layer rolls once at 5%, so two layers give 9.75%. The break ends only this state's rolls,
  // so a later row that succeeds overrides an earlier one.
  for (const auto& [chanceState, changed] : kChances) {
    for (double layers = a.allState.layers(chanceState); layers >= 1; --layers) {
      if (a.context().roll(1, 10000) > kChancePerLayer) continue;
      element = changed;
      break;
    }
  }
  return element;
}

}  // namespace dw
