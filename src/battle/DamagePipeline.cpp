/*
 * Resolves one use of a skill and reports the outcome. `skillAttack` settles which skill is used,
 * then a short-lived `Pipeline` changes both teams directly and gathers the result in `attack_`.
 * The amount of one hit is worked out first, then multiplied by extra hits, struck against the
 * opponent and followed by heals, reflected damage, resources and deaths. Stages share the
 * battle's random source and the teams' states, and several remove a state once it has been read.
 * Moving a stage therefore changes both which bonuses count and which roll decides what.
 */
#include "battle/DamagePipeline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/Codes.h"
#include "battle/ScriptedSkills.h"
#include "properties/GameData.h"

namespace dw {
namespace {

constexpr double RAGE_RESUME_SPEED = 5;
constexpr double kMostMultiHitChance = 50;
constexpr int kMostHits = 100;

struct ElementAttributes {
  Attr enhancement;
  Attr resistance;
};
/// From Element::Fire.
constexpr std::array<ElementAttributes, 4> ELEMENT_TYPE{{{Attr::fireup, Attr::refire},
                                                         {Attr::iceup, Attr::reice},
                                                         {Attr::lightup, Attr::relight},
                                                         {Attr::darkup, Attr::redark}}};

// A pointer to member lets one loop settle all three resources. `gained` is read from the acting
// team, `taken` from the opponent that loses the resource.
struct ResourceAttributes {
  SkillResource CombatTeam::*resource;
  Attr gained;
  Attr taken;
};
constexpr std::array<ResourceAttributes, 3> kResources{
    {{&CombatTeam::rage, Attr::rageup, Attr::ragetaken},
     {&CombatTeam::energy, Attr::energyup, Attr::energytaken},
     {&CombatTeam::mana, Attr::manaup, Attr::manataken}}};

// Penetration lowers the armour alone, not below 0, and leaves the main attribute whole. With
// armour 300, penetration 100, main attribute 200 and an attacker of level 20, defence is 400 and
// the divisor 800, so the reduction is 0.5. A `jianshang_per` of 10 raises it to 0.6, and 0.4 of
// the damage is left.
double afterReduction(CombatTeam& attacker, CombatTeam& defender, const AttrQuery& skill, Attr armour,
                      Attr penetration, Attr mainAttr) {
  const double worn = defender.read(armour);
  const double pierced = std::max(0.0, worn - attacker.read(penetration, skill));
  const double defence = pierced + defender.read(mainAttr);
  const double divisor = defence + 20 * attacker.averageLv;
  // Without the check on the divisor, a defence of 0 against a level of 0 would divide by zero.
  const double reduction = (divisor > 0 ? defence / divisor : 0) + defender.read(Attr::jianshang_per) / 100;
  // The cap keeps the factor from turning negative, which would make damage heal.
  return 1 - std::min(reduction, 1.0);
}

// A percentage of -100 or lower gives 0 and not a negative amount. 200 with a bonus of 50 becomes
// 300.
double withBonus(double amount, double percent) {
  return amount * std::max(100 + percent, 0.0) / 100;
}

void gainRage(CombatTeam& team) {
  team.rage.gain(RAGE_RESUME_SPEED * (100 + team.read(Attr::resume_up)) / 100);
}

/// One use of a skill. The order of its stages, and of the arithmetic within them, is part of the rules.
class Pipeline {
 public:
  Pipeline(CombatTeam& attacker, const SkillInstance& skill)
      : self_(attacker),
        oppo_(attacker.opponent()),
        context_(attacker.context()),
        query_(skill.query()),
        kind_(skill->damage_type),
        isChain_(isChain(skill.skilltype)),
        isDamaging_(kind_ != DamageType::Heal && skill.skilltype != SkillType::TeamAction) {}

  // Callable on a temporary only, because a run uses the object up: `repeats_` is moved out at the
  // end.
  SkillUse run(SkillInstance& skill, bool noPower, int turn) && {
    attack_.name = self_._tag;
    // Must be set before the amount is worked out, since the charges and the element factor go by
    // `attack_.element` and not by the skill's own element.
    attack_.element = unique_state::changeElement(self_, skill->element);
    if (!noPower) {
      self_.power -= skill->power;
      self_.last_power -= skill->power;
    }
    // Comes before the amount is worked out, so whatever it changes on either team counts for this
    // same use.
    skill.check_state(self_, oppo_);
    // Only the copy is used from here on: a minion's skill may go with its pool during this use.
    attack_.skill = skill;
    setOffOtherSkills();

    landHits(amountOfOneHit());
    if (isDamaging_) strike();
    settleAfterEffects();
    attack_.kill = oppo_.settleDeath();
    self_.settleDeath();
    // Asked only after a kill, so an undying skill spends no use while its team still stands. A
    // rescue takes the kill back.
    if (attack_.kill) attack_.kill = !rescueOpponent();

    self_.refreshActivitySkill(turn);
    oppo_.refreshActivitySkill(turn);
    self_.addDelayedStates();
    oppo_.addDelayedStates();
    return {attack_, std::move(repeats_)};
  }

