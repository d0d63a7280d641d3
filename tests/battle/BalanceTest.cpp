// The shipped numbers against each other: battles that must be won can be, and growing matters.

#include <gtest/gtest.h>

#include "battle/FightBase.h"
#include "battle/TeamBuilder.h"
#include "properties/units/Growth.h"
#include "properties/world/Campaign.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

// This is also the divisor of the bounty win share and the factor in the duel's turn limits.
constexpr int kSeeds = 20;

/// Where a player who keeps up stands at the end of a stage.
struct Pace {
  int stage;
  int heroLevel;
  int leaderLevel;
  int quality;  ///< of the heroes and of their weapons
};

// The first row reads as stage 1, heroes of level 15, a leader of level 4 and quality 3.
constexpr Pace kPaces[] = {{1, 15, 4, 3},    {2, 30, 6, 3},    {4, 50, 8, 4},    {7, 70, 12, 4},
                           {12, 100, 17, 4}, {20, 150, 23, 4}, {30, 215, 28, 5}, {45, 290, 35, 5},
                           {60, 360, 41, 5}, {80, 460, 48, 5}};

class Balance : public testing::Test {
 protected:
  static LineUpLead leader(const TalentId& talent, int level, std::vector<LineUpTalent::Skill> skills) {
    return {LineUpTalent{.id = talent, .level = level, .skills = std::move(skills)}, true};
  }

  /// As many stars as the level needs; ranks and skills lag behind what it allows.
  LineUpHero grown(const HeroBase& hero, const Pace& pace) const {
    // Stars rise until their level cap reaches the hero's level. Ranks rise while the next step
    // needs no more than three quarters of it, in whole numbers: level 50 allows steps that need
    // up to 37.
    LineUpHero member{.heroId = hero.id, .heroLv = pace.heroLevel};
    while (heroLevelCap(data, member.star) < pace.heroLevel) ++member.star;
    while (rankStep(data, hero, member.rank + 1)->levelrequire <= pace.heroLevel * 3 / 4) ++member.rank;
    // Skills get half of their cap, rounded up: a cap of 7 gives level 4.
    for (const HeroSkill& skill : hero.skill) {
      member.skills.push_back({skill.skillid, (heroSkillCap(data, pace.heroLevel, skill.unlock) + 1) / 2});
    }
    const int itemPower = data.QX_DAGUAN.at(pace.stage).equipment_level;
    // Squads of stage 1 carry no weapon. Later ones get pace.quality - 1, so 3 at quality 4, and
    // the equipment level of the stage's row.
    if (pace.stage > 1) member.weapon = LineUpPiece{ItemId("10000"), 1, 10, pace.quality - 1, itemPower};
    return member;
  }

  /// A random draw from the heroes of the pace's quality and of the one below, with no engines.
  LineUp squad(const Pace& pace, Random& random) const {
    // The pool points into the loaded table, so drawing a hero copies nothing until grown() builds
    // the member.
    std::vector<const HeroBase*> pool;
    for (const HeroBase& hero : data.QX_M_HERO) {
      if (hero.quality == pace.quality || hero.quality == pace.quality - 1) pool.push_back(&hero);
    }
    // The leader's skills follow the same rule as those of the heroes, half of the cap rounded up.
    std::vector<LineUpTalent::Skill> skills;
    for (int row = 1; row <= kTalentSkillRows; ++row) {
      skills.push_back({row, 1, (talentSkillCap(data, pace.leaderLevel, row) + 1) / 2});
    }
    LineUp lineUp{{leader(data.QX_CHOOSE.at(random.between(1, 4)).id, pace.leaderLevel, skills)}};
    // The leader already stands in the line-up and counts towards the limit: a limit of 4 leaves
    // room for three heroes. The same hero can be drawn more than once.
    while (std::ssize(lineUp.heroes) < data.QX_DAGUAN.at(pace.stage).max_team_num) {
      lineUp.heroes.push_back(grown(*pool[random.between(0, pool.size() - 1)], pace));
    }
    return lineUp;
  }

