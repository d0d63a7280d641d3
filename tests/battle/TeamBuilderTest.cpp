/*
 * Turns small hand-written table rows into line-ups and checks the combat teams that come out:
 * their attributes, their power and, above all, the order and level of their skills. Both fixtures
 * build on Arena. One gets a player's side straight from createTeam(), the other has a running
 * fight create monsters for events, bosses and regions. A team is read from the tables as it is
 * built, so each test writes its rows first, then builds, then looks at the result.
 */
#include "battle/TeamBuilder.h"

#include "core/Log.h"
#include "tests/battle/Arena.h"

namespace dw::test {
namespace {

using enum Attr;
using ::testing::ElementsAre;

class Building : public Arena {
 protected:
  Building() {
    for (const char* id : {"101", "102", "901", "902"}) skill(id, R"("skilltype":5)");
    // The three affix tables multiply. A weapon (type 1) gives ad 100 * 1 * 2 = 200 and ap 80 *
    // 0.5 * 2 = 80; a piece of type 11 gives arm 90 * 1 * 2 = 180.
    row("QX_RARE_COREAFFIX", R"({"rare":1,"increase":{"ad":100,"ap":80,"arm":90}})");
    row("QX_POSITION_COREAFFIX", R"({"type":1,"increase":{"ad":1,"ap":0.5}})");
    row("QX_POSITION_COREAFFIX", R"({"type":11,"increase":{"arm":1}})");
    row("QX_IPOWER_COREAFFIX", R"({"level":1,"core_affix_coefficient":2})");
  }

  // Writes the definition row as a side effect, so the id is known from this call on, worn or not.
  // A slotlevel of 7 later shows as level 7 of the piece's skill.
  LineUpPiece gear(const std::string& id, int type, const std::string& skillId = "", int slotlevel = 0) {
    row(type == 1 ? "QX_EQUIP" : "QX_ARMOR",
        fmt::format(
            R"({{"id":"{}","irare":1,"type":{},"list":[{{"order":1,"name":"","des":"","rare":1,"img":"",
                    "basezhanli":75,"skill":"{}"}}]}})",
            id, type, skillId));
    return {.equipId = ItemId(id), .type = type, .rare = 1, .slotlevel = slotlevel};
  }

  /// "skill:level@slot" for each skill of the side.
  std::vector<std::string> skillsOf(const LineUp& lineUp) {
    std::vector<std::string> skills;
    for (const SkillInstance& held : createTeam(data(), "", lineUp).allSkill) {
      skills.push_back(fmt::format("{}:{}@{}", held->id, held.lv, held.heroId));
    }
    return skills;
  }
};

TEST_F(Building, SumsHeroesAndTheLead) {
  EXPECT_EQ(lineUpPower(data(), {}), 180);
  EXPECT_EQ(createTeam(data(), "", {}).hp, 0);

  LineUpHero armed = heroWith();
  armed.weapon = gear("10001", 1);
  LineUpTalent talent{.id = TalentId("1"), .level = 20};
  talent.equip[1] = gear("15001", 11);
  talent.equip[2] = LineUpPiece{.equipId = ItemId("15000"), .type = 11, .rare = 1};
  // Hero 404 yields no member, so the armed hero stands in slot 1 and the lead in slot 2.
  const LineUp lineUp{{LineUpHero{HeroId("404")}, armed, LineUpLead{talent}}};

  CombatTeam team = createTeam(data(), "", lineUp);
  ASSERT_EQ(team.count(), 2);
  EXPECT_EQ(team.averageLv, 30);
  EXPECT_EQ(team.get(ad, {.slot = 1}), 1200);
  EXPECT_EQ(team.get(ap, {.slot = 1}), 580);
  EXPECT_EQ(team.get(ad, {.slot = 2}), 40);
  EXPECT_EQ(team.get(arm), 180) << "only the piece without a definition counts";
  // The first 180 is what an empty line-up is already worth.
  EXPECT_EQ(lineUpPower(data(), lineUp), 180 + 100300 + 2 * 180);

  team.base[vit] = 250;
  team.base[maxhp] = 25;
  team.reset_hp();
  EXPECT_EQ(team.hp, 188063);
}

