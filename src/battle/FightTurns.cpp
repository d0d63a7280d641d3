// The turn clock: how the gauges grow, and when within a turn each side acts.

#include <algorithm>

#include "battle/FightBase.h"

namespace dw {
namespace {

constexpr double ENERGY_RESUME_SPEED = 20;
constexpr double MANA_RESUME_SPEED = 10;
/// A gauge gives an action at this value.
constexpr double kFullGauge = 100;
/// Lets the first attacker win a tie.
constexpr double kHeadStart = 0.0001;

// A `resume_up` of 50 makes the percentage 150, which gives 30 energy and 15 mana for the turn.
void regainResources(CombatTeam& side) {
  const double percent = 100 + side.read(Attr::resume_up);
  side.energy.gain(ENERGY_RESUME_SPEED * percent / 100);
  side.mana.gain(MANA_RESUME_SPEED * percent / 100);
}

/// The speeds compound from turn to turn.
void growGauges(CombatTeam& side) {
  // The values at the start of the turn are kept because action times are worked out from them.
  // The speeds change before the gauges grow, so those times use the same speed as the growth.
  // `power` is capped, but `power_attack` is not and may hold several attacks.
  side.last_power = side.power;
  side.last_power_attack = side.power_attack;
  side.power_speed *= side.read(Attr::resourcespeed) / 100 + 1;
  side.power = std::min(side.power + side.power_speed * NEXT_TURN_TIME, side.base[Attr::resourcemax]);
  side.power_attack_speed *= side.read(Attr::atkspeed) / 100 + 1;
  side.power_attack += side.power_attack_speed * NEXT_TURN_TIME;
}

// Time from the start of the turn until the gauge is full: from 40 at speed 20 it takes 3. A
// result above NEXT_TURN_TIME means that the gauge does not fill in this turn.
double tickOfNextSkill(const CombatTeam& side) {
  return (kFullGauge - side.last_power) / side.power_speed;
}

}  // namespace

// At turn 0 no turn has been played yet, so there are no states to update. The position is set
// before the counter rises: leaving turn 3 gives 3 * NEXT_TURN_TIME, which is where `reachTick`
// lets turn 4 begin.
void FightBase::endTurn() {
  if (turn > 0) {
    team(course_.firstAttacker).update_state();
    team(opponent(course_.firstAttacker)).update_state();
  }
  context_->position = turn * NEXT_TURN_TIME;
  ++turn;

  const std::array sides{&player_team, &enemy_team};
  for (CombatTeam* side : sides) {
    for (TeamSkillSlot& slot : side->teamSkill) --slot.skill_cd;
    side->attackbenefit = 0;
    regainResources(*side);
  }
  // Runs after both sides have regained resources, so that the refresh sees this turn's energy and
  // mana.
  for (CombatTeam* side : sides) side->refreshActivitySkill(turn);
  for (CombatTeam* side : sides) growGauges(*side);
  course_.isnormal = false;
}

void FightBase::reachTick(double time) {
  // `time` counts from the start of the turn and is cut at its end; the maximum below keeps the
  // position from moving back.
  const double reached = (turn - 1) * NEXT_TURN_TIME + std::min<double>(time, NEXT_TURN_TIME);
  context_->position = std::max(context_->position, reached);
}

// Equal power makes the player the first attacker. The order matters: the head start in
// `queueNormalAttacks` needs `firstAttacker`, and `chooseTeamSkill` edits the attacks already
// queued.
void FightBase::createAttackList() {
  course_.end_turn = false;
  course_.firstAttacker = player_team.power < enemy_team.power ? BattleSide::Enemy : BattleSide::Player;
  course_.minion = {course_.firstAttacker, opponent(course_.firstAttacker)};

  const std::array sides{&player_team, &enemy_team};
  for (CombatTeam* side : sides) queueNormalAttacks(*side);
  for (CombatTeam* side : sides) chooseTeamSkill(*side);
  for (CombatTeam* side : sides) side->addConditionState();
}

void FightBase::queueNormalAttacks(CombatTeam& side) {
  const double gauge = side.power_attack;
  const double offset = side._tag == course_.firstAttacker ? kHeadStart : 0;
  while (side.power_attack >= kFullGauge) {
    side.power_attack -= kFullGauge;
    // Gives the moment at which the gauge passed each hundred. From 80 at speed 10 up to 230, the
    // first pass leaves 130 and gives (230 - 130 - 80) / 10 = 2, the second gives 12, and 30 stays
    // for the next turn.
    const double time =
        (gauge - side.power_attack - side.last_power_attack - offset) / side.power_attack_speed;
    enqueue({side._tag, time, true});
  }
}

void FightBase::queueSkillAction() {
  const double playerTick = tickOfNextSkill(player_team);
  const double enemyTick = tickOfNextSkill(enemy_team);
  // At most one action is queued per call. A tie goes to the player; without AUTO_SKILL the
  // enemy's tick is taken, whichever is earlier.
  const QueuedAction action = AUTO_SKILL && playerTick <= enemyTick
                                  ? QueuedAction{BattleSide::Player, playerTick}
                                  : QueuedAction{BattleSide::Enemy, enemyTick};
  if (action.time <= NEXT_TURN_TIME) enqueue(action);
}

void FightBase::enqueue(const QueuedAction& action) {
  // After those of the same time, so that the first attacker's normal attacks, queued first, win a tie.
  std::vector<QueuedAction>& list = course_.att_list;
  list.insert(std::ranges::upper_bound(list, action.time, {}, &QueuedAction::time), action);
}

void FightBase::chooseTeamSkill(CombatTeam& side) {
  const bool isPlayer = side._tag == BattleSide::Player;
  for (size_t i = 0; i < std::min(side.teamSkill.size(), kEnginesPerTeam); ++i) {
    TeamSkillSlot& slot = side.teamSkill[i];
    const int number = static_cast<int>(i) + 1;
    const bool automatic = (!isPlayer || AUTO_TEAMSKILL) && !slot.members.empty();
    const bool requested = isPlayer && course_.usingTeamSkill[i];
    // The first slot to pass wins. A request refused here keeps its flag, which this method clears
    // only once the skill is chosen.
    if (!(automatic || requested) || slot.skill_cd > 0 || !side.checkTeamSkillCondition(number)) continue;

    // The team skill takes the place of the side's first action, and the side makes no other normal attack.
    std::vector<QueuedAction>& list = course_.att_list;
    // Player 2, enemy 5, player 8 becomes player 2, enemy 5 for a player's team skill. The order
    // of the rest is kept, as `enqueue` needs a sorted list.
    if (const auto first = std::ranges::find(list, side._tag, &QueuedAction::attacker); first != list.end()) {
      const auto later = std::ranges::remove(first + 1, list.end(), side._tag, &QueuedAction::attacker);
      list.erase(later.begin(), later.end());
    }
    side.teamSkillList = TeamSkillList{.teamSkillId = number};
    side.teamSkillList->members.reserve(slot.members.size());
    for (const TeamSkillSlot::Member& member : slot.members) {
      if (SkillInstance* skill = side.usableSkill(member)) side.teamSkillList->members.push_back(skill);
    }
    // `endTurn` takes one off per turn, so a value of 3 is down to 0 after three calls.
    slot.skill_cd = slot.composeSkillCD;
    if (isPlayer) course_.usingTeamSkill[i] = false;
    return;
  }
}

}  // namespace dw