  /// The share of the battles on a stage's main line that squads of a pace win.
  double winShare(const Pace& pace, int stage) {
    // The stage seeds the draw of the squads, so the same stage and pace lead to the same
    // line-ups.
    Random random(stage);
    int fought = 0, won = 0;
    for (const ChainEvent& link : data.QX_EVENT1.at(stage).event) {
      const EventInfo& event = data.QX_EVENT.at(link.eventid);
      // Links without enemies are no battles and must not enter the share.
      if (event.enemygroup.enemy.empty()) continue;
      // Each battle is tried with three new squads, and the count rises with the attempt, so ten
      // battles are measured over thirty fights.
      for (int attempt = 0; attempt < 3; ++attempt, ++fought) {
        fight.create_playerUsingTeam(squad(pace, random), "", std::nullopt);
        won += play(event.id, campaignBattleLevel(data, event, stage, link.order));
      }
    }
    // The factor 1.0 keeps the division from being done in integers, which would give 0 for all
    // but a full score.
    return 1.0 * won / fought;
  }

  // Expects the player's side to be built already. If the enemy cannot be created nothing is
  // played, and the battle counts as not won.
  bool play(const EventId& event, int level) { return fight.createEventEnemy(event, level) && playBuilt(); }

  // Both sides must stand before this call, since start() comes first and the battle then runs to
  // its end.
  bool playBuilt() {
    fight.start();
    fight.playToEnd();
    return fight.won();
  }

  // Declared before the battle, because members are initialised in this order and the battle is
  // constructed from the tables.
  const GameData& data = test::shippedData();
  FightBase fight{data};
};

// Four leaders replay the guided battle with fixed seeds. It must still be running after the fifth
// turn, and be won once the gauge has been filled.
TEST_F(Balance, TheScriptedFirstBattleOutlastsItsGuideAndIsWon) {
  LineUp leaders;
  for (const char* talent : {"1", "2", "3", "6"})
    leaders.heroes.push_back(leader(TalentId(talent), 5, {{1, 1, 2}}));
  for (int seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    fight.seed(seed);
    fight.create_playerTeam(leaders, {});
    ASSERT_TRUE(fight.createEventEnemy(EventId("70000"), 4));
    // The enemy's health is replaced between its creation and the start, full and current
    // together, so that it begins unhurt.
    fight.enemy_team.hp = fight.enemy_team.cur_hp = 5000;
    fight.start();
    // The guide turns skills on in the fourth turn, and fills the gauge after the fifth.
    const auto playThrough = [&](int turn) {
      while (fight.fighting() && fight.getTurn() <= turn) fight.getFinalDamage();
    };
    fight.AUTO_SKILL = false;
    playThrough(3);
    fight.AUTO_SKILL = true;
    playThrough(5);
    // If the enemy fell by now, the guide's last step would have no battle left to act on.
    ASSERT_TRUE(fight.fighting());
    fight.player_team.power += 200;
    // Play stops here once the twelfth turn is over, so the win has to come by then.
    playThrough(12);
    EXPECT_TRUE(fight.won());
  }
}

// The leader stands alone at level 1 with one skill of level 1, against the first two links of
// stage 1.
TEST_F(Balance, EveryStartingClassWinsAloneUntilTheFirstHeroJoins) {
  for (const StartingChoice& choice : data.QX_CHOOSE) {
    for (int seed = 1; seed <= kSeeds; ++seed) {
      for (const int order : {1, 2}) {
        const EventInfo& event = data.QX_EVENT.at(findChainEvent(data, 1, order)->eventid);
        fight.create_playerUsingTeam({{leader(choice.id, 1, {{1, 1, 1}})}}, "", std::nullopt);
        EXPECT_TRUE(play(event.id, campaignBattleLevel(data, event, 1, order))) << choice.id.str();
      }
    }
  }
}

TEST_F(Balance, ASquadThatKeepsUpWinsAndOneFarBehindLoses) {
  for (const Pace& pace : kPaces) {
    SCOPED_TRACE(pace.stage);
    EXPECT_GT(winShare(pace, pace.stage), 0.8);
    // The distant stage is half as far again plus 4, in whole numbers: 12 gives 22, and 1 gives 5.
    // Paces whose distant stage lies beyond the table skip the second check.
    if (const int farAhead = pace.stage * 3 / 2 + 4; farAhead <= data.QX_DAGUAN.count()) {
      EXPECT_LT(winShare(pace, farAhead), 0.3);
    }
  }
}

