// A side's skills and states. The rest of it is in CombatTeam.cpp.

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "battle/BattleObserver.h"
#include "battle/Codes.h"
#include "battle/CombatTeam.h"
#include "core/Log.h"
#include "properties/GameData.h"

namespace dw {
namespace {

/// Whether `compares` compares at all for that kind; it takes any other as met.
bool isComparison(int con1) {
  return con1 >= 0 && con1 <= 2;
}

bool compares(double value, int con1, int con2) {
  switch (con1) {
    case 0: return value > con2;
    case 1: return value < con2;
    case 2: return value == con2;
    default: return true;
  }
}

/// The skills whose unlocks are being added, the innermost first.
struct Unlocking {
  const SkillBase* skill;
  const Unlocking* outer;
};

/// Adds the skill and, depth first, those that it unlocks; none of them again while its unlocks are added.
SkillInstance* addUnlocking(std::deque<SkillInstance>& skills, const SkillBase& definition, int level,
                            int slot, std::optional<int> slotLevel, const Unlocking* outer) {
  for (const Unlocking* unlocking = outer; unlocking; unlocking = unlocking->outer) {
    if (unlocking->skill == &definition) return nullptr;
  }

  SkillInstance& skill = skills.emplace_back(definition, level, slot);
  skill.restoreUses();
  if (skill.special == special::kSlotLevel) skill.lv = slotLevel.value_or(level);
  const Unlocking self{&definition, outer};
  for (const SkillUnlock& unlock : definition.UNLOCK) {
    if (unlock.sk_unlock > skill.lv || skill.lv <= 0) continue;
    if (unlock.skill) {
      addUnlocking(skills, *unlock.skill, skill.lv, slot, slotLevel, &self);
    } else if (!unlock.sk_add.empty()) {
      log::warn("Error1 skill id {}", unlock.sk_add);
    }
  }
  return &skill;
}

/// The value of a line that is not a constant. Most lines are, and need no views.
double computedValue(const Formula& formula, CombatTeam& user, const StateApplication& how, Random& random) {
  const TeamView a{user, AttrQuery{how.use_skill_hero}};
  const TeamView b{user.opponent()};
  return formula.valueOrZero({.lv = how.level, .a = std::cref(a), .b = std::cref(b), .random = &random});
}

}  // namespace

SkillInstance* CombatTeam::addSkill(const SkillId& id, int level, int slot, std::optional<int> slotLevel) {
  if (id.empty() || level <= 0) return nullptr;
  const SkillBase* definition = data().QX_M_SKILL.find(id);
  if (!definition) {
    // A warning: fetters and scene buffs are named by the server.
    log::warn("Error1 skill id {}", id);
    return nullptr;
  }
  return addSkill(*definition, level, slot, slotLevel);
}

SkillInstance* CombatTeam::addSkill(const SkillBase& definition, int level, int slot,
                                    std::optional<int> slotLevel) {
  return level > 0 ? addUnlocking(allSkill, definition, level, slot, slotLevel, nullptr) : nullptr;
}

std::vector<std::pair<SkillId, int>> CombatTeam::monsterSkills(const EnemyRow& row, int enemyLevel) {
  std::vector<std::pair<SkillId, int>> skills;
  for (const EnemySkill& entry : row.skill) {
    if (entry.skillcondition > enemyLevel) continue;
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
    // Every set-up walks them all three times, and few skills do either.
    if (skill.unconditionalPassive) skill.check_state(*this, opponent());
    if (skill.hasProperties) skill.check_properties(*this, opponent());
  }
}

void CombatTeam::addConditionState() {
  for (SkillInstance* skill : usableOnly(conditionalPassives_)) skill->check_state(*this, opponent());
}

CombatTeam::Requirement CombatTeam::requirementOf(const SkillInstance& skill) {
  const SkillBase& definition = *skill.base;
  return {.heroId = skill.heroId,
          .rage = definition.rage,
          .energy = definition.energy,
          .mana = definition.mana,
          .condition = definition.condition,
          .con1 = definition.con1.number,
          .con2 = definition.con2};
}

CombatTeam::Dependence CombatTeam::dependenceOf(const Requirement& need) {
  Dependence dependence = Dependence::Anything;
  const int costs = (need.rage != 0) + (need.energy != 0) + (need.mana != 0);
  if (costs == 0) {
    switch (need.condition) {
      case SkillCondition::Turn:
      case SkillCondition::EveryTurns: dependence = Dependence::Turn; break;
      case SkillCondition::OwnHp: dependence = Dependence::OwnHp; break;
      case SkillCondition::OpposingHp: dependence = Dependence::OpposingHp; break;
      default: break;
    }
  } else if (costs == 1 && need.condition == SkillCondition::Always) {
    dependence = need.rage != 0 ? Dependence::Rage : need.energy != 0 ? Dependence::Energy : Dependence::Mana;
  }
  return dependence;
}

void CombatTeam::addRequirement(SkillInstance& skill) {
  Requirement need = requirementOf(skill);
  need.skill = &skill;
  requirements_[static_cast<size_t>(dependenceOf(need))].push_back(need);
}

inline CombatTeam::Moment CombatTeam::momentOf(int turn) const {
  return {.free = allState.stack(state::kNoCost) != nullptr,
          .affordsNothing = rage.value >= 0 && energy.value >= 0 && mana.value >= 0,
          .inputs = {static_cast<double>(turn), getHpPercent(), opponent().getHpPercent(), rage.value,
                     energy.value, mana.value}};
}

inline bool CombatTeam::meets(const Requirement& need, const Moment& now) const {
  const bool affordable = rage.value >= need.rage && energy.value >= need.energy && mana.value >= need.mana;
  if (!affordable && !now.free) return false;

  const auto turn = static_cast<int>(now[Dependence::Turn]);
  switch (need.condition) {
    case SkillCondition::Turn: return compares(turn, need.con1, need.con2);
    case SkillCondition::OpposingHp: return compares(100 * now[Dependence::OpposingHp], need.con1, need.con2);
    case SkillCondition::OwnHp: return compares(100 * now[Dependence::OwnHp], need.con1, need.con2);
    case SkillCondition::OwnState: {
      const StateStack* stack = allState.stack(need.con1);
      if (!stack) stack = allState.stack(need.con1, need.heroId);
      return stack && stack->count >= need.con2;
    }
    case SkillCondition::EveryTurns:
      return turn >= need.con1 && need.con2 != 0 && (turn - need.con1) % need.con2 == 0;
    default: return true;
  }
}

inline void CombatTeam::testRequirements(Dependence dependence, const Moment& now) {
  const std::span<const Requirement> needs = requirements_[static_cast<size_t>(dependence)];
  if (isHpDependence(dependence)) {
    // These cost nothing: only the share of hit points and whether a gauge is below 0 count. Nearly every
    // use of a skill moves hit points, seldom across a threshold, so the thresholds around it are kept.
    const bool affordable = now.free || now.affordsNothing;
    const double percent = 100 * now[dependence];
    PercentCell cell{.low = -std::numeric_limits<double>::infinity(),
                     .high = std::numeric_limits<double>::infinity()};
    bool onThreshold = false;
    for (const Requirement& need : needs) {
      need.skill->usable = affordable && compares(percent, need.con1, need.con2);
      if (!isComparison(need.con1)) continue;
      const double threshold = need.con2;
      if (threshold < percent) {
        cell.low = std::max(cell.low, threshold);
      } else if (threshold > percent) {
        cell.high = std::min(cell.high, threshold);
      } else {
        onThreshold = true;
      }
    }
    hpCells_[hpCellOf(dependence)] = onThreshold ? PercentCell{.low = percent, .high = percent} : cell;
    return;
  }
  for (const Requirement& need : needs) need.skill->usable = meets(need, now);
}

void CombatTeam::refreshActivitySkill(int turn) {
  // Skills are only ever appended, so a new last one tells that the lists are behind; a deque's size costs
  // more to ask at every use of a skill.
  if ((allSkill.empty() ? nullptr : &allSkill.back()) !=
      (skillPlaces_.empty() ? nullptr : skillPlaces_.back())) {
    listSkills();
    activityStale_ = true;
  }
  const Moment now = momentOf(turn);
  const bool anew =
      activityStale_ || now.free != tested_.free || now.affordsNothing != tested_.affordsNothing;
  if (activityStale_) {
    activityStale_ = false;
    for (SkillInstance* skill : skillPlaces_) skill->usable = skill->alwaysUsable;
  }
  // It runs after every use of a skill, on both sides: a group whose input has not changed keeps its flags.
  for (const Dependence dependence : std::span(dependences_).first(dependenceCount_)) {
    const auto input = static_cast<size_t>(dependence);
    const bool unchanged =
        isHpDependence(dependence)
            ? hpCells_[hpCellOf(dependence)].holds(100 * now.inputs[input])
            : dependence != Dependence::Anything && now.inputs[input] == tested_.inputs[input];
    if (anew || !unchanged) testRequirements(dependence, now);
  }
  tested_ = now;
}

bool CombatTeam::checkSkillCondition(const SkillInstance& skill, int turn) const {
  return meets(requirementOf(skill), momentOf(turn));
}

void CombatTeam::listSkills() {
  // Room for every skill in each list, since a side is new to each battle.
  for (std::vector<SkillInstance*>* list :
       {&skillPlaces_, &drawableOrdinary_, &reactiveSkills_, &conditionalPassives_}) {
    list->clear();
    list->reserve(allSkill.size());
  }
  dependenceCount_ = 0;
  // The lists by type and the groups of requirements are counted first: the former would otherwise grow
  // some twenty times, and the latter hold a few skills each of nearly two hundred.
  std::array<size_t, std::tuple_size_v<decltype(skillsByType_)>> ofTypeCount{};
  std::array<size_t, kDependences> ofDependenceCount{};
  for (const SkillInstance& skill : allSkill) {
    if (const auto type = static_cast<size_t>(skill.skilltype); type < ofTypeCount.size())
      ++ofTypeCount[type];
    if (!skill.alwaysUsable) ++ofDependenceCount[static_cast<size_t>(dependenceOf(requirementOf(skill)))];
  }
  for (size_t type = 0; type < ofTypeCount.size(); ++type) {
    skillsByType_[type].clear();
    skillsByType_[type].reserve(ofTypeCount[type]);
  }
  for (size_t input = 0; input < kDependences; ++input) {
    requirements_[input].clear();
    requirements_[input].reserve(ofDependenceCount[input]);
  }
  for (SkillInstance& skill : allSkill) {
    skillPlaces_.push_back(&skill);
    if (!skill.alwaysUsable) addRequirement(skill);
    if (const auto type = static_cast<size_t>(skill.skilltype); type < skillsByType_.size())
      skillsByType_[type].push_back(&skill);
    if (skill.isOrdinary() && skill.special != special::kNeverDrawn) drawableOrdinary_.push_back(&skill);
    if (skill.skillbenefit != 0 || skill.special == special::kStateByDamageType ||
        skill.special == special::kRepeatChain) {
      reactiveSkills_.push_back(&skill);
    }
    if (skill.isPlainPassive() && !skill.unconditionalPassive) conditionalPassives_.push_back(&skill);
  }
  for (size_t input = 0; input < kDependences; ++input) {
    if (!requirements_[input].empty()) dependences_[dependenceCount_++] = static_cast<Dependence>(input);
  }
}

SkillInstance* CombatTeam::usableSkill(const TeamSkillSlot::Member& member) const {
  // The cheap tests first: a turn asks this for every member of every ready team skill of both sides.
  const auto type = static_cast<size_t>(member.type);
  if (type >= skillsByType_.size()) return nullptr;
  for (SkillInstance* skill : skillsByType_[type]) {
    if (skill->heroId == member.heroIndex && skill->usable && skill->base == member.definition) return skill;
  }
  return nullptr;
}

bool CombatTeam::checkTeamSkillCondition(int slot) const {
  if (slot < 1 || slot > std::ssize(teamSkill)) return false;
  if (allState.stack(state::kNoCost)) return true;
  double rageLeft = rage.value, energyLeft = energy.value, manaLeft = mana.value, powerLeft = power;
  for (const TeamSkillSlot::Member& member : teamSkill[slot - 1].members) {
    const SkillInstance* skill = usableSkill(member);
    if (!skill) return false;
    rageLeft -= skill->base->rage;
    energyLeft -= skill->base->energy;
    manaLeft -= skill->base->mana;
    powerLeft -= skill->base->power;
  }
  return std::min({rageLeft, energyLeft, manaLeft, powerLeft}) >= 0;
}

bool CombatTeam::add_state(const StateId& id, const StateApplication& how) {
  return add_state(id, static_cast<int>(id.number()), how);
}

void CombatTeam::addDelayedStates() {
  for (; !delay_state_.empty(); delay_state_.pop_back()) {
    const StateId& id = delay_state_.back().first;
    applyState(id, static_cast<int>(id.number()), delay_state_.back().second);
  }
}

bool CombatTeam::applyState(const StateId& id, int number, const StateApplication& how) {
  if (id.empty()) return false;
  if (context_->observer) {
    if (const auto group = CHECK_STATE_EFFECT(id)) context_->observer->ADD_STATE_INFO(_tag, *group);
  }
  const StateSet::Filing filing = allState.filing(number);
  const StateBase* definition = filing.definition;
  if (!definition) definition = data().QX_M_STATE.find(id);
  if (!definition) {
    log::error("state error, STATE {} no found", id);
    return false;
  }

  CombatTeam& user = how.add_to_self ? *this : opponent();
  allState.startLines();
  for (const StateLine& line : definition->STATE) {
    std::optional<double> value = line.formula.constant();
    if (!value) value = computedValue(line.formula, user, how, context_->random);
    if (line.statename == Attr::turn_damage) {
      *value *= 1 + user.read(Attr::dotup) / 100;
      *value *= 1 + user.read(Attr::max_main_attr) / 1000;
    }
    allState.addLine({line.statename, line.skillbenefitNumber, line.rate, *value});
  }
  const int code = definition->specialNumber;
  if (code == special::kRegeneration) {
    if (const SpecialStateRow* row = data().QX_SPECIALSTATE.find(definition->special)) {
      allState.addLine({.statename = Attr::resume_up, .value = row->function1.valueOrZero()});
    }
  }

  if (!allState.add(filing, *definition, number, how.holder, how.layers, how.level)) return false;
  // Only the knock-down state's own layers can bring the heroes down.
  if (number == state::kKnockDown) check_down();
  return true;
}

bool CombatTeam::useState(int state, int holder) {
  StateStack* stack = allState.stack(state, holder);
  if (!stack || stack->count <= 0) return false;
  --stack->count;
  return true;
}

}  // namespace dw
