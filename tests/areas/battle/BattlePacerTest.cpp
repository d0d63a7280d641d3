/*
 * Runs whole battles through BattlePacer in simulated frames, with no screen, and checks that
 * pacing changes only when things are shown, not what happens. Watched owns the fight and the
 * pacer and stands in as the pacer's listener, counting attacks and results. Equal seeds give
 * equal battles, so runs at different speeds, with pauses or skipped can be compared record for
 * record.
 */
#include "areas/battle/BattlePacer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/FightBase.h"
#include "tests/support/SampleLineUp.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

constexpr double kFrame = 1. / 60;

/// Two full line-ups, and an audience that counts.
struct Watched : BattlePacer::Listener {
  // One generator fills both teams in turn, so the order of these calls is part of what a seed
  // stands for. A given hp replaces the pools before the fight starts.
  explicit Watched(uint64_t seed, double hp = 0) : fight(test::shippedData(), seed) {
    Random random(seed);
    fight.create_playerTeam(test::sampleLineUp(test::shippedData(), random, 60), {"a"});
    fight.create_enemyTeam(test::sampleLineUp(test::shippedData(), random, 60), {"b"});
    if (hp > 0) fight.player_team.hp = fight.enemy_team.hp = hp;
    fight.start();
    pacer.emplace(fight, *this);
  }

  // The comma operator counts the attack and then returns busy.
  bool playAttack(const PlayedAttack&) override { return ++attacks, busy; }
  void showHpChange(BySide<double>) override {}
  void showNextTurn() override {}
  void showTeamSkill() override {}
  void showEnd() override {}
  void resultIsDue() override { ++results; }

  /// Returns the seconds that it took.
  double runUntil(const std::function<bool()>& done, double speed = 1, bool automatic = true) {
    double seconds = 0;
    // The cap ends a pacer that stalls after 500 simulated seconds, so the caller's checks fail
    // instead of the loop hanging.
    for (; !done() && seconds < 500; seconds += kFrame) {
      const double left = pacer->count_down_time();
      pacer->myUpdate(kFrame, speed, automatic);
      // Whatever the speed or mode, the countdown may stand still but not rise.
      EXPECT_LE(pacer->count_down_time(), left);
    }
    return seconds;
  }

  FightBase fight;
  std::optional<BattlePacer> pacer;
  bool busy = false;
  int attacks = 0;
  int results = 0;
};

constexpr double kEndlessHp = 1e12;

TEST(BattlePacer, SpeedPausesAndSkippingChangeNeitherTheRecordNorTheTime) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    Watched skipped(seed);
    skipped.pacer->skip();
    const auto expectSameBattle = [&](const Watched& other) {
      EXPECT_EQ(other.fight.saveFight()->fightData, skipped.fight.saveFight()->fightData);
      EXPECT_EQ(other.fight.cost_time, skipped.fight.cost_time);
    };
    // Counts the actions in the skipped battle's record, as that many attacks must be shown when
    // the same battle is watched.
    const auto actions = std::ranges::count_if(
        skipped.fight.record().fightResult,
        [](const RecordEntry& entry) { return std::holds_alternative<RecordEntry::Action>(entry.event); });

    for (const double speed : {.5, 1., 2.}) {
      Watched watched(seed);
      // Only the run at double speed reports itself busy, which must not alter the record either.
      watched.busy = speed == 2;
      watched.runUntil([&] { return watched.results > 0; }, speed);
      expectSameBattle(watched);
      EXPECT_EQ(watched.attacks, actions) << "every attack is shown";
    }

    Watched paused(seed);
    for (int turn = 0; turn < 2; ++turn) {
      paused.pacer->continueCmd();
      paused.runUntil([&] { return paused.pacer->waiting() || paused.pacer->ended(); }, 1, false);
    }
    paused.pacer->skip();
    expectSameBattle(paused);
  }
}

TEST(BattlePacer, TwentyTurnsTakeAMinuteAtSpeedOneAndRunningOutOfThemLoses) {
  for (const auto& [speed, seconds] : {std::pair{.5, 120.}, {1., 60.}, {2., 30.}}) {
    Watched battle(1, kEndlessHp);
    // At half speed the target is 120 seconds, give or take 6.
    EXPECT_NEAR(battle.runUntil([&] { return battle.pacer->ended(); }, speed), seconds, seconds * .05);
    EXPECT_EQ(battle.pacer->count_down_time(), 0);
    EXPECT_FALSE(battle.fight.won());
    // The result follows one second of battle time after the end: 2 seconds at half speed, half a
    // second at double speed.
    EXPECT_NEAR(battle.runUntil([&] { return battle.results > 0; }, speed), 1 / speed, 2 * kFrame);
    // Further updates must not announce the result again.
    battle.pacer->myUpdate(1, speed, true);
    EXPECT_EQ(battle.results, 1);
  }
}

TEST(BattlePacer, APauseHoldsTheCountdownAndUsesUpTheRestOfItsTurn) {
  Watched battle(1, kEndlessHp);
  battle.runUntil([&] { return battle.attacks > 0; });
  battle.runUntil([&] { return battle.pacer->waiting(); }, 1, false);
  const double left = battle.pacer->count_down_time();
  const int attacks = battle.attacks;

  // Ten seconds go by while the pacer waits, and nothing moves.
  battle.pacer->myUpdate(10, 1, false);
  EXPECT_EQ(battle.pacer->count_down_time(), left);
  EXPECT_EQ(battle.attacks, attacks);

  battle.pacer->continueCmd();
  battle.pacer->myUpdate(kFrame, 1, false);
  // A single frame after the pause, exactly the later turns' time is left.
  EXPECT_EQ(battle.pacer->count_down_time(), (TURN - 1) * NEXT_TURN_TIME);
}

TEST(BattlePacer, ADecidedBattleIsNotMarkedSkipped) {
  Watched battle(1, 1);
  // The fight is decided here though the pacer may still be showing it, so skip() has only the
  // showing to cut short.
  battle.runUntil([&] { return !battle.fight.fighting(); });
  battle.pacer->skip();
  EXPECT_TRUE(battle.pacer->ended());
  battle.pacer->skip();
  EXPECT_FALSE(battle.fight.getUseSkip());
}

}  // namespace
}  // namespace dw
