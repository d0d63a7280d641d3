/*
 * Fights battles on the shipped game data and checks that they end, stay finite and can be
 * repeated from their records. buildPvp() draws two teams from a seed and leaves start() to the
 * caller, play() steps to the end and notes the hit points, and playAndReplay() feeds the saved
 * record to a second FightBase and compares the two traces. Most tests use one FightBase for many
 * battles, so building the teams and starting must clear what the last battle left.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "battle/DamagePipeline.h"
#include "battle/FightBase.h"
#include "core/Log.h"
#include "tests/support/SampleLineUp.h"
#include "tests/support/ShippedData.h"

namespace dw::test {
namespace {

/// The player's and the enemy's hit points and the enemy's bars, after each step that is recorded.
using Trace = std::vector<std::tuple<double, double, int>>;

Trace play(FightBase& fight) {
  constexpr int kMostSteps = 20000;
  Trace trace;
  for (int steps = 0; fight.fighting(); ++steps) {
    // A battle that never ends fails here instead of hanging the test run.
    if (steps == kMostSteps) {
      ADD_FAILURE() << "the battle does not end";
      break;
    }
    const BattleStep next = fight.getFinalDamage();
    // Skipped steps are not in the record, so noting them would make the live trace longer than
    // the replayed one.
    if (std::holds_alternative<step::Skip>(next)) continue;
    trace.emplace_back(fight.get_playerHp(), fight.get_enemyHp(), fight.enemy_team.hp_num);
    // One sum checks all its terms, since an infinity or NaN in any of them leaves the sum not
    // finite.
    double sum =
        fight.get_playerHp() + fight.get_enemyHp() + fight.player_team.power + fight.enemy_team.power;
    if (const auto* attack = std::get_if<Attack>(&next)) sum += attack->damage + attack->steal + attack->time;
    EXPECT_TRUE(std::isfinite(sum));
  }
  return trace;
}

/// Plays a started battle, and then its record on another battle object.
void playAndReplay(FightBase& fight) {
  const Trace live = play(fight);
  const FightReport report = *fight.saveFight();
  FightBase replay(shippedData(), 999);
  ASSERT_TRUE(replay.loadRecord(report.fightInfo, report.fightData));
  replay.start();
  // The doubles are compared exactly, so the numbers in the record text must read back without any
  // loss.
  EXPECT_EQ(play(replay), live);
  EXPECT_EQ(replay.won(), fight.won());
  EXPECT_EQ(replay.getTurn(), fight.getTurn());
  EXPECT_EQ(replay.get_enemyTotalHp(), fight.get_enemyTotalHp());
}

void buildPvp(FightBase& fight, uint64_t seed, size_t size = kMaxTeamSize) {
  Random random(seed);
  const auto level = static_cast<int>(random.between(1, 400));
  fight.seed(seed);
  // Both line-ups are drawn from the same generator after the level, so a change in the order of
  // these calls changes the teams of every seed.
  fight.create_enemyTeam(sampleLineUp(shippedData(), random, level, size), {"Bob", 2});
  fight.create_playerTeam(sampleLineUp(shippedData(), random, level, size), {"Ann"});
  fight.addPVPDefState();
}

TEST(ShippedBattles, EverySkillWorksOnBothSides) {
  FightBase fight(shippedData());
  for (uint64_t seed = 1; const SkillBase& skill : shippedData().QX_M_SKILL) {
    SCOPED_TRACE("skill " + skill.id.str());
    const log::Capture console;
    buildPvp(fight, seed++, 3);
    for (const BattleSide side : {BattleSide::Player, BattleSide::Enemy})
      fight.addSceneBuff(side, skill.id, 10);
    fight.start();
    // Holding a skill does not make it come up, so it is also used outright, on a side that can take it.
    FightBase practice(shippedData());
    // The seed has already moved on by one, so the practice teams are not those of the fight
    // above.
    buildPvp(practice, seed, 2);
    practice.start();
    SkillInstance used(skill, 10, 1);
    EXPECT_TRUE(std::isfinite(skillAttack(used, practice.player_team, false, 1).attack.damage));

    playAndReplay(fight);
    // Any logged text counts, not only errors, and the first skill that logs something ends the
    // test.
    ASSERT_EQ(console.text(), "");
  }
}

TEST(ShippedBattles, EveryEnemyOfEveryKindCanBeFought) {
  const GameData& data = shippedData();
  FightBase fight(data);
  Random random(7);
  const auto check = [&](const std::string& id, int level, auto buildEnemy) {
    SCOPED_TRACE(fmt::format("enemy {} at level {}", id, level));
    const log::Capture console;
    fight.create_playerUsingTeam(sampleLineUp(data, random, level, 4), "Ann", 5);
    // Enemies are built inside the capture, so what building logs is checked too. A failed ASSERT
    // leaves only this lambda, and the remaining enemies are still fought.
    ASSERT_TRUE(buildEnemy());
    EXPECT_LE(fight.enemy_team.heros.size(), kMaxTeamSize);
    EXPECT_GT(fight.get_enemyHp(), 0);
    fight.start();
    playAndReplay(fight);
    EXPECT_EQ(console.text(), "");
  };

  for (int n = 0; const EventInfo& event : data.QX_EVENT) {
    if (event.enemygroup.enemy.empty()) continue;
    const auto level = static_cast<int>(random.between(1, 300));
    check(event.id.str(), level, [&] {
      // The four ways of building take turns over the events that have enemies, so each event is
      // fought in one of them.
      switch (n++ % 4) {
        case 0: return fight.createEventEnemy(event.id, level);
        case 1: return fight.createPVPEnemy(event.id, level);
        case 2: return fight.createRaidEnemy(event.id, level);
        default: return fight.createRewardBoss(event.id, level, 3333);
      }
    });
  }
  for (const GuildBossRow& boss : data.QX_GUILDBOSS) {
    check(boss.id, boss.lv, [&] { return fight.createUnionBoss(boss.id, 7777); });
  }
  for (const RegionMonsterRow& monster : data.ZUB_REGIONTRASH) {
    check(monster.id, 20, [&] { return fight.createUnionEnemy(monster.id, 20, 12, 2); });
  }
}

TEST(ShippedBattles, TheFirstBattleOutlastsItsGuideAndIsWon) {
  LineUp leads;
  for (const char* id : {"1", "2", "3", "6"}) {
    leads.heroes.emplace_back(
        LineUpLead{LineUpTalent{.id = TalentId(id), .level = 5, .skills = {{1, 1, 2}}}});
  }
  FightBase fight(shippedData());
  for (int battle = 0; battle < 200; ++battle) {
    fight.create_playerTeam(leads, {});
    ASSERT_TRUE(fight.createEventEnemy(EventId("70000"), 4));
    fight.enemy_team.hp = 5000;
    fight.start();
    while (fight.fighting()) {
      // Skills stay off up to turn 3 and come on from turn 4; this is set again before each step
      // because the turn moves on inside the loop.
      fight.AUTO_SKILL = fight.turn > 3;
      fight.getFinalDamage();
    }
    ASSERT_GT(fight.getTurn(), 5) << "the guide's last stop is at the end of turn 5";
    ASSERT_TRUE(fight.won());
  }
}

TEST(ShippedBattles, ASeedGivesOneRecordWhetherWatchedOrSkipped) {
  FightBase veteran(shippedData());
  std::set<std::string> records;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    FightBase skipped(shippedData());
    buildPvp(skipped, seed);
    skipped.start();
    skipped.playToEnd();

    buildPvp(veteran, seed);
    veteran.start();
    while (veteran.fighting()) {
      veteran.getFinalDamage();
      // The watched battle gets what a display might do between steps: time added, a condition
      // asked, attributes read. None of it may use up a random number or change the result.
      veteran.cost_time += 17;
      veteran.player_team.checkTeamSkillCondition(1);
      for (const Attr attr : {Attr::rageup, Attr::energyup, Attr::manaup}) veteran.player_team.get(attr);
    }
    const std::string record = skipped.saveFight()->fightData;
    EXPECT_EQ(veteran.saveFight()->fightData, record) << "seed " << seed;
    records.insert(record);

    // The same battle is set up once more and must end with the same hit points, although its dice
    // have been used.
    skipped.replayCurFight();
    skipped.start();
    skipped.playToEnd();
    EXPECT_EQ(skipped.get_playerHp(), veteran.get_playerHp());
    EXPECT_EQ(skipped.get_enemyHp(), veteran.get_enemyHp());
  }
  // Each seed must give a record of its own; otherwise the comparisons above would prove little.
  EXPECT_EQ(records.size(), 20);
}

TEST(ShippedBattles, MutatedRecordsAreRefusedOrPlayToAnEnd) {
  const GameData& data = shippedData();
  FightBase fight(data);
  std::vector<FightReport> reports;
  for (int kind = 0; kind < 4; ++kind) {
    buildPvp(fight, kind, 4);
    // The first test short-circuits, so only the matching kind replaces the PvP enemy. Kind 0
    // keeps it.
    ASSERT_TRUE(kind != 1 || fight.createRewardBoss(EventId("70000"), 30, 5000));
    ASSERT_TRUE(kind != 2 || fight.createUnionBoss(data.QX_GUILDBOSS.front().id));
    ASSERT_TRUE(kind != 3 || fight.createUnionEnemy(data.ZUB_REGIONTRASH.front().id));
    fight.start();
    fight.playToEnd();
    reports.push_back(*fight.saveFight());
  }

  const std::string pieces[] = {"",  "0", "9",  "-",    "99999", "1e99", ".5",  "[",
                                "]", ",", "\"", "null", "[],",   "\\",   "\xff"};
  Random random(3);
  int accepted = 0;
  for (int i = 0; i < 2000; ++i) {
    FightReport report = random.pick(reports);
    // A reference into the copy, so the stored reports stay whole. Odd rounds change the sides and
    // even rounds the steps.
    std::string& text = i % 2 ? report.fightInfo : report.fightData;
    const size_t at = random.index(text.size());
    const size_t cut = random.index(3);
    // An empty piece with a cut of 0 leaves the text as it was, and a cut that runs past the end
    // is shortened by replace().
    text.replace(at, cut, random.pick(pieces));

    const log::Capture console;
    // One battle object serves all rounds, and an accepted record would leave it in replay mode.
    fight.replayMode = false;
    if (fight.loadRecord(report.fightInfo, report.fightData)) {
      ++accepted;
      fight.start();
      play(fight);
    }
    // A refusal may log its message, but not as an error.
    ASSERT_TRUE(console.errors().empty()) << console.text();
  }
  // Both bounds keep the test meaningful: enough records must get through to be played, and enough
  // must be refused.
  EXPECT_GT(accepted, 100);
  EXPECT_LT(accepted, 1900);
}

}  // namespace
}  // namespace dw::test