TEST_F(Balance, TheFirstRaidFloorsAreWonInTimeByASquadThatJustOpenedThem) {
  const RaidRow& raid = data.RAID.front();
  // The squad is measured one stage before the place that opens the raid, with heroes of level 50.
  const Pace pace{unlockPlace(data, raid.targetid)->stage - 1, 50, 8, 4};
  const auto winsInTime = [&](int floor) {
    Random random(floor);
    int fought = 0, won = 0;
    for (const RaidEvent& enemy : raid.event) {
      // An enemy that appears from a higher floor on gets no attempt, and so does not weigh on the
      // share.
      for (int attempt = 0; enemy.min_layer <= floor && attempt < 3; ++attempt, ++fought) {
        fight.create_playerUsingTeam(squad(pace, random), "", std::nullopt);
        // A point needs all three: the enemy could be created, the battle was won, and its
        // cost_time divided by 100 stays within the enemy's time_counter.
        won += fight.createRaidEnemy(enemy.eventid, findLayer(raid.raid_layer, floor)->level) &&
               playBuilt() && fight.cost_time / 100 <= enemy.time_counter;
      }
    }
    return 1.0 * won / fought;
  };
  EXPECT_GT(winsInTime(1), 0.9);
  EXPECT_GT(winsInTime(2), 0.9);
  // The upper limit guards the other direction: if a new squad could clear floor 8 as well,
  // growing would no longer matter.
  EXPECT_LT(winsInTime(8), 0.3);
}

TEST_F(Balance, TheFirstBountyLevelsAreWonByASquadThatJustOpenedThem) {
  for (const RewardTaskRow& bounty : data.REWARD_TASK) {
    SCOPED_TRACE(bounty.id);
    const Pace pace{unlockPlace(data, bounty.targetid)->stage - 1, 70, 12, 4};
    // The level seeds the squads. Of 20 attempts, more than 0.9 means at least 19 wins, and less
    // than 0.3 means at most 5.
    const auto wins = [&](int level) {
      Random random(level);
      int won = 0;
      for (int attempt = 0; attempt < kSeeds; ++attempt) {
        fight.create_playerUsingTeam(squad(pace, random), "", std::nullopt);
        won += fight.createRewardBoss(bounty.event.front().eventid,
                                      findLayer(bounty.reward_task_layer, level)->level) &&
               playBuilt();
      }
      return 1.0 * won / kSeeds;
    };
    EXPECT_GT(wins(1), 0.9);
    EXPECT_GT(wins(2), 0.9);
    EXPECT_LT(wins(10), 0.3);
  }
}

TEST_F(Balance, EvenSquadsSettleTheirDuelInTime) {
  for (const Pace& pace : kPaces) {
    Random random(pace.stage);
    int turns = 0;
    for (int duel = 0; duel < kSeeds; ++duel) {
      // Both squads come from the same pace and the same random sequence. The PvP state is added
      // after both sides exist and before the battle starts.
      fight.create_enemyTeam(squad(pace, random), {});
      fight.create_playerUsingTeam(squad(pace, random), "", std::nullopt, true);
      fight.addPVPDefState();
      fight.start();
      fight.playToEnd();
      turns += fight.getTurn();
    }
    // The limits apply to the sum of 20 duels: over 60 and under 360 turns, an average between 3
    // and 18. A single long duel does not fail the test.
    EXPECT_GT(turns, 3 * kSeeds) << pace.stage;
    EXPECT_LT(turns, 18 * kSeeds) << pace.stage;
  }
}

// The generator halves the amounts of attributes that the battle counts twice.
TEST_F(Balance, APassiveGivesWhatItsDescriptionSays) {
  // Builds a team of one hero with one passive at level 1, so nothing else contributes to the
  // attribute that is read.
  const auto with = [&](const char* hero, int slot) {
    const LineUpHero member{.heroId = HeroId(hero), .skills = {{SkillId::fromNumber(slot), 1}}};
    return createTeam(data, "", {{member}});
  };
  const auto says = [&](const char* skill) {
    return fillFormulaString(data.QX_M_SKILL.at(SkillId(skill)).des.english(), {.lv = 1});
  };
  EXPECT_EQ(says("202"), "Squad armor +$g8%$w.");
  // The reading names no slot, so it counts the passive's state twice, and that doubled amount has
  // to match the text.
  EXPECT_DOUBLE_EQ(with("2", 2).get(Attr::arm), data.QX_M_HERO.at(HeroId("2")).arm * 1.08);
  EXPECT_EQ(says("502"), "Squad Ice Damage +$g12%$w.");
  EXPECT_DOUBLE_EQ(with("5", 2).get(Attr::iceup), 12);
}

}  // namespace
}  // namespace dw
