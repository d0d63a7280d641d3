#pragma once

#include "battle/AttrQuery.h"
#include "battle/Codes.h"
#include "properties/units/SkillTables.h"

namespace dw {

class CombatTeam;

/// A skill as one side holds it in one battle. `->` reads its definition.
struct SkillInstance {
  static constexpr int kUnlimited = -1;

  SkillInstance() = default;
  SkillInstance(const SkillBase& definition, int level, int slot);

  /// Null only in a replay that names a skill which this version lacks.
  const SkillBase* base = nullptr;
  /// Includes `sk_up`.
  int lv = 1;
  int sk_up = 0;
  /// The slot of the hero or minion that uses it.
  int heroId = 0;
  int leftcount = kUnlimited;

  // From the definition, in the form that the battle scans after every action.
  int number = 0;
  int special = 0;
  int skillbenefit = 0;
  SkillType skilltype{};
  /// It has no condition and needs no rage, energy or mana.
  bool alwaysUsable = false;
  /// Its side may use it now, as its last refresh found.
  bool usable = false;
  /// A passive without a condition that no other skill sets off: its states go on as a battle starts.
  bool unconditionalPassive = false;
  /// It changes base attributes as a battle starts.
  bool hasProperties = false;

  const SkillBase* operator->() const { return base; }
  double get_rate() const { return base->get_rate(lv); }
  int get_level() const { return lv; }
  AttrQuery query() const { return {heroId, number, skilltype == SkillType::Attack}; }

  /// Of a type that a skill action or a minion may draw besides the super skills.
  bool isOrdinary() const { return skilltype == SkillType::Attack || skilltype == SkillType::Ordinary; }
  /// A passive that no other skill sets off.
  bool isPlainPassive() const { return skilltype == SkillType::Passive && base->skillbenefit.empty(); }

  /// Inline, since every start of a battle asks it of every skill twice.
  void restoreUses() { leftcount = special == special::kOncePerBattle ? 1 : base->count; }
  /// A limited count stops at 0: one less would mean unlimited.
  void spendUse() { leftcount -= leftcount > 0; }

  /// The damage or healing of one use, before all modifiers.
  double damage_func(CombatTeam& selfTeam, CombatTeam& oppoTeam) const;
  /// Changes base attributes; every run builds on the last.
  void check_properties(CombatTeam& att_team, CombatTeam& def_team) const;
  /// Rolls its summon and its states. A use is spent when a state lands.
  void check_state(CombatTeam& att_team, CombatTeam& def_team) {
    // Half the skills asked have nothing to roll.
    if (leftcount != 0 && (special == special::kSummon || !base->STATE.empty()))
      rollStates(att_team, def_team);
  }

 private:
  void rollStates(CombatTeam& att_team, CombatTeam& def_team);
};

// Inline, since every set-up makes hundreds.
inline SkillInstance::SkillInstance(const SkillBase& definition, int level, int slot)
    : base(&definition),
      lv(level),
      heroId(slot),
      leftcount(definition.count),
      number(definition.idNumber),
      special(definition.specialNumber),
      skillbenefit(definition.skillbenefitNumber),
      skilltype(definition.skilltype),
      alwaysUsable(definition.alwaysUsable),
      unconditionalPassive(definition.unconditionalPassive),
      hasProperties(!definition.properties.empty()) {}

}  // namespace dw