 private:
  // The special effect and the trigger are independent, so one skill may do both in the same pass.
  void setOffOtherSkills() {
    for (SkillInstance* other : self_.reactiveSkills()) {
      if (other->special == special::kStateByDamageType) {
        const SpecialSkillRow& row = specialSkill(other->special);
        if (kind_ == DamageType::Physical) addOwnState(self_, row.function2, *other);
        if (kind_ == DamageType::Magic) addOwnState(self_, row.function1, *other);
      } else if (other->special == special::kRepeatChain && isChain_) {
        const double chance = self_.evaluate(specialSkill(other->special).function1, other->lv);
        // Chances are percentages with two decimals: 12.5 becomes 1250, met by the rolls 1 to 1250
        // out of 10000.
        if (context_.roll(1, 10000) <= chance * 100) repeats_.push_back(attack_.skill);
      }
      const int trigger = other->skillbenefit;
      // A trigger of 0 means none. Other values name one skill, or `kEveryAttack` for whatever
      // counts as an attack skill.
      if (trigger != 0 && (trigger == query_.skill || (trigger == kEveryAttack && query_.isAttackSkill))) {
        other->check_state(self_, oppo_);
      }
    }
  }

  // True damage joins after bonuses, armour and element, so just the main attribute and a critical
  // hit scale it. An amount of 100 left at 0.5 by armour, with element factor 1.2 and true damage
  // 30, gives 90. A `str` of 500 makes it 135, and a critical of 150 makes that 202.5.
  double amountOfOneHit() {
    const double criticalChance = forSkill(Attr::rating);
    attack_.rating = context_.roll(0, 10000) < criticalChance * 100;
    double amount = attack_.skill.damage_func(self_, oppo_);
    const double trueDamage = trueDamageOfStates();

    amount = withBonus(amount, skillDamageBonus());
    // Removed after the rating roll, the true damage and the skill bonus have been read. Reads
    // further down no longer see it.
    self_.allState.remove(state::kNextSkill);
    amount = withBonus(amount, self_.read(Attr::damaup_sp));
    if (kind_ != DamageType::Heal) amount = aim(amount);
    if (isDamaging_) amount = withExecution(withDamageBonuses(amount));

    if (kind_ == DamageType::Physical) amount *= get_stri(self_, oppo_, query_);
    if (kind_ == DamageType::Magic) amount *= get_intei(self_, oppo_, query_);
    amount = amount * elementFactor() + trueDamage;
    if (kind_ == DamageType::Physical) amount *= 1 + self_.read(Attr::str) / 1000;
    if (kind_ == DamageType::Magic) amount *= 1 + self_.read(Attr::inte) / 1000;
    if (!attack_.rating) return amount;
    const double critical = forSkill(Attr::ratingdamage);
    return amount * (critical + (isChain_ ? forSkill(Attr::comboratingup) : 0)) / 100;
  }

  double trueDamageOfStates() {
    const StateGroup* group = isDamaging_ ? self_.allState.find(state::kTrueDamage) : nullptr;
    // The second state is a fallback: when the first one is found, the two do not add up.
    if (!group && query_.isAttackSkill) group = self_.allState.find(state::kAttackTrueDamage);
    const StateStack* stack = group ? group->stack() : nullptr;
    if (!stack) return 0;

    const Formula& perLayer = specialState(group->number).function1;
    const TeamView b{oppo_};
    double sum = 0;
    for (const StateStack::Level& level : stack->lv_count_info) {
      // The formula is evaluated once for each level and then multiplied by its layers, so three
      // layers worth 10 give 30 and share any random draw.
      sum +=
          perLayer.valueOrZero({.lv = level.lv, .b = std::cref(b), .random = &context_.random}) * level.layer;
    }
    return sum;
  }

  double skillDamageBonus() {
    double bonus = forSkill(Attr::skilldama);
    // A charge that applies shuts out the gamble bonus, even when its own value is 0.
    if (const std::optional<double> charge = spendCharge(Element::Ice, state::kIceCharge))
      return bonus + *charge;
    for (double layers = self_.allState.layers(state::kGamble); layers >= 1; --layers) {
      // Evaluated anew for each layer, so a random formula draws separately every time.
      bonus += specialState(state::kGamble).function1.valueOrZero({.random = &context_.random});
    }
    return bonus;
  }

