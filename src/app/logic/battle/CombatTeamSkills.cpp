// A side's skills and states. The rest of it is in CombatTeam.cpp.

#include <algorithm>
#include <cmath>

#include "app/logic/battle/BattleObserver.h"
#include "app/logic/battle/Codes.h"
#include "app/logic/battle/CombatTeam.h"
#include "core/Log.h"
#include "properties/GameData.h"

namespace dw {
namespace {

// con1 picks the comparison and con2 is the bound. With con1 1 and con2 30, a value of 25 passes
// and 30 does not, as the bound itself is outside. A con1 other than 0, 1 or 2 sets no limit.
bool compares(double value, const SkillBase& skill) {
  switch (skill.con1.number) {
    case 0: return value > skill.con2;
    case 1: return value < skill.con2;
    case 2: return value == skill.con2;
    default: return true;
  }
}

/// `free` is whether the side holds the state that waives the costs. Inline, since
/// a refresh asks it for each skill with a condition after every use of a skill.
inline bool meetsCondition(const CombatTeam& team, const SkillInstance& skill, int turn, bool free) {
  const bool affordable =
      team.rage.value >= skill->rage && team.energy.value >= skill->energy && team.mana.value >= skill->mana;
  // The waiver covers the costs alone; the skill's own condition is still checked below.
  if (!affordable && !free) return false;

  const int con1 = skill->con1.number;
  switch (skill->condition) {
    case SkillCondition::Turn: return compares(turn, *skill.base);
    // The share is scaled by 100 to match con2, so .25 is compared as 25.
    case SkillCondition::OpposingHp: return compares(100 * team.opponent().getHpPercent(), *skill.base);
    case SkillCondition::OwnHp: return compares(100 * team.getHpPercent(), *skill.base);
    case SkillCondition::OwnState: {
      const StateStack* stack = team.allState.stack(con1);
      // The stack without a holder comes first, and the one held by the skill's hero is tried only
      // if there is none. A first stack with too few layers fails without a second look.
      if (!stack) stack = team.allState.stack(con1, skill.heroId);
      return stack && stack->count >= skill->con2;
    }
    case SkillCondition::EveryTurns:
      // con1 is the first turn and con2 the interval: 3 and 2 give turns 3, 5, 7. The test for 0
      // must stand before the remainder, which would divide by it.
      return turn >= con1 && skill->con2 != 0 && (turn - con1) % skill->con2 == 0;
    default: return true;
  }
}

}  // namespace

SkillInstance* CombatTeam::addSkill(const SkillId& id, int level, int slot, std::optional<int> slotLevel) {
  std::vector<const SkillBase*> unlockers;
  return addSkillChain(id, level, slot, slotLevel, unlockers);
}

// Adds a skill and, depth first, the skills it unlocks. `unlockers` holds the definitions on the
// path from the first skill down to this one, not all that were added, so two branches may each
// add the same skill. Null means that nothing was added: an empty id, a level of 0 or less, an
// unknown id or a loop.
SkillInstance* CombatTeam::addSkillChain(const SkillId& id, int level, int slot, std::optional<int> slotLevel,
                                         std::vector<const SkillBase*>& unlockers) {
  if (id.empty() || level <= 0) return nullptr;
  const SkillBase* definition = data().QX_M_SKILL.find(id);
  if (!definition) {
    // A warning: fetters and scene buffs are named by the server.
    log::warn("Error1 skill id {}", id);
    return nullptr;
  }
  // A skill that unlocks itself, directly or through others, stops here instead of recursing for
  // ever.
  if (std::ranges::find(unlockers, definition) != unlockers.end()) return nullptr;

  // This reference is used after the recursion has added more skills, and the lists of
  // listSkills() keep pointers, so allSkill must be a container that leaves its elements in place
  // as it grows.
  SkillInstance& skill = allSkill.emplace_back(*definition, level, slot);
  skill.restoreUses();
  if (skill.special == special::kSlotLevel) skill.lv = slotLevel.value_or(level);
  for (const SkillUnlock& unlock : definition->UNLOCK) {
    // The threshold is inclusive: an unlock at 5 opens at level 5. It is held against skill.lv,
    // which the slot's level may have replaced just above, and the unlocked skill inherits that
    // level.
    if (unlock.sk_unlock > skill.lv) continue;
    unlockers.push_back(definition);
    addSkillChain(unlock.sk_add, skill.lv, slot, slotLevel, unlockers);
    unlockers.pop_back();
  }
  return &skill;
}

std::vector<std::pair<SkillId, int>> CombatTeam::monsterSkills(const EnemyRow& row, int enemyLevel) {
  std::vector<std::pair<SkillId, int>> skills;
  for (const EnemySkill& entry : row.skill) {
    if (entry.skillcondition > enemyLevel) continue;
    // Levels are rounded down, so 3.7 gives 3. A result below 1 stays in the list, and addSkill()
    // then refuses it.
    skills.emplace_back(entry.skillid, static_cast<int>(std::floor(evaluate(entry.skilllvUP, enemyLevel))));
  }
  return skills;
}

int CombatTeam::get_sklvup(const SkillId& skill, int slot, int position, int layer) const {
  const SkillBase* definition = data().QX_M_SKILL.find(skill);
  return definition ? heroskillup.get_sklvup(*definition, slot, position, layer) : 0;
}

void CombatTeam::addDefaultState() {
  for (SkillInstance& skill : allSkill) {
    // Passives with a condition are left to addConditionState(), while properties are checked for
    // every skill.
    if (skill.isUnconditionalPassive()) skill.check_state(*this, opponent());
    skill.check_properties(*this, opponent());
  }
}

void CombatTeam::addConditionState() {
  // Relies on refreshActivitySkill() having run, which fills this list and sets the `usable` flags
  // that it is filtered by.
  for (SkillInstance* skill : usableOnly(conditionalPassives_)) skill->check_state(*this, opponent());
}

bool CombatTeam::checkSkillCondition(const SkillInstance& skill, int turn) const {
  return meetsCondition(*this, skill, turn, allState.stack(state::kNoCost) != nullptr);
}

// Brings `usable` up to date for the turn. A full pass is made only after the skills were relisted
// or cleared; otherwise the flags of the unconditional skills still hold and just the conditional
// ones are asked. New skills are noticed by the count alone.
void CombatTeam::refreshActivitySkill(int turn) {
  // It runs after every use of a skill, on both sides, and most of a side's skills have no condition.
  if (skillPlaces_.size() != allSkill.size()) {
    listSkills();
    activityStale_ = true;
  }
  const bool free = allState.stack(state::kNoCost) != nullptr;
  if (activityStale_) {
    activityStale_ = false;
    for (SkillInstance* skill : skillPlaces_)
      skill->usable = skill->alwaysUsable || meetsCondition(*this, *skill, turn, free);
    return;
  }
  for (SkillInstance* skill : conditionalSkills_) skill->usable = meetsCondition(*this, *skill, turn, free);
}

// Sorts pointers to the skills into lists by how they are used, so that later steps need not walk
// all of them. One skill may stand in several lists.
void CombatTeam::listSkills() {
  // Room for every skill in each list, since a side is new to each battle.
  for (std::vector<SkillInstance*>* list :
       {&skillPlaces_, &conditionalSkills_, &reactiveSkills_, &conditionalPassives_}) {
    list->clear();
    list->reserve(allSkill.size());
  }
  for (std::vector<SkillInstance*>& ofType : skillsByType_) ofType.clear();
  for (SkillInstance& skill : allSkill) {
    skillPlaces_.push_back(&skill);
    if (!skill.alwaysUsable) conditionalSkills_.push_back(&skill);
    // A negative type turns into a huge size_t, so this one comparison keeps out both ends of the
    // range.
    if (const auto type = static_cast<size_t>(skill.skilltype); type < skillsByType_.size())
      skillsByType_[type].push_back(&skill);
    if (skill.skillbenefit != 0 || skill.special == special::kStateByDamageType ||
        skill.special == special::kRepeatChain) {
      reactiveSkills_.push_back(&skill);
    }
    if (skill.isPlainPassive() && !skill.isUnconditionalPassive()) conditionalPassives_.push_back(&skill);
  }
}

void CombatTeam::clearActivity() {
  for (SkillInstance& skill : allSkill) skill.usable = false;
  // Skills that are always usable lost their flag too, and only a full pass gives it back.
  activityStale_ = true;
}

SkillInstance* CombatTeam::usableSkill(const TeamSkillSlot::Member& member) const {
  for (SkillInstance* skill : activityOfType(member.type)) {
    if (skill->heroId == member.heroIndex && skill->base->id == member.skillId) return skill;
  }
  return nullptr;
}

// `slot` counts from 1. Every member must have its skill usable, and the side must afford all of
// them together.
bool CombatTeam::checkTeamSkillCondition(int slot) const {
  if (slot < 1 || slot > std::ssize(teamSkill)) return false;
  // With the costs waived the members are not looked at either.
  if (allState.stack(state::kNoCost)) return true;
  // These are copies; checking spends nothing.
  double rageLeft = rage.value, energyLeft = energy.value, manaLeft = mana.value, powerLeft = power;
  for (const TeamSkillSlot::Member& member : teamSkill[slot - 1].members) {
    const SkillInstance* skill = usableSkill(member);
    if (!skill) return false;
    rageLeft -= skill->base->rage;
    energyLeft -= skill->base->energy;
    manaLeft -= skill->base->mana;
    powerLeft -= skill->base->power;
  }
  // Costs add up, so skills that are affordable singly may fail together: with 10 rage, two at 6
  // leave -2. Ending at exactly 0 is enough.
  return std::min({rageLeft, energyLeft, manaLeft, powerLeft}) >= 0;
}

bool CombatTeam::add_state(const StateId& id, const StateApplication& how) {
  return add_state(id, static_cast<int>(id.number()), how);
}

// A state numbered kNextHit is queued for addDelayedStates() and reported as added, though it may
// still be refused when its time comes.
bool CombatTeam::add_state(const StateId& id, int number, const StateApplication& how) {
  if (number != state::kNextHit) return applyState(id, number, how);
  delay_state_.emplace_back(id, how);
  return true;
}

// The last queued is applied first. Each entry is popped only after its use, because `id` refers
// into it, and applyState() is called directly so that a kNextHit state is not queued again.
void CombatTeam::addDelayedStates() {
  for (; !delay_state_.empty(); delay_state_.pop_back()) {
    const StateId& id = delay_state_.back().first;
    applyState(id, static_cast<int>(id.number()), delay_state_.back().second);
  }
}

bool CombatTeam::applyState(const StateId& id, int number, const StateApplication& how) {
  if (id.empty()) return false;
  // The observer hears of the state before it is looked up, and so even if it is then refused.
  if (context_->observer) {
    if (const auto group = CHECK_STATE_EFFECT(id)) context_->observer->ADD_STATE_INFO(_tag, *group);
  }
  // The lookup by number comes first; the table is searched by the id's text only if that fails.
  const StateBase* definition = allState.definition(number);
  if (!definition) definition = data().QX_M_STATE.find(id);
  if (!definition) {
    log::error("state error, STATE {} no found", id);
    return false;
  }

  // Formulas see the side that applied the state as `a`, whichever side bears it: this one for a
  // state put on itself, otherwise the opponent.
  CombatTeam& user = how.add_to_self ? *this : opponent();
  const TeamView a{user, AttrQuery{how.use_skill_hero}};
  const TeamView b{user.opponent()};
  // Most lines are constants, which need no views.
  std::optional<FormulaEnv> env;
  // The buffer is a member, cleared and refilled, so its storage is reused from one state to the
  // next.
  stateValues_.clear();
  for (const StateLine& line : definition->STATE) {
    std::optional<double> value = line.formula.constant();
    if (!value) {
      if (!env) env.emplace(how.level, std::cref(a), std::cref(b), &context_->random);
      value = line.formula.valueOrZero(*env);
    }
    // Damage over turns is raised by the user's attributes as they are now, and the result is
    // stored. A value of 200 with dotup 20 and max_main_attr 500 becomes 200 * 1.2 * 1.5 = 360.
    if (line.statename == Attr::turn_damage) {
      *value *= 1 + user.read(Attr::dotup) / 100;
      *value *= 1 + user.read(Attr::max_main_attr) / 1000;
    }
    stateValues_.push_back({line.statename, line.skillbenefitNumber, line.rate, *value});
  }
  const int code = definition->specialNumber;
  // Regeneration gets one more value from the table of special states, beyond the lines of its
  // definition.
  if (code == special::kRegeneration) {
    if (const SpecialStateRow* row = data().QX_SPECIALSTATE.find(definition->special)) {
      stateValues_.push_back({.statename = Attr::resume_up, .value = row->function1.valueOrZero()});
    }
  }

  if (!allState.add(*definition, number, how.holder, how.layers, how.level, stateValues_)) return false;
  // Only the knock-down state's own layers can bring the heroes down.
  if (number == state::kKnockDown) check_down();
  return true;
}

// Spends one layer, and is false if there is none. A stack that reaches 0 is left in place, hence
// the test of the count as well as of the pointer.
bool CombatTeam::useState(int state, int holder) {
  StateStack* stack = allState.stack(state, holder);
  if (!stack || stack->count <= 0) return false;
  --stack->count;
  return true;
}

}  // namespace dw
