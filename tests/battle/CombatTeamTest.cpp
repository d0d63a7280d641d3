/*
 * Checks how a side gathers states, how these change its attributes, and how damage runs through
 * its health. States and HitPoints are two names for the same fixture and merely group the tests.
 * Tests that need rows add them before start(), apply states with give(), and then look at get(),
 * read() or allState. Most expected numbers rest on one rule: a reading without a slot counts the
 * stack of the whole side twice, a reading for a hero counts it once and adds the hero's own.
 */
#include "core/Log.h"
#include "tests/battle/Arena.h"

namespace dw::test {
namespace {

using enum Attr;
using States = Arena;
using HitPoints = Arena;

// The shared stack is worth 2 * 5 = 10. The whole side reads it twice, hero 1 once, and hero 3
// adds the 5 of his own stack. That stack is missing from the reading of the whole side.
TEST_F(States, TheWholeSideCountsTwiceWithoutAHero) {
  buff("200", "adi", "5");
  start();
  give(player(), "200", {.layers = 2});
  give(player(), "200", {.holder = 3});
  EXPECT_EQ(player().get(adi), 20);
  EXPECT_EQ(player().get(adi, {.slot = 1}), 10);
  EXPECT_EQ(player().get(adi, {.slot = 3}), 15);
}

TEST_F(States, LowerLimitsComeBeforePercentages) {
  buff("200", "arm", "-50");
  buff("201", "heal", "-150");
  buff("202", "ad_per", "10");
  buff("203", "ad", "200");
  start();
  player().base[arm] = 20;
  for (const char* id : {"200", "201", "202", "203"}) give(player(), id);
  // The sum is 20 - 2 * 50 = -80, which is raised to 0; the healing bonus of -300 stops at -100
  // instead.
  EXPECT_EQ(player().get(arm), 0);
  EXPECT_EQ(player().get(heal), -100);
  EXPECT_EQ(player().get(ad, {.slot = 1}), 1320);
  // Without a hero there is no attack to start from: 2 * 200 = 400, raised by 2 * 10 percent. Hero
  // 1 above has (1000 + 200) * 1.1.
  EXPECT_EQ(player().get(ad), 480);
}

// The state's 10 percent counts twice, so 200 becomes 240. The side's own 40 is added to that 20
// and not multiplied with it: 60 percent gives 320.
TEST_F(States, TheSidesOwnPercentageAddsToThatOfTheStates) {
  buff("200", "arm_per", "10");
  start();
  player().base[arm] = 200;
  give(player(), "200");
  EXPECT_EQ(player().get(arm), 240);
  player().base[arm_per] = 40;
  EXPECT_EQ(player().get(arm), 320);
}

TEST_F(States, APiecesPercentageScalesTheSideButNoHerosOwnAttribute) {
  buff("200", "arm_per", "10");
  start();
  const double heroAd = player().get(ad, {.slot = 1});
  player().base[arm] = 200;
  player().equips[arm] = 100;
  player().equips[arm_per] = 50;
  player().equips[ad_per] = 50;
  // The piece's flat amount joins before the percentage: (200 + 100) * 1.5.
  EXPECT_EQ(player().get(arm), 450);
  EXPECT_EQ(player().get(ad, {.slot = 1}), heroAd);
  // Pieces, then states (twice for the whole side), then the side's own.
  give(player(), "200");
  player().base[arm_per] = 40;
  // All percentages add up: 50 + 2 * 10 + 40 = 110, and 300 * 2.1 = 630.
  EXPECT_EQ(player().get(arm), 630);
}

TEST_F(States, FiltersChooseTheSkillsThatProfit) {
  buff("200", "skilldama", "1", "101");
  buff("201", "skilldama", "10", "1");
  start();
  give(player(), "200");
  give(player(), "201");
  // The filter 101 asks for that skill, while the filter 1 answers to the query whose third member
  // is true.
  EXPECT_EQ(player().get(skilldama, {1, 101, false}), 1);
  EXPECT_EQ(player().get(skilldama, {1, 102, true}), 10);
  // A reading that names no skill passes neither filter.
  EXPECT_EQ(player().get(skilldama), 0);
}

// read() draws the chance, and a hero's reading counts the shared stack once: 30 percent of 2000
// is 600. The standard deviation is about 20, so a margin of 70 seldom fails by chance.
TEST_F(States, ALineWithAChanceIsDrawnAtEachReading) {
  state("200", R"("last":-1,"state":[{"stateid":"45","statename":"rageup","para1":"1","para2":"30"}])");
  start();
  give(player(), "200");
  double counted = 0;
  for (int i = 0; i < 2000; ++i) counted += player().read(rageup, {.slot = 1});
  EXPECT_NEAR(counted, 600, 70);
}

// Two separate draws at one half give 0, 1 and 2 in a ratio of 1 : 2 : 1. A single draw that is
// doubled afterwards could not produce a 1.
TEST_F(States, TheWholeSideDrawsAgainForItsSecondCount) {
  state("200", R"("last":-1,"state":[{"stateid":"45","statename":"rageup","para1":"1","para2":"50"}])");
  start();
  give(player(), "200");
  std::map<double, int> readings;
  for (int i = 0; i < 2000; ++i) ++readings[player().read(rageup)];
  EXPECT_NEAR(readings[0], 500, 80);
  EXPECT_NEAR(readings[1], 1000, 90);
  EXPECT_NEAR(readings[2], 500, 80);
}

TEST_F(States, LayersCapAndDurationsRunOut) {
  state("21", R"("count":5,"last":1)");
  state("200", R"("count":10,"last":4)");
  start();
  // The sixth application can neither add a layer nor lengthen a duration that is still full, so
  // it reports false. After a turn the same call succeeds.
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(give(player(), "21"), i <= 5);
  give(player(), "200", {.layers = 20});
  EXPECT_EQ(player().allState.layers(200), 20) << "a first application ignores the cap";
  // Applying it again enforces the cap, which lowers the 20 layers to 10 instead of adding one.
  give(player(), "200");
  EXPECT_EQ(player().allState.layers(200), 10);

  player().update_state();
  EXPECT_TRUE(give(player(), "21")) << "the duration is renewed";
  player().update_state();
  EXPECT_EQ(player().allState.layers(21), 5);
  EXPECT_EQ(player().allState.layers(200), 10);
  // The renewed stack outlives one update and goes at the second.
  player().update_state();
  EXPECT_FALSE(player().allState.stack(21));
  EXPECT_FALSE(player().allState.stack(200));
}

// Removing the middle one of three states must not disturb how the others are found, and after
// clear() a state has to start afresh with just the layers given.
TEST_F(States, AStateThatWentComesBackAndTheOthersStayWhereTheyAre) {
  buff("200", "adi", "5");
  buff("201", "arm", "10");
  buff("202", "mr", "3");
  start();
  for (const char* id : {"200", "201", "202"}) give(player(), id);
  player().allState.remove(201);
  EXPECT_EQ(player().get(arm), 0);
  EXPECT_EQ(player().get(adi), 10);
  EXPECT_EQ(player().allState.layers(202), 1);
  EXPECT_TRUE(give(player(), "201"));
  EXPECT_EQ(player().get(arm), 20);

  player().allState.clear();
  EXPECT_FALSE(player().allState.find(200));
  EXPECT_EQ(player().get(mr), 0);
  EXPECT_TRUE(give(player(), "202", {.layers = 2}));
  EXPECT_EQ(player().allState.layers(202), 2);
  EXPECT_FALSE(player().allState.find(201));
}

TEST_F(States, TurnsRunOutTheTimedStatesThatStayAfterAnotherWent) {
  state("200", R"("last":1)");
  state("201", R"("last":1)");
  state("202", R"("last":-1)");
  start();
  for (const char* id : {"200", "201", "202"}) give(player(), id);
  // The timed state behind the removed one must still be reached when durations run down, and the
  // permanent one must not be taken for it.
  player().allState.remove(200);
  player().update_state();
  player().update_state();
  EXPECT_FALSE(player().allState.stack(201));
  EXPECT_TRUE(player().allState.stack(202));
  EXPECT_TRUE(give(player(), "200"));
  player().update_state();
  EXPECT_TRUE(player().allState.stack(200)) << "a stack that reached 0 stays for one more turn";
  player().update_state();
  EXPECT_FALSE(player().allState.stack(200));
  EXPECT_TRUE(player().allState.stack(202));
}

// Each change has to show in the next reading, so a total that was kept must be dropped when
// layers, levels or states come and go.
TEST_F(States, AReadingOfTheWholeSideFollowsEveryChangeOfItsStates) {
  buff("200", "adi", "5");
  state("201", R"("count":0,"last":1,"state":[{"stateid":"1","statename":"adi","para1":"1","para2":""}])");
  buff("202", "adi", "100", "101");
  start();
  give(player(), "200");
  EXPECT_EQ(player().get(adi), 10);
  give(player(), "201", {.layers = 2});
  // Two layers worth 1 each count twice and add 4; the layer of level 2 then adds another 2.
  EXPECT_EQ(player().get(adi), 14);
  give(player(), "201", {.level = 2});
  EXPECT_EQ(player().get(adi), 16);
  player().update_state();
  player().update_state();
  EXPECT_EQ(player().get(adi), 10) << "a stack that ran out";
  give(player(), "202");
  // The filtered line joins for its skill, 2 * (5 + 100), and must not leak into the plain reading
  // that follows.
  EXPECT_EQ(player().get(adi, {.skill = 101}), 210);
  EXPECT_EQ(player().get(adi), 10);
  player().allState.remove(200);
  EXPECT_EQ(player().get(adi), 0);
}

// In the formula a is the side that applies the state and b the one that receives it. Level 1 is
// worked out once, 1000 + 7, and its second layer keeps that value although the hero's attack has
// since dropped to 10. Level 3 is new and gets 3 * 10 + 7 = 37.
TEST_F(States, EachLevelKeepsTheValuesOfItsFirstApplication) {
  buff("200", "adi", "lv*a.ad+b.team_ad");
  start();
  enemy().base[team_ad] = 7;
  const auto add = [&](int level) {
    give(enemy(), "200", {.level = level, .add_to_self = false, .use_skill_hero = 1});
  };
  add(1);
  player().hero(1)->ad = 10;
  add(1);
  add(3);
  EXPECT_EQ(enemy().get(adi, {.slot = 1}), 2 * 1007 + 37);
}

TEST_F(States, EveryLevelKeepsItsValuesWhileTheSideGathersMany) {
  state("200", R"("last":-1,"state":[{"stateid":"1","statename":"adi","para1":"lv"},)"
               R"({"stateid":"1","statename":"mr","para1":"2*lv"}])");
  buff("201", "arm", "lv");
  start();
  // Far more levels than a side first has room for, while another state keeps going and coming back.
  double held = 0, comeBack = 0;
  for (int level = 1; level <= 600; ++level) {
    give(player(), "200", {.level = level});
    held += level;
    // The removal comes before the new application, so the level that triggers it opens the new
    // sum. The last one is at 595, which leaves 595 to 600, together 3585.
    if (level % 7 == 0) {
      player().allState.remove(201);
      comeBack = 0;
    }
    give(player(), "201", {.level = level});
    comeBack += level;
  }
  EXPECT_EQ(player().get(adi), 2 * held);
  EXPECT_EQ(player().get(mr), 4 * held);
  EXPECT_EQ(player().get(arm), 2 * comeBack);
}

// The formula takes the full health of the target, not the current 5000: 0.125 percent of 100000
// is 125. The applier's dotup of 100 doubles it and 500 intelligence adds half, which makes 375.
// Two layers, counted twice, take 1500, and the healing returns 100.
TEST_F(States, DamageOverTimeIsScaledByWhoeverAppliedIt) {
  buff("2", "turn_damage", "0.125/100*b.hp");
  buff("200", "turn_heal", "50");
  start();
  player().base[dotup] = 100;
  player().base[inte] = 500;
  enemy().cur_hp = 5000;
  give(enemy(), "2", {.layers = 2, .add_to_self = false});
  give(enemy(), "200");
  enemy().update_state();
  EXPECT_EQ(enemy().cur_hp, 5000 + 2 * 50 - 2 * 2 * 375);
}

// The bonus of 4 is multiplied by the layers of state 2 on the opposing side: nothing at first,
// then 4 * 3 = 12.
TEST_F(States, SpecialStatesReadTheirRows) {
  state("2", R"("last":-1)");
  state("200", R"("last":-1,"special":"40119","state":[{"stateid":"2","statename":"damaup","para1":"4"}])");
  state("201", R"("last":-1,"special":"41044")");
  row("QX_SPECIALSTATE", R"({"id":"40119","function1":"2"})");
  row("QX_SPECIALSTATE", R"({"id":"41044","function1":"25"})");
  start();
  give(player(), "200");
  EXPECT_EQ(player().get(damaup, {.slot = 1}), 0);
  give(enemy(), "2", {.layers = 3});
  EXPECT_EQ(player().get(damaup, {.slot = 1}), 12);

  give(player(), "201", {.layers = 2});
  fight->getFinalDamage();
  EXPECT_EQ(player().energy.value, 30);
}

TEST_F(States, AnUnknownStateIsReported) {
  start();
  // The capture begins after the start, so it holds just what the application reports.
  const log::Capture console;
  EXPECT_FALSE(give(player(), "777"));
  EXPECT_TRUE(console.contains("state error, STATE 777 no found"));
}

// A hero's weight is 1 plus his layers. Hero 4 is down and drops out, so the weights 1, 3 and 1
// share 5000 draws as 1000, 3000 and 1000. When no hero has the wanted state the result is null.
TEST_F(States, LayersWeighTheChoiceOfAHero) {
  state("82", R"("last":-1)");
  start({{heroWith(), heroWith(), heroWith(), heroWith()}});
  give(player(), "82", {.layers = 2, .holder = 2});
  player().hero(4)->state = HeroState::Down;
  std::map<int, int> drawn;
  for (int i = 0; i < 5000; ++i) ++drawn[player().getRandomHero({HeroState::Normal}, 82)->heroIndex];
  EXPECT_NEAR(drawn[1], 1000, 100);
  EXPECT_NEAR(drawn[2], 3000, 120);
  EXPECT_EQ(drawn[4], 0);
  EXPECT_FALSE(player().getRandomHero({HeroState::Boss}, 82));
}

TEST_F(States, ATargetIsDrawnAmongHeroesInEveryState) {
  state("82", R"("last":-1)");
  start({{heroWith(), heroWith(), heroWith(), heroWith()}});
  player().hero(4)->state = HeroState::Down;
  std::map<int, int> drawn;
  for (int i = 0; i < 4000; ++i) ++drawn[player().getRandomHero(kEveryHeroState, 82)->heroIndex];
  EXPECT_NEAR(drawn[4], 1000, 100);

  // Now the weights are 1, 1, 1 and 3, so the fallen hero takes half of the 6000 draws.
  give(player(), "82", {.layers = 2, .holder = 4});
  drawn.clear();
  for (int i = 0; i < 6000; ++i) ++drawn[player().getRandomHero(kEveryHeroState, 82)->heroIndex];
  EXPECT_NEAR(drawn[1], 1000, 100);
  EXPECT_NEAR(drawn[4], 3000, 120);
}

// Health that reaches 0 moves on to the next bar: 200 - 1500 = -1300 uses up two bars and ends at
// 700. Exactly 0 also opens a new bar, while the last bar keeps its negative rest. An unlimited
// enemy goes from bar 1 to 998 of 999. With a full health of 0 no bar can be refilled, so none is
// spent.
TEST_F(HitPoints, DamageRunsThroughTheBars) {
  const struct {
    double hp;
    int bars, allBars;
    bool unlimited;
    double current, damage;
    int barsAfter;
    double currentAfter;
  } cases[] = {{1000, 3, 3, false, 200, 1500, 1, 700},
               {1000, 2, 3, false, 200, 200, 1, 1000},
               {1000, 1, 3, false, 200, 300, 1, -100},
               {1000, 1, 999, true, 100, 300, 998, 800},
               {0, 5, 999, true, 0, 300, 5, -300}};
  for (const auto& c : cases) {
    start();
    enemy().hp = c.hp;
    enemy().hp_num = c.bars;
    enemy().hp_total_num = c.allBars;
    enemy().unlimited = c.unlimited;
    enemy().cur_hp = c.current;
    enemy().descreaseHp(c.damage, false);
    EXPECT_EQ(enemy().hp_num, c.barsAfter);
    EXPECT_EQ(enemy().cur_hp, c.currentAfter);
  }
  // Still the enemy of the last row, whose full health is 0: the percentage has to be 0 rather
  // than the result of a division by it.
  EXPECT_EQ(enemy().getHpPercent(), 0);
  EXPECT_EQ(enemy().getHpType(), 5);
  enemy().hp_num = 1;
  EXPECT_EQ(enemy().getHpNextType(), 5);
}

TEST_F(HitPoints, PvpDoublesDamageAndAWardStopsAllButCriticals) {
  state("100010", R"("last":-1)");
  start();
  enemy().ispvp = true;
  EXPECT_EQ(enemy().descreaseHp(1000, false), 2000);
  enemy().base[pvpjs_per] = 90;
  // A pvpjs_per of 90 leaves 300 of the doubled 2000, not 200.
  EXPECT_EQ(enemy().descreaseHp(1000, false), 300);
  // A hit that lands takes at least 1, even when the reduction leaves less.
  EXPECT_EQ(enemy().descreaseHp(1, false), 1);
  give(enemy(), "100010");
  EXPECT_EQ(enemy().descreaseHp(1000, false), 0);
  EXPECT_EQ(enemy().descreaseHp(1000, true), 300);
  // The hits add up to 2000 + 300 + 1 + 300; the one the ward stopped adds nothing.
  EXPECT_EQ(enemy().getDamageHp(), 2601);
  enemy().healHp(1e6);
  // Healing ends at full health, which also brings the counted damage back to 0.
  EXPECT_EQ(enemy().cur_hp, 100000);
  EXPECT_EQ(enemy().getDamageHp(), 0);
}

}  // namespace
}  // namespace dw::test