  /// The bonus of a state that serves three uses of one element; nothing when it does not apply.
  std::optional<double> spendCharge(Element element, int charge) {
    if (attack_.element != element || !self_.allState.find(charge)) return std::nullopt;
    StateStack* stack = self_.allState.stack(charge);
    double bonus = 0;
    if (stack && stack->specialcount > 0) {
      // The count falls before the check below, so the last use still gets its bonus and then
      // removes the state. The level has to be read before that removal, which may invalidate
      // `stack`.
      --stack->specialcount;
      bonus = self_.evaluate(specialState(charge).function1, stack->lv);
    }
    if (!stack || stack->specialcount <= 0) self_.allState.remove(charge);
    return bonus;
  }

  // For a downed target, `fallenup` is the whole percentage and not a bonus: 150 gives one and a
  // half times the amount, 100 leaves it alone and 0 wipes it out.
  double aim(double amount) {
    const CombatHero* target = oppo_.getRandomHero(kEveryHeroState, state::kTaunt);
    if (!target) return amount;
    attack_.target = target->heroIndex;
    return target->state == HeroState::Down ? amount * std::max(self_.read(Attr::fallenup), 0.0) / 100
                                            : amount;
  }

  // Bonuses add up within two groups, and the groups multiply. An amount of 100 with `atk_damage`
  // 20, a first group of 50 and an additional 10 gives 120 * 1.5 * 1.1 = 198.
  double withDamageBonuses(double amount) {
    double additional = forSkill(Attr::attach_dama);
    additional += spendCharge(Element::Fire, state::kFireCharge).value_or(0);
    double bonus = forSkill(Attr::damaup);
    if (isChain_) {
      bonus += forSkill(Attr::comboup);
      self_.allState.remove(state::kNextChain);
    }
    amount = withBonus(withBonus(amount + forSkill(Attr::atk_damage), bonus), additional);
    self_.allState.remove(state::kNextHit);
    return amount;
  }

  double withExecution(double amount) {
    const StateStack* stack = self_.allState.stack(state::kExecute);
    if (!stack) return amount;
    const SpecialStateRow& row = specialState(state::kExecute);
    double threshold = self_.evaluate(row.function1, stack->lv);
    // In PvP the threshold is scaled by `function2`: 30 with a factor of 0.5 means the opponent
    // must be below 15 percent.
    if (self_.ispvp) threshold *= row.function2.valueOrZero();
    return oppo_.getHpPercent() < threshold ? amount * row.function3.valueOrZero() : amount;
  }

  double elementFactor() {
    // The subtraction is unsigned, so an element before Fire wraps to a huge index and fails the
    // size check, as one past the table does. Both get a neutral factor of 1.
    const size_t index = static_cast<size_t>(attack_.element) - static_cast<size_t>(Element::Fire);
    if (index >= ELEMENT_TYPE.size()) return 1;
    double enhancement = self_.read(ELEMENT_TYPE[index].enhancement);
    enhancement += self_.read(Attr::elementup);
    double resistance = oppo_.read(ELEMENT_TYPE[index].resistance);
    resistance += oppo_.read(Attr::reelement);
    resistance += oppo_.read(Attr::spi) / 100;
    // Enhancement of 40 against resistance of 25 gives 1.15. The clamp lets an element at most
    // double the amount or cancel it.
    return std::clamp(1 + (enhancement - resistance) / 100, 0.0, 2.0);
  }

  // Each successful roll adds another full hit, and the first failure ends the series. `duochong`
  // counts the extra hits, so 100 with two of them totals 300. The cap on the chance and
  // `kMostHits` together bound the loop.
  void landHits(double amount) {
    const double chance = std::min(forSkill(Attr::duochong), kMostMultiHitChance);
    self_.allState.remove(state::kNextCritical);
    double total = amount;
    while (chance > 0 && attack_.duochong < kMostHits && context_.roll(0, 10000) < chance * 100) {
      total += amount;
      ++attack_.duochong;
    }
    attack_.isHeal = kind_ == DamageType::Heal;
    if (attack_.isHeal) self_.healHp(total);
    // Whole and at least 1 for heals as well, while the healing above uses the unrounded total. A
    // miss or immunity sets it to 0 later.
    attack_.damage = std::max(std::floor(total), 1.0);
  }