// The weapon's 301 comes at level 7 and passes that level to 302, unlocked at 7; 303 would need 8.
// 302 names 301 and itself, both held by then, so the chain ends instead of circling. Gear and
// extra skills of the whole side precede the own ones: the lead's 902 in slot 1 follows 303 in
// slot 2.
TEST_F(Building, AddsGearAndFettersBeforeTheHeroesOwnSkills) {
  skill("301", R"("special":"4","skill":[{"sk_add":"302","sk_unlock":7},{"sk_add":"303","sk_unlock":8}])");
  skill("302", R"("skill":[{"sk_add":"301","sk_unlock":1},{"sk_add":"302","sk_unlock":1}])");
  skill("303", R"("skilltype":0)");
  LineUpHero hero = heroWith({"303", ""});
  hero.weapon = gear("10001", 1, "301", 7);
  // SkillId 1 is found as 101, 102 is taken as it stands and 6 yields nothing. The list comes out
  // back to front.
  hero.skills = {{SkillId("6"), 9}, {SkillId("1"), 3}, {SkillId("102"), 2}};
  const LineUpLead lead{LineUpTalent{.id = TalentId("1"), .skills = {{1, 2, 4}}}};
  EXPECT_THAT(skillsOf({{lead, hero}}),
              ElementsAre("301:7@2", "302:7@2", "303:1@2", "902:4@1", "102:2@2", "101:3@2"));
}

TEST_F(Building, AnUnlockWithoutARowIsReportedAndTheChainGoesOn) {
  skill("304", R"("skill":[{"sk_add":"399","sk_unlock":1},{"sk_add":"303","sk_unlock":1}])");
  skill("303", R"("skilltype":0)");
  const log::Capture console;
  EXPECT_THAT(skillsOf({{heroWith({"304"})}}), ElementsAre("304:1@1", "303:1@1"));
  EXPECT_TRUE(console.contains("Error1 skill id 399"));
}

TEST_F(Building, SuitsActAtTheirLevelOnlyForTheOwnLead) {
  for (const char* id : {"311", "312"}) skill(id, R"("skilltype":0)");
  row("QX_SUIT", R"({"id":"1","name":"","des":"","rare":5,"equips":[{"equipid":"16001"},{"equipid":"16002"}],
      "effect":[{"count":2,"skill":"311","skilllevel":4},{"count":3,"skill":"312"}]})");
  LineUpTalent talent{.id = TalentId("1")};
  talent.equip[1] = gear("16001", 11);
  // Defined before the first check but worn only after it: the suit has to count worn pieces, and
  // one of two earns nothing.
  const LineUpPiece second = gear("16002", 11);
  EXPECT_THAT(skillsOf({{LineUpLead{talent, true}}}), ElementsAre());
  talent.equip[2] = second;
  EXPECT_THAT(skillsOf({{LineUpLead{talent, true}}}), ElementsAre("311:4@1"));
  EXPECT_THAT(skillsOf({{LineUpLead{talent, false}}}), ElementsAre("311:1@1"));
}

// Ids are ordered as text, where "10" precedes "2". Suit 10 with skill 312 therefore leads,
// although suit 2 has a piece in the first slot.
TEST_F(Building, SuitsActInTheOrderOfTheirIdsWhereverTheirPiecesAre) {
  for (const char* id : {"311", "312"}) skill(id, R"("skilltype":0)");
  row("QX_SUIT", R"({"id":"2","name":"","des":"","rare":5,"equips":[{"equipid":"16001"},{"equipid":"16003"}],
      "effect":[{"count":2,"skill":"311"}]})");
  row("QX_SUIT", R"({"id":"10","name":"","des":"","rare":5,"equips":[{"equipid":"16002"},{"equipid":"16004"}],
      "effect":[{"count":2,"skill":"312"}]})");
  LineUpTalent talent{.id = TalentId("1")};
  talent.equip[1] = gear("16001", 11);
  talent.equip[2] = gear("16002", 11);
  talent.equip[3] = gear("16003", 11);
  talent.equip[4] = gear("16004", 11);
  EXPECT_THAT(skillsOf({{LineUpLead{talent}}}), ElementsAre("312:1@1", "311:1@1"));
}

