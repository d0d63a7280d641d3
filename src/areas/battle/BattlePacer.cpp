/*
 * Plays a fight out in time: it fetches steps from FightBase, holds each attack until its tick and
 * tells the listener what to show. mUpdateCnt_ counts the ticks of the present turn, and
 * last_damage_ holds the step that is waiting; while it is empty and the fight goes on, myUpdate()
 * fetches another. The fight is thus ahead of the screen, and may be decided while its last attack
 * is still held. Both the normal end and skip() pass through fightEnd(), after which the counter
 * times the result.
 */
#include "areas/battle/BattlePacer.h"

#include <algorithm>
#include <utility>

#include "battle/FightBase.h"

namespace dw {
namespace {

/// Gives a busy actor the time to catch up.
constexpr double kSetBack = 15;

BySide<double> realHp(const FightBase& fight) {
  return {fight.get_playerHp(), fight.get_enemyRealHp()};
}

}  // namespace

BattlePacer::BattlePacer(FightBase& fight, Listener& listener)
    : fight_(fight), listener_(listener), lastHp_(realHp(fight)), count_down_time_(totalTicks()) {
  fight_.cost_time = 0;
}

double BattlePacer::totalTicks() const {
  return fight_.total_turn * NEXT_TURN_TIME;
}

void BattlePacer::myUpdate(double seconds, double speed, bool automatic) {
  // Time spent waiting counts towards the rest of the turn.
  mUpdateCnt_ += seconds * kTicksPerSecond * speed;
  if (wait_user_cmd_) return;
  if (fight_is_end_) {
    // The exchange lets this call happen once, although updates go on.
    if (mUpdateCnt_ >= SHOW_RESULT_TIME && !std::exchange(show_result_, true)) listener_.resultIsDue();
    return;
  }

  // At most one attack plays per update. With none held, hit points lost in other ways are shown
  // when the turn's ticks are up, once until fetch() sets the flag again.
  if (const Attack* attack = heldAttack()) {
    if (mUpdateCnt_ >= attack->time) play(*attack);
  } else if (mUpdateCnt_ >= NEXT_TURN_TIME && std::exchange(dot_damage_, false)) {
    listener_.showHpChange(takeHpChange());
  }

  // A turn runs over its length until all its attacks are shown.
  const bool turnIsOver = mUpdateCnt_ >= NEXT_TURN_TIME && !heldAttack();
  if (!fight_.fighting()) {
    if (turnIsOver) return fightEnd();
  } else if (!last_damage_) {
    fetch(automatic);
  } else if (turnIsOver) {
    mUpdateCnt_ = 0;
    last_damage_.reset();
    last_turn_num_ = fight_.turn;
  }
  countDown();
}

BySide<double> BattlePacer::takeHpChange() {
  // Losses are positive: from 100 to 70 gives 30. Moving lastHp_ along means that no loss is
  // reported twice.
  const BySide<double> before = std::exchange(lastHp_, realHp(fight_));
  return {before.player - lastHp_.player, before.enemy - lastHp_.enemy};
}

void BattlePacer::play(const Attack& attack) {
  PlayedAttack played{attack, takeHpChange(), realHp(fight_)};
  const BattleSide defer = opponent(attack.name);
  const CombatTeam& defender = fight_.team(defer);
  // A killing blow shows all its damage, and so does one after which endless bars have refilled.
  if (defender.isDead() || (defender.unlimited && played.damage_v[defer] < 0)) {
    // If refilled bars lift the hit points from 20 to 90, the difference is -70, so the attack's
    // own damage is shown instead.
    played.damage_v[defer] = attack.damage;
  }
  last_damage_.reset();
  // At tick 40 the counter falls back to 25, which delays the rest of the turn by 15 ticks.
  if (listener_.playAttack(played)) mUpdateCnt_ -= kSetBack;
}

void BattlePacer::fetch(bool automatic) {
  dot_damage_ = true;
  BattleStep next = fight_.getFinalDamage();
  while (fight_.fighting() &&
         (std::holds_alternative<step::CreateAtt>(next) || std::holds_alternative<step::Skip>(next))) {
    next = fight_.getFinalDamage();
  }

  const Attack* attack = std::get_if<Attack>(&next);
  if (!fight_.fighting()) {
    // The time that a skip arrives at, whatever the frame rate.
    fight_.cost_time = (fight_.turn - 1) * NEXT_TURN_TIME + (attack ? std::max(attack->time, 0.0) : 0);
  }

  if (attack) {
    last_damage_ = next;
  } else if (std::holds_alternative<step::NextTurn>(next)) {
    last_damage_ = next;
    wait_user_cmd_ = !automatic && !fight_.replayMode && !fight_.teammateMode;
    listener_.showNextTurn();
  } else {
    // last_damage_ stays empty here, so the next update fetches again if the fight goes on.
    listener_.showTeamSkill();
  }
}

void BattlePacer::countDown() {
  double spent = (last_turn_num_ - 1) * NEXT_TURN_TIME + std::min<double>(mUpdateCnt_, NEXT_TURN_TIME);
  if (!fight_.fighting()) spent = std::min(spent, fight_.cost_time);
  // The minimum keeps the clock from running backwards when play() sets the counter back.
  count_down_time_ = std::min(count_down_time_, totalTicks() - spent);
  if (fight_.fighting()) fight_.cost_time = totalTicks() - count_down_time_;
}

void BattlePacer::continueCmd() {
  // Does nothing unless the pacer waits, so callers need not ask first.
  if (std::exchange(wait_user_cmd_, false) && fight_.fighting()) fight_.getFinalDamage();
}

void BattlePacer::skip() {
  if (fight_is_end_) return;
  if (fight_.fighting()) fight_.setUseSkip(true);
  // A wait left standing would make myUpdate() return before the result is due.
  wait_user_cmd_ = false;
  last_damage_.reset();
  fight_.playToEnd();
  // The bars jump, without numbers.
  listener_.showHpChange({});
  fightEnd();
}

void BattlePacer::fightEnd() {
  count_down_time_ = std::clamp(totalTicks() - fight_.cost_time, 0.0, count_down_time_);
  mUpdateCnt_ = 0;
  fight_is_end_ = true;
  listener_.showEnd();
}

}  // namespace dw
