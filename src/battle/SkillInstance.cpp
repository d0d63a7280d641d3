/*
 * Works out what a skill does to the two sides. `damage_func` evaluates the raw formula and
 * changes no attribute itself, `check_properties` writes straight into the attributes, and
 * `rollStates`, reached through `check_state`, draws the summon and the states. Formulas use the
 * skill's level, and the rolls come from the acting side's context.
 */
#include "battle/SkillInstance.h"

#include <array>

#include "battle/Codes.h"
#include "battle/CombatTeam.h"

namespace dw {
namespace {

/// The attribute that a percentage scales: `arm` for `arm_per`.
std::optional<Attr> scaledBy(Attr percentage) {
  // Built once by inverting `percentOf`; an attribute that is no percentage finds an empty entry.
  static const auto scaled = [] {
    std::array<std::optional<Attr>, kAttrCount> table{};
    for (size_t i = 0; i < kAttrCount; ++i) {
      const auto attr = static_cast<Attr>(i);
      if (const std::optional<Attr> percent = percentOf(attr)) table[static_cast<size_t>(*percent)] = attr;
    }
    return table;
  }();
  return scaled[static_cast<size_t>(percentage)];
}

/// The value that a property changes; null when it is bound to a slot without a hero.
double* propertyField(CombatTeam& team, Attr attr, std::optional<int> slot) {
  // Only `ad` and `ap` exist per hero; for any other attribute the slot is ignored.
  if (attr != Attr::ad && attr != Attr::ap) return &team.base[attr];
  if (!slot) return &team.base[attr == Attr::ad ? Attr::team_ad : Attr::team_ap];
  CombatHero* hero = team.hero(*slot);
  if (!hero) return nullptr;
  return attr == Attr::ad ? &hero->ad : &hero->ap;
}

}  // namespace

double SkillInstance::damage_func(CombatTeam& selfTeam, CombatTeam& oppoTeam) const {
  const TeamView a{selfTeam, query(), query()};
  const TeamView b{oppoTeam, AttrQuery{}};
  return base->damage_function.valueOrZero(
      {.lv = lv, .a = std::cref(a), .b = std::cref(b), .random = &selfTeam.context().random});
}

void SkillInstance::check_properties(CombatTeam& att_team, CombatTeam& def_team) const {
  for (const SkillProperty& property : base->properties) {
    CombatTeam& team = property.statetarget == StateTarget::Opponent ? def_team : att_team;
    // Relies on the order of StateTarget: values from Hero on bind to the using slot.
    const auto slot = property.statetarget >= StateTarget::Hero ? std::optional(heroId) : std::nullopt;
    const double num = property.num.empty() ? 1 : att_team.evaluate(property.num, lv);
    const std::optional<Attr> scaled = scaledBy(property.statename);
    // With `arm` at 50, an `arm_per` of 20 gives 60, and a second one 72. The order of properties
    // counts: adding 10 first gives 72, adding it last gives 70.
    if (double* field = propertyField(team, scaled.value_or(property.statename), slot)) {
      *field = scaled ? *field * (1 + num / 100) : *field + num;
    }
  }
}

void SkillInstance::rollStates(CombatTeam& att_team, CombatTeam& def_team) {
  BattleContext& context = att_team.context();
  if (special == special::kSummon && context.roll(1, 100) <= get_rate())
    att_team.addMinion(base->minion(), lv);

  bool landed = false;
  for (const SkillState& entry : base->STATE) {
    const double roll = context.roll(1, 100);
    if (roll > att_team.evaluate(entry.staterate, lv)) continue;
    const bool toSelf = entry.statetarget != StateTarget::Opponent;
    // `|=` runs `add_state` for every entry that passes its roll; a short-circuiting `||` would
    // skip the states after the first that landed.
    landed |=
        (toSelf ? att_team : def_team)
            .add_state(entry.addstate, entry.addstateNumber,
                       {.layers = entry.statelayer.empty() ? 1 : att_team.evaluate(entry.statelayer, lv),
                        .level = entry.statelv == 0 ? 0 : lv,
                        .holder = entry.statetarget >= StateTarget::Hero ? heroId : kWholeSide,
                        .add_to_self = toSelf,
                        .use_skill_hero = heroId});
  }
  // Several landed states cost one use together, and a summon alone costs none.
  if (landed) spendUse();
}

}  // namespace dw