// The first hero's weapon carries one buff per case. Target 1 reaches both heroes, target 2 the
// wearer alone. "102,2" lifts 102 from 1 to 3, "0,1,4" lifts 101 from 1 to 5 and leaves 102 as it
// is, "3,0,4" matches neither hero.
TEST_F(Building, GearRaisesSkillLevels) {
  const struct {
    const char* attr;
    const char* tuple;
    int target;
    std::vector<std::string> skills;
  } cases[] = {
      {"sk_level", "102,2", 1, {"102:3@1", "101:1@1", "102:3@2", "101:1@2"}},
      {"sk_level", "102,2", 2, {"102:3@1", "101:1@1", "102:1@2", "101:1@2"}},
      {"sk_levelprofession", "7,0,1", 1, {"102:2@1", "101:2@1", "102:2@2", "101:2@2"}},
      {"sk_levelprofession", "0,1,4", 1, {"102:1@1", "101:5@1", "102:1@2", "101:5@2"}},
      {"sk_levelprofession", "3,0,4", 1, {"102:1@1", "101:1@1", "102:1@2", "101:1@2"}},
      {"sk_levelrole", "2", 1, {"102:1@1", "101:1@1", "102:1@2", "101:1@2", "901:2@3"}},
      {"sk_levelpos", "1,3", 1, {"102:1@1", "101:1@1", "102:1@2", "101:1@2", "901:3@3"}},
      {"sk_levelpos", "2,3", 1, {"102:1@1", "101:1@1", "102:1@2", "101:1@2"}},
  };
  LineUpHero plain = heroWith();
  plain.skills = {{SkillId("1"), 1}, {SkillId("2"), 1}};
  // A lead skill at level 0 is not held until something raises it: "1,3" takes 901 from 0 to 3,
  // while "2,3" misses it and 901 stays out.
  const LineUpLead unschooled{LineUpTalent{.id = TalentId("1"), .skills = {{1, 1, 0}}}, true};
  for (int number = 400; const auto& c : cases) {
    // A fresh id per case, from 401 on, keeps its buff, skill and weapon rows apart from those of
    // earlier cases.
    const std::string id = std::to_string(++number);
    buff(id, c.attr, c.tuple);
    skill(id, fmt::format(R"("skillup":[{{"statetarget":{},"addstate":"{}"}}])", c.target, id));
    LineUpHero wearer = plain;
    wearer.weapon = gear(id, 1, id);
    const std::vector<std::string> skills = skillsOf({{wearer, plain, unschooled}});
    // The first entry is the weapon's own skill, which precedes the rest, so the comparison starts
    // after it.
    EXPECT_EQ(std::vector(skills.begin() + 1, skills.end()), c.skills) << c.attr << " " << c.tuple;
  }
}

// Percentages compound: 1000 doubles once to 2000 on the sheet and three times to 8000 in battle.
// "10*lv" at level 1 adds 10 three times, hence team_ap 30. Without a num, lucky counts 1: one of
// its three rounds falls to the player, two reach the enemy.
TEST_F(Building, PropertiesApplyOnceOnASheetAndThreeTimesInBattle) {
  skill("320", R"("properties":[{"statetarget":2,"statename":"ad_per","num":"100"},
      {"statetarget":1,"statename":"ap","num":"10*lv"},{"statetarget":0,"statename":"lucky"}])");
  const LineUp lineUp{{heroWith(), heroWith({"320"})}};
  EXPECT_EQ(createTeam(data(), "", lineUp).get(ad, {.slot = 2}), 2000);
  start(lineUp);
  EXPECT_EQ(player().get(ad, {.slot = 1}), 1000);
  EXPECT_EQ(player().get(ad, {.slot = 2}), 8000);
  EXPECT_EQ(player().get(team_ap), 30);
  EXPECT_EQ(player().get(lucky), 1) << "the build has no opponent yet";
  EXPECT_EQ(enemy().get(lucky), 2);
}

class Monsters : public Arena {
 protected:
  Monsters() {
    for (const int lv : {1, 2}) {
      row("QX_LVATTRIBUTE",
          fmt::format(R"({{"lv":{},"health":{},"team_ad":10,"team_ap":0,"arm":0,"mr":0,"str":0,
          "inte":0,"vit":0,"spi":0,"atkspeed":0,"resourcespeed":0,"lucky":0}})",
                      lv, lv * 1000));
    }
    skill("701", R"("skilltype":5)");
    skill("702", R"("skilltype":5)");
    row("QX_ENEMY", R"({"enemyid":"1001","skeleton_model":"m","ad":5,"skill":[
        {"skillid":"701","skillcondition":5,"skilllvUP":"1+lv/10"},{"skillid":"702","skillcondition":0,"skilllvUP":"lv/10"}]})");
    row("QX_EVENT", R"({"id":"7","name":["群","群"],"des":"","enemygroup":{"hpbar":5,
        "enemy":[{"enemyid":"1001"},{"enemyid":"1001","count":2,"enemylv":16}]}})");
    row("QX_GUILDBOSS", R"({"id":"1","name":"","des":"","handbook":1,"type":1,"targetid":"","targetcount":0,
        "refreshtime":1,"lasttime":1,"count":1,"lv":1,"enemygroup":{"hpbar":0,"enemy":[{"enemyid":"1001"}]}})");
    row("QX_PVPLEVEL", R"({"enemylv":1,"level":14})");
  }

  const EventId event{"7"};
};