  void strike() {
    attack_.immunity = oppo_.useState(state::kImmunity);
    if (!attack_.immunity) {
      // With `hit` 5 and `eva` 20 the limit is 10500 - 2000 = 8500, so 15 percent of the rolls
      // miss. A limit of 10000 or more cannot miss.
      const double sure = 10000 + self_.read(Attr::hit) * 100;
      const double limit = sure - oppo_.read(Attr::eva) * 100;
      attack_.miss = context_.roll(1, 10000) > limit;
    }
    if (attack_.immunity || attack_.miss) {
      attack_.damage = 0;
      return;
    }
    // The returned value replaces the planned damage, and the steal below is taken from it.
    attack_.damage = oppo_.descreaseHp(attack_.damage, attack_.rating);
    double steal = forSkill(Attr::steal);
    // Reached after a landed hit only, so a missed or blocked one leaves the light charge unspent.
    steal += spendCharge(Element::Light, state::kLightCharge).value_or(0);
    if (steal <= 0) return;
    attack_.steal = std::floor(attack_.damage * steal / 100);
    self_.healHp(attack_.steal);
  }

  // Runs for heals and for missed attacks too, so both teams still gain rage after a miss.
  void settleAfterEffects() {
    self_.healHp(forSkill(Attr::action_heal));
    self_.descreaseHp(backlash(self_.read(Attr::action_hurt)), false);
    if (isDamaging_) {
      gainRage(oppo_);
      // Read before `settleDeath`, so the reflection goes by the opponent as the hit left it.
      const double reflected = backlash(oppo_.read(Attr::hurt_damage, query_));
      if (!oppo_.settleDeath()) oppo_.healHp(oppo_.read(Attr::hurt_heal, query_));
      self_.descreaseHp(reflected, false);
      self_.cur_hp = std::max(self_.cur_hp, 0.0);
    }
    gainRage(self_);
    for (const auto& [resource, gained, taken] : kResources) {
      (self_.*resource).gain(forSkill(gained));
      (oppo_.*resource).lose(oppo_.read(taken));
    }
  }

  /// Damage that falls on the attacker. It is the opposing side's magic resistance that reduces it.
  double backlash(double amount) {
    if (amount == 0) return 0;
    amount *= 1 + oppo_.read(Attr::max_main_attr) / 1000;
    return amount * get_intei(self_, oppo_);
  }

  // The first skill to pass its roll rescues the team and ends the search. `nd_count` is shared by
  // the whole team and compared with each skill's own limit; once that is reached, no roll is
  // made. A missing row has a limit of 0 and so cannot rescue.
  bool rescueOpponent() {
    for (SkillInstance* skill : oppo_.activitySkill()) {
      if (skill->special != special::kUndying && skill->special != special::kUndyingWithState) continue;
      const SpecialSkillRow& row = specialSkill(skill->special);
      if (oppo_.nd_count >= row.function3.valueOrZero() || context_.roll(1, 100) > skill->base->rate)
        continue;

      ++oppo_.nd_count;
      skill->spendUse();
      if (skill->special == special::kUndyingWithState) addOwnState(oppo_, row.function1, *skill);
      oppo_.cur_hp = 1;
      oppo_.alive = skill->heroId;
      if (CombatHero* hero = oppo_.hero(skill->heroId)) hero->state = HeroState::Undying;
      return true;
    }
    return false;
  }

  static void addOwnState(CombatTeam& team, const SpecialParameter& state, const SkillInstance& source) {
    team.add_state(StateId(state.text()), {.level = source.lv, .use_skill_hero = source.heroId});
  }

  double forSkill(Attr attr) { return self_.read(attr, query_); }
  // All parameters of a scripted id are 0 when its row is missing.
  const SpecialSkillRow& specialSkill(int id) const { return context_.data.specialSkill(id); }
  const SpecialStateRow& specialState(int id) const { return context_.data.specialState(id); }

  CombatTeam& self_;
  CombatTeam& oppo_;
  BattleContext& context_;
  const AttrQuery query_;
  const DamageType kind_;
  const bool isChain_;
  const bool isDamaging_;
  Attack attack_;
  std::vector<SkillInstance> repeats_;
};

}  // namespace

double get_stri(CombatTeam& attacker, CombatTeam& defender, const AttrQuery& skill) {
  return afterReduction(attacker, defender, skill, Attr::arm, Attr::adi, Attr::str);
}

double get_intei(CombatTeam& attacker, CombatTeam& defender, const AttrQuery& skill) {
  return afterReduction(attacker, defender, skill, Attr::mr, Attr::api, Attr::inte);
}

SkillUse skillAttack(SkillInstance& skill, CombatTeam& attacker, bool noPower, int turn) {
  // A replacement lives in this local copy, so changes made through `used` then stay off the
  // caller's `skill`.
  std::optional<SkillInstance> swapped = unique_skill::changeSkill(attacker, skill);
  SkillInstance& used = swapped ? *swapped : skill;
  return Pipeline(attacker, used).run(used, noPower, turn);
}

}  // namespace dw
