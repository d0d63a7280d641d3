// What happens at the next step: a chain, a minion, a team skill, or an action of the turn's list.

#include <algorithm>

#include "battle/Codes.h"
#include "battle/DamagePipeline.h"
#include "battle/FightBase.h"
#include "core/Format.h"
#include "core/Log.h"
#include "properties/GameData.h"

namespace dw {
namespace {

constexpr double kChainDelay = 0.18;
/// What a failed action and a free skill take from `last_power`, so that the side's next comes later.
constexpr double kSkipDelay = 2;
constexpr double kFreeSkillDelay = 100;
// `Down` is not listed, so a fallen hero makes no normal attack.
constexpr HeroStates kNormalAttackStates{HeroState::Normal, HeroState::Undying, HeroState::Boss};

// The queue must not be empty. The element is returned by value, because erasing it would leave a
// reference dangling.
template <class T>
T popFront(std::vector<T>& queue) {
  T first = std::move(queue.front());
  queue.erase(queue.begin());
  return first;
}

/// The rates of the eligible skills share one roll, in list order. The one that uses it up spends a use.
SkillInstance* drawSkill(auto skills, double& roll, auto isEligible) {
  // `roll` belongs to the caller, so what is left of it carries over to the next list. A roll of
  // 45 against rates 30 and 20 falls to 15, then to -5, and the second skill is drawn. Skipped
  // skills take nothing from the roll.
  for (SkillInstance* skill : skills) {
    if (skill->leftcount == 0 || !isEligible(*skill)) continue;
    roll -= skill->get_rate();
    if (roll > 0) continue;
    skill->spendUse();
    return skill;
  }
  return nullptr;
}

// Super skills have the first claim on the roll, and ordinary ones share what remains. A super
// needs a hero who is not down, whereas an ordinary skill just needs its hero to exist.
SkillInstance* drawActiveSkill(const CombatTeam& side, double roll) {
  SkillInstance* super =
      drawSkill(side.activityOfType(SkillType::Super), roll, [&](const SkillInstance& skill) {
        const CombatHero* hero = side.hero(skill.heroId);
        return hero && hero->state != HeroState::Down;
      });
  if (super) return super;
  return drawSkill(side.drawableOrdinary(), roll,
                   [&](const SkillInstance& skill) { return side.hero(skill.heroId) != nullptr; });
}

/// The first skill that a whole-side state casts after each action.
std::optional<SkillId> actionTriggeredSkill(const CombatTeam& side) {
  std::optional<SkillId> first;
  side.allState.forEachAffecting(Attr::action_useskill, [&](const StateGroup& group) {
    const StateStack* stack = group.stack();
    if (!stack) return;
    for (const StateStack::Level& level : stack->lv_count_info) {
      for (const StateValue& line : level.values) {
        // The walk over the states is not cut short, so the test on `first` is what keeps a later
        // match from replacing an earlier one.
        if (!first && line.statename == Attr::action_useskill && line.accepts({}) && level.layer >= 1) {
          first = SkillId::fromNumber(truncateToInteger(line.value));
        }
      }
    }
  });
  return first;
}

}  // namespace

// Plays one step per call. Waiting chains go first, except during a team skill, which holds them
// back until it ends. Minions act once the list is empty. After them one call ends the turn and
// sets `end_turn`, which makes the next such call build a new list.
BattleStep FightBase::getDamageInfo() {
  // Rolled before any branch, even when the step has no use for it. Moving it would shift the
  // random draws that follow.
  const double skillRoll = context_->roll(1, 100);
  if (!course_.exSkill.empty() && !course_.teamSkillEffect) return playChain();

  if (course_.att_list.empty()) {
    if (std::optional<Attack> attack = playMinion()) return *attack;
    if (course_.end_turn) {
      createAttackList();
      return step::CreateAtt{};
    }
    endTurn();
    course_.end_turn = true;
    return step::NextTurn{};
  }

  CombatTeam& first = team(course_.att_list.front().attacker);
  if (first.teamSkillList) return playTeamSkill(first);
  if (!course_.isnormal) queueSkillAction();
  return playQueuedAction(skillRoll);
}

Attack FightBase::perform(SkillInstance& skill, CombatTeam& side, double time, bool noPower) {
  SkillUse use = skillAttack(skill, side, noPower, turn);
  // Repeats wait in the chain queue as copies, and `exAtter` tells `playChain` which side uses
  // them.
  for (const SkillInstance& repeat : use.repeats) {
    course_.exSkill.push_back({.made = repeat});
    course_.exAtter = side._tag;
  }
  use.attack.time = time;
  return use.attack;
}

Attack FightBase::playChain() {
  ChainedSkill chained = popFront(course_.exSkill);
  CombatTeam& side = team(course_.exAtter);
  const double time = (course_.att_list.empty() ? 0 : course_.att_list.front().time) + kChainDelay;
  // A `held` skill is the side's own instance, so its use changes that instance. A `made` one is a
  // copy that ends with this step.
  Attack attack = perform(chained.held ? *chained.held : chained.made, side, time);
  attack.liansuo = true;
  // May queue another chain, which the next step then plays.
  check_liansuo(side, attack.skill.heroId);
  return attack;
}

// Each entry is used up whether or not its minion acts. One roll is shared by the skills of a
// minion, and if none is drawn the next entry gets its turn.
std::optional<Attack> FightBase::playMinion() {
  while (!course_.minion.empty()) {
    CombatTeam& side = team(popFront(course_.minion));
    if (!side.minions) continue;
    double roll = context_->roll(1, 100);
    for (SkillInstance& skill : side.minions->skill) {
      if (!skill.isOrdinary() && skill.skilltype != SkillType::Super) continue;
      roll -= skill.get_rate();
      if (roll > 0) continue;
      skill.spendUse();
      // Returns at once, because the minion's pool, and `skill` with it, may be gone after the
      // use.
      return perform(skill, side, NEXT_TURN_TIME);
    }
  }
  return std::nullopt;
}

// Spread over several steps: one to start, one for each member and one to close, so three members
// take five steps. The entry at the front of `att_list` stays until the close, which gives the
// members their shared time.
BattleStep FightBase::playTeamSkill(CombatTeam& side) {
  TeamSkillList& list = *side.teamSkillList;
  if (list.waitPlayTeamSkill) {
    list.waitPlayTeamSkill = false;
    startTeamSkill(side);
    return step::Nothing{};
  }

  if (list.played < list.members.size()) {
    course_.teamSkillEffect = true;
    SkillInstance& member = *list.members[list.played++];
    if (context_->observer && side._tag == BattleSide::Player) {
      context_->observer->PLAY_TEAM_SKILL_EFFECT(static_cast<int>(list.members.size() - list.played));
    }
    return perform(member, side, course_.att_list.front().time);
  }

  // Destroys what `list` refers to, so nothing below may read it.
  side.teamSkillList.reset();
  // Cleared before `check_liansuo`, so that a state may cast its skill after the team skill as
  // well.
  course_.actionskill = false;
  course_.att_list.erase(course_.att_list.begin());
  if (const std::optional<Attacker>& last = course_.lastDamage) {
    // After a team skill without members the last attack may be the other side's.
    check_liansuo(side, last->side == side._tag && side.hero(last->slot) ? last->slot : 1);
  } else {
    check_liansuo(side, 1);
  }
  course_.teamSkillEffect = false;
  saveEntry(RecordEntry::TeamSkillEnd{});
  return step::Nothing{};
}

void FightBase::startTeamSkill(CombatTeam& side) {
  const TeamSkillList& list = *side.teamSkillList;
  // Team skill ids count from 1, the slots from 0.
  const TeamSkillSlot& slot = side.teamSkill[list.teamSkillId - 1];
  const bool isPlayer = side._tag == BattleSide::Player;
  TeamSkillShow show{.user = side._tag, .name = slot.name};
  show.slots.reserve(list.members.size());
  for (const SkillInstance* member : list.members) show.slots.push_back(member->heroId);
  if (isPlayer) show.teamSkillId = list.teamSkillId;

  if (!isPlayer) add_team_skill_buff(side, slot);
  if (context_->observer) context_->observer->CREATE_TEAM_SKILL_EFFECT(show);
  // Moves the slots and the name out of `show`, so the observer has to be told before.
  saveEntry(RecordEntry::TeamSkillStart{show.user, std::move(show.slots), std::move(show.name)});
  if (isPlayer) add_team_skill_buff(side, slot);
}

// A missing engine skill is logged if an id was given, and the team buffs are applied in either
// case.
void FightBase::add_team_skill_buff(CombatTeam& side, const TeamSkillSlot& slot) {
  if (const SkillBase* skill = slot.engineDefinition) {
    SkillInstance(*skill, 1, kEngineSlot).check_state(side, side.opponent());
  } else if (!slot.engineskill.empty()) {
    log::error("Error3 skill id {}", slot.engineskill);
  }
  for (SkillInstance* skill : side.activityOfType(SkillType::TeamBuff)) {
    skill->check_state(side, side.opponent());
  }
}

BattleStep FightBase::playQueuedAction(double skillRoll) {
  const QueuedAction action = popFront(course_.att_list);
  CombatTeam& side = team(action.attacker);
  course_.actionskill = false;
  course_.isnormal = action.isnormal;

  // Declared out here because `skill` may point into it until the attack is done.
  std::optional<SkillInstance> normal;
  SkillInstance* skill = nullptr;
  // Under `kForget` a skill action turns into a normal attack but remains a skill action:
  // `noPower` stays false, and the gauge rule below still applies.
  if (action.isnormal || side.allState.stack(state::kForget)) {
    normal = normalAttack(side);
    if (normal) skill = &*normal;
  } else {
    skill = drawActiveSkill(side, skillRoll);
  }
  if (!skill) {
    side.last_power -= kSkipDelay;
    return step::Skip{};
  }

  // Kept to tell whether the use cost anything. If the gauge stood at 900 and did not fall, it is
  // set to 800.
  const double gaugeBefore = side.last_power;
  Attack attack = perform(*skill, side, action.time, action.isnormal);
  // Otherwise a skill action that cost nothing would be due again at the same tick, without end.
  if (!action.isnormal && side.last_power >= gaugeBefore) side.last_power = gaugeBefore - kFreeSkillDelay;
  attack.isnormal = action.isnormal;
  check_liansuo(side, attack.skill.heroId);
  return attack;
}

// A hero without a known attack falls back to skill "1". With no hero or no definition the result
// is empty, and the action becomes a skip.
std::optional<SkillInstance> FightBase::normalAttack(CombatTeam& side) {
  const CombatHero* hero = side.getRandomHero(kNormalAttackStates, state::kEager);
  if (!hero) return std::nullopt;
  const SkillBase* definition = context_->data.QX_M_SKILL.find(hero->normal_attack);
  if (!definition) definition = context_->data.QX_M_SKILL.find(SkillId("1"));
  if (!definition) return std::nullopt;
  SkillInstance skill(*definition, 1, hero->heroIndex);
  skill.leftcount = SkillInstance::kUnlimited;
  return skill;
}

void FightBase::check_liansuo(CombatTeam& side, int actingSlot) {
  // `actionskill` stops a loop: playing the triggered skill leads back here, and without the flag
  // it would queue itself again. The next queued action clears it.
  if (!course_.actionskill && queueTriggeredSkill(side, actingSlot)) return;
  if (side.opponent().isDead() || side.attackbenefit >= 1) return;

  double roll = context_->roll(1, 100);
  // The opponent's states decide which type of chain skill may follow. All of them draw on one
  // roll, so earlier states have the first claim, and at most one chain is queued per call.
  for (const StateGroup& group : side.opponent().allState) {
    if (!group.chain || !group.stack()) continue;
    if (SkillInstance* skill =
            drawSkill(side.activityOfType(*group.chain), roll, [](const SkillInstance&) { return true; })) {
      course_.exSkill.push_back({.held = skill});
      course_.exAtter = side._tag;
      // Blocks further chains from this side for as long as the count stays at 1 or more.
      ++side.attackbenefit;
      return;
    }
  }
}

bool FightBase::queueTriggeredSkill(CombatTeam& side, int actingSlot) {
  const std::optional<SkillId> id = actionTriggeredSkill(side);
  const SkillBase* definition = id ? context_->data.QX_M_SKILL.find(*id) : nullptr;
  if (!definition || !course_.lastDamage) return false;
  SkillInstance skill(*definition, 1, actingSlot);
  skill.spendUse();
  course_.exSkill.push_back({.made = skill});
  course_.exAtter = side._tag;
  course_.actionskill = true;
  return true;
}

}  // namespace dw