TEST_F(Monsters, TakeSkillsAndAttributesByLevel) {
  start();
  ASSERT_TRUE(fight->createEventEnemy(event, 4));
  EXPECT_EQ(enemy()._name, "群");
  EXPECT_EQ(enemy().count(), 3);
  EXPECT_EQ(enemy().averageLv, 4);
  EXPECT_EQ(fight->get_enemyRealHp(), 2000) << "the last row of attributes, and one bar";
  std::vector<std::array<int, 3>> skills;
  for (const SkillInstance& held : enemy().allSkill) skills.push_back({held.heroId, held.number, held.lv});
  // At level 16 the formulas give 1 + 1.6 = 2.6, rounded to 3, and 1.6, rounded to 2. The first
  // monster, at level 4, is below the 5 that 701 asks for, and its 0.4 for 702 rounds to 0, so it
  // holds no skill.
  EXPECT_EQ(skills, (decltype(skills){{2, 701, 3}, {2, 702, 2}, {3, 701, 3}, {3, 702, 2}}));

  ASSERT_TRUE(fight->createPVPEnemy(event, 1));
  EXPECT_EQ(enemy().averageLv, 14);
  ASSERT_TRUE(fight->createPVPEnemy(event, 999));
  EXPECT_EQ(enemy().averageLv, 1);
  ASSERT_TRUE(fight->createRaidEnemy(event, -3));
  // Level -3 falls back on the first row of attributes: 1000 health times five bars.
  EXPECT_EQ(fight->get_enemyRealHp(), 5000);
  EXPECT_TRUE(enemy().isPVPBoss);
}

TEST_F(Monsters, BossesKeepTheirWoundsThroughTheStart) {
  start();
  // Shares are ten-thousandths of five bars of 1000. 5000 leaves 2500 points: three bars, the
  // current one at 500. 4000 leaves 2000, exactly two bars, so the current one is full. The checks
  // follow start() because that must not heal the boss.
  for (const auto& [share, bars, current] :
       {std::tuple{10000, 5, 1000}, {5000, 3, 500}, {4000, 2, 1000}, {-1, 0, 1000}}) {
    ASSERT_TRUE(fight->createRewardBoss(event, 1, share));
    fight->start();
    EXPECT_EQ(enemy().hp_num, bars);
    EXPECT_EQ(enemy().cur_hp, current);
  }
  ASSERT_TRUE(fight->createUnionBoss("1"));
  enemy().descreaseHp(5e6, false);
  EXPECT_FALSE(enemy().isDead());
  EXPECT_EQ(enemy().hp_total_num, 999);
}

TEST_F(Monsters, ARegionMonstersHitPointsComeFromItsPower) {
  row("ZUB_REGIONTRASH",
      R"({"id":"1101","name":"","des":"","img":"1","boss":1,"SKILL1":{"skillid":"701","skilllevel":2}})");
  row("ZUB_REGIONENEMY",
      R"({"level":1,"zhanli":1030,"ad":145,"ap":145,"arm":0,"mr":0,"adi":0,"api":0,"rating":100,
      "speed":0,"steal":0})");
  start();
  ASSERT_TRUE(fight->createUnionEnemy("1101", 1, 7, 3));
  EXPECT_EQ(enemy().hp, 22780);  // 6000 to the power of 0.809, times 20
  EXPECT_TRUE(enemy().unlimited);
  fight->start();
  EXPECT_THAT(playTurn(), ::testing::Contains("enemy 1 @120")) << "no normal attack means the plain one";
  fight->playToEnd();
  EXPECT_EQ(fight->turn, 8);
}

TEST_F(Monsters, AnUnknownIdRefusesTheBattle) {
  start();
  // Opened after start(), so that just the three refusals are counted. A refused call leaves the
  // enemy from start() standing.
  const log::Capture console;
  EXPECT_FALSE(fight->createEventEnemy(EventId("8")));
  EXPECT_FALSE(fight->createUnionBoss("2"));
  EXPECT_FALSE(fight->createUnionEnemy("1101"));
  EXPECT_EQ(console.errors().size(), 3);
  EXPECT_EQ(enemy()._name, "Bob");
}

TEST_F(Monsters, NothingOfOneBattleReachesTheNext) {
  skill("330", R"("properties":[{"statetarget":0,"statename":"eva","num":"50"}])");
  buff("331", "maxhp", "b.arm");
  skill("331", applies("331", StateTarget::OwnSide));
  row("QX_ENEMY",
      R"({"enemyid":"1002","skeleton_model":"m","skill":[{"skillid":"331","skillcondition":0,"skilllvUP":"1"}]})");
  row("QX_EVENT", R"({"id":"8","name":"","des":"","enemygroup":{"enemy":[{"enemyid":"1002"}]}})");
  start({{heroWith({"330"})}});
  fight->create_enemyTeam({{heroWith()}}, {"Bob", 42});
  fight->start();
  EXPECT_EQ(fight->saveFight()->id, 42);
  // The next monster's maxhp buff is worked out from b.arm, so an arm value left over from this
  // battle would show in its 1000 hit points.
  player().base[arm] = 100;

  ASSERT_TRUE(fight->createEventEnemy(EventId("8")));
  EXPECT_EQ(enemy().get(eva), 0);
  EXPECT_EQ(enemy().hp, 1000);
  EXPECT_FALSE(fight->saveFight()->id);
}

}  // namespace
}  // namespace dw::test
