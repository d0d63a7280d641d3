/*
 * Follows single attacks through the damage calculation and checks the number, the health of both
 * sides and the states that are spent or set off. The fixture supplies skills that mostly come to
 * 1000, so an expected value shows its multipliers directly. A test starts a battle, sets base
 * attributes or gives states, and calls use(), which acts outside the turn order. Attributes are
 * set after start(), since each start brings new sides.
 */
#include "tests/battle/Arena.h"

namespace dw::test {
namespace {

using enum Attr;
using Attributes = std::vector<std::pair<Attr, double>>;

class Damage : public Arena {
 protected:
  // Skill 11 also comes to 1000, from 2 * 500 ether. The constant amounts of the others do not
  // depend on the hero.
  Damage() {
    skill("10", R"("skilltype":5,"damage_function":"a.ad")");
    skill("11", R"("skilltype":5,"damage_type":1,"damage_function":"2*a.ap")");
    skill("12", R"("skilltype":5,"damage_type":2,"damage_function":"1000")");
    skill("13", R"("skilltype":5,"damage_type":3,"damage_function":"1000")");
    skill("14", R"("skilltype":2,"damage_function":"1000")");
    skill("15", R"("skilltype":11,"damage_function":"1000")");
    // Skills 21, 22 and 23 are of fire, ice and light, in this order.
    for (const int element : {1, 2, 3}) {
      skill(fmt::format("2{}", element),
            fmt::format(R"("skilltype":5,"element":{},"damage_function":"1000")", element));
    }
  }

  // The id serves both as the state and as its special number. The functions are pasted in as JSON
  // members, so they need their own quotes.
  void specialState(const std::string& id, const std::string& functions) {
    state(id, fmt::format(R"("last":-1,"special":"{}")", id));
    // Doubled braces are how fmt writes a single one, which the JSON object needs.
    row("QX_SPECIALSTATE", fmt::format(R"({{"id":"{}",{}}})", id, functions));
  }
};

// In the magic row 500 intelligence raises 1000 to 1500, and 500 penetration leaves 1000 of the
// resistance, which halves it. The critical chain is 1000 * (1.5 + 0.5) * 1.25; skill 10 has the
// same attributes and gets the plain 1.5.
TEST_F(Damage, FollowsTheChainOfMultipliers) {
  const struct {
    const char* what;
    const char* skill;
    Attributes attacker, defender;
    double damage;
  } cases[] = {
      {"plain", "10", {}, {}, 1000},
      {"team attack adds to the hero's", "10", {{team_ad, 250}}, {}, 1250},
      {"armour of 20 a level halves", "10", {}, {{arm, 1000}}, 500},
      {"penetration stops at 0, strength defends", "10", {{adi, 5000}}, {{arm, 400}, {str, 3000}}, 250},
      {"reduction adds to armour's", "10", {}, {{arm, 1000}, {jianshang_per, 25}}, 250},
      {"full reduction leaves 1", "10", {}, {{jianshang_per, 150}}, 1},
      {"magic meets resistance only", "11", {{api, 500}, {inte, 500}}, {{arm, 9000}, {mr, 1500}}, 750},
      {"true damage meets nothing", "12", {{str, 500}}, {{arm, 1000}, {mr, 1000}, {jianshang_per, 50}}, 1000},
      // (1000 * 1.5 * 1.25 + 125) * 1.5 * 2 * 1.25
      {"flat damage comes between the bonuses",
       "10",
       {{skilldama, 50}, {damaup_sp, 25}, {atk_damage, 125}, {damaup, 50}, {attach_dama, 100}, {str, 250}},
       {},
       7500},
      {"critical", "10", {{rating, 101}, {comboratingup, 50}, {comboup, 25}}, {}, 1500},
      {"critical chain", "14", {{rating, 101}, {comboratingup, 50}, {comboup, 25}}, {}, 2500},
      {"element",
       "21",
       {{fireup, 40}, {elementup, 20}, {iceup, 99}},
       {{refire, 20}, {reelement, 10}, {spi, 500}},
       1250},
      {"element at most doubles", "22", {{iceup, 150}}, {}, 2000},
      {"element resisted", "23", {}, {{relight, 150}}, 1},
      {"evaded", "10", {{hit, 20}}, {{eva, 120}}, 0},
      {"hit cancels evasion", "10", {{hit, 120}}, {{eva, 120}}, 1000},
  };
  for (const auto& c : cases) {
    // A new battle for each row, so neither attributes nor lost health carry over.
    start();
    for (const auto& [attr, value] : c.attacker) player().base[attr] = value;
    for (const auto& [attr, value] : c.defender) enemy().base[attr] = value;
    const Attack attack = use(c.skill);
    EXPECT_EQ(attack.damage, c.damage) << c.what;
    // A hit that is fully reduced still deals 1, so a damage of 0 means evasion and nothing else.
    EXPECT_EQ(attack.miss, c.damage == 0) << c.what;
    EXPECT_EQ(enemy().cur_hp, 100000 - c.damage) << c.what;
  }
}

TEST_F(Damage, NoDivisorAndNoTargetStillGiveANumber) {
  start({{heroWith()}}, {});
  // An empty side brings no heroes, so its health is set by hand to give the hit something to land
  // on.
  enemy().hp = enemy().cur_hp = 5000;
  player().averageLv = 0;
  const Attack attack = use("10");
  EXPECT_EQ(attack.damage, 1000);
  EXPECT_FALSE(attack.target);
}

// A further hit at one half each time averages 1 + 1/2 + 1/4 and so on, which is 2, or 4000 hits
// in 2000 uses.
TEST_F(Damage, MultipleHitsAreCappedAtAnEvenChance) {
  start();
  player().base[duochong] = 400;
  int hits = 0;
  for (int i = 0; i < 2000; ++i) {
    // Refilled each time, because the hits together would take far more than 100000.
    enemy().cur_hp = enemy().hp;
    const Attack attack = use("10");
    ASSERT_EQ(attack.damage, 1000 * attack.duochong);
    hits += attack.duochong;
  }
  EXPECT_NEAR(hits, 4000, 200);
}

TEST_F(Damage, HealsTakeTheHealingBonusAndTouchNoEnemy) {
  start();
  player().cur_hp = 90000;
  player().base[heal] = 25;
  player().base[vit] = 2500;
  player().base[damaup] = 300;
  const Attack attack = use("13");
  EXPECT_TRUE(attack.isHeal);
  EXPECT_FALSE(attack.target);
  // The attack reports the amount before the bonuses. The side gains 1500 through heal and vit,
  // while damaup has no part in it.
  EXPECT_EQ(attack.damage, 1000);
  EXPECT_EQ(player().cur_hp, 91500);
  EXPECT_EQ(enemy().cur_hp, 100000);
  EXPECT_EQ(enemy().rage.value, 0);
}

// The enemy neither loses health nor gains rage, yet the user still gets the 5 rage of an action.
TEST_F(Damage, ATeamActionReportsItsAmountWithoutDealingIt) {
  start();
  enemy().base[manataken] = 30;
  EXPECT_EQ(use("15").damage, 1000);
  EXPECT_EQ(enemy().cur_hp, 100000);
  EXPECT_EQ(enemy().rage.value, 0);
  EXPECT_EQ(enemy().mana.value, 70);
  EXPECT_EQ(player().rage.value, 5);
}

TEST_F(Damage, AfterEffectsFallOnBothSides) {
  start();
  player().cur_hp = 50000;
  for (const auto& [attr, value] :
       Attributes{{steal, 12.55}, {action_heal, 30}, {action_hurt, 100}, {rageup, 7}}) {
    player().base[attr] = value;
  }
  // Backlash is doubled by 1000 intelligence, and cut to a quarter by 3000 magic defence.
  for (const auto& [attr, value] :
       Attributes{{hurt_damage, 400}, {hurt_heal, 60}, {inte, 1000}, {mr, 2000}}) {
    enemy().base[attr] = value;
  }
  // 12.55 percent of 1000 is 125.5, and the fraction is dropped.
  EXPECT_EQ(use("10").steal, 125);
  // Both kinds of backlash pass through the same two factors, doubled and then quartered: 100
  // becomes 50 and 400 becomes 200.
  EXPECT_EQ(player().cur_hp, 50000 + 125 + 30 - 50 - 200);
  EXPECT_EQ(enemy().cur_hp, 100000 - 1000 + 60);
  EXPECT_EQ(enemy().getDamageHp(), 940);
  EXPECT_EQ(player().rage.value, 12);
  EXPECT_EQ(enemy().rage.value, 5);

  // Both sides fall in the same attack: the backlash takes the attacker to 0 and not below, and
  // that is no victory.
  player().cur_hp = enemy().cur_hp = 1;
  EXPECT_TRUE(use("10").kill);
  EXPECT_EQ(player().cur_hp, 0);
  EXPECT_FALSE(fight->won());
}

// Two layers absorb two hits and the third lands, the one loss of 1000 at the end. A stack that
// was used up can be given again.
TEST_F(Damage, ImmunitySpendsALayerAHitAndCanBeRenewed) {
  state("50", R"("last":-1)");
  start();
  give(enemy(), "50", {.layers = 2});
  for (const bool absorbed : {true, true, false}) EXPECT_EQ(use("10").immunity, absorbed);
  give(enemy(), "50");
  EXPECT_TRUE(use("10").immunity);
  EXPECT_EQ(enemy().cur_hp, 99000);
}

// At level 2 the formula gives 10 + 20 * 2 = 50. Fire and ice turn that into damage, light into
// life steal. The three elements are used in turn to show that each keeps its own count, and skill
// 10 without an element spends nothing.
TEST_F(Damage, ElementChargesServeThreeUsesOfTheirElement) {
  for (const char* id : {"40916", "40917", "40918"}) specialState(id, R"("function1":"10+20*lv")");
  start();
  player().cur_hp = 1;
  for (const char* id : {"40916", "40917", "40918"}) give(player(), id, {.level = 2});
  EXPECT_EQ(use("10").damage, 1000);
  for (const bool charged : {true, true, true, false}) {
    EXPECT_EQ(use("21").damage, charged ? 1500 : 1000);
    EXPECT_EQ(use("22").damage, charged ? 1500 : 1000);
    EXPECT_EQ(use("23").steal, charged ? 500 : 0);
  }
}

// Armour halves the attack to 500 while the 7 is added in full, and it comes with the normal
// attack, not with skill 10.
TEST_F(Damage, TrueDamageStatesPassArmour) {
  specialState("1107", R"("function1":"lv/100*b.hp")");
  specialState("20156", R"("function1":"7")");
  start();
  enemy().base[arm] = 1000;
  enemy().base[vit] = 500;
  give(player(), "20156");
  EXPECT_EQ(use("10").damage, 500);
  EXPECT_EQ(use("1").damage, 507);
  give(player(), "1107", {.layers = 2, .level = 1});
  give(player(), "1107", {.level = 3});
  // Level 1 is worth 1000 a layer and level 3 is worth 3000, each halved against 500 vit. The 7
  // does not return.
  EXPECT_EQ(use("1").damage, 500 + 2 * 500 + 1500);
}

TEST_F(Damage, GambleAndExecution) {
  // The delimiter x is needed because the text itself contains a parenthesis followed by a quote,
  // which would end a plain raw string.
  specialState("30038", R"x("function1":"math.random(25,25)")x");
  specialState("40120", R"("function1":"lv/100","function2":"0.5","function3":"2")");
  start();
  give(player(), "30038", {.layers = 2});
  give(player(), "40120", {.level = 40});
  enemy().cur_hp = 40000;
  // Two layers of 25 give 50 percent more. Health of exactly 40 percent is not yet below the limit
  // of 40 / 100, so nothing is doubled.
  EXPECT_EQ(use("10").damage, 1500);
  // The first hit left 38500, below the limit, and 1500 is doubled. With ispvp set the doubling
  // stays away.
  EXPECT_EQ(use("10").damage, 3000);
  player().ispvp = true;
  EXPECT_EQ(use("10").damage, 1500);
}

// States 40516 and 20158 go after each of the three uses. State 61 outlasts the heal but not an
// attack, and 40519 goes with skill 14 alone.
TEST_F(Damage, OneUseStatesGoWhenTheyHaveServed) {
  for (const char* id : {"40516", "40519", "61", "20158"}) buff(id, "lucky", "1");
  const std::pair<const char*, std::vector<int>> cases[] = {{"13", {61, 40519}}, {"10", {40519}}, {"14", {}}};
  for (const auto& [used, expected] : cases) {
    start();
    for (const char* id : {"40516", "40519", "61", "20158"}) give(player(), id);
    // Needed before the use so that the deferred state 61 is in place as well.
    player().addDelayedStates();
    use(used);
    std::vector<int> left;
    for (const StateGroup& group : player().allState) left.push_back(group.number);
    EXPECT_THAT(left, ::testing::UnorderedElementsAreArray(expected)) << used;
    // Each state carries one point of lucky and a hero's reading counts it once, so the sum equals
    // the number of states left.
    EXPECT_EQ(player().get(lucky, {.slot = 1}), expected.size()) << used;
  }
}

TEST_F(Damage, ASkillsOwnStateCountsAtOnceExceptTheDeferredOne) {
  buff("60", "damaup", "50");
  buff("61", "damaup", "100");
  skill("30", R"("skilltype":5,"damage_function":"1000",)" + applies("60", StateTarget::OwnSide));
  skill("31", R"("skilltype":5,"damage_function":"1000",)" + applies("61", StateTarget::OwnSide));
  start();
  // State 61 does not help the use that brings it. It doubles the next attack and is then gone,
  // otherwise the last line would reach 2500.
  EXPECT_EQ(use("31").damage, 1000);
  EXPECT_EQ(use("10").damage, 2000);
  EXPECT_EQ(use("30").damage, 1500);
}

// The skills under test are never used themselves; being in the line-up is enough. Skill 40
// answers to the two uses of skill 1. For skill 42, the uses of 1, 1 and 10 give state 4307, the
// two of 11 give 4306, and 12 gives neither.
TEST_F(Damage, OtherSkillsAreSetOffByTheUse) {
  for (const char* id : {"201", "202", "4306", "4307"}) buff(id, "lucky", "1");
  skill("40", R"("skillbenefit":"1",)" + applies("201", StateTarget::OwnSide));
  skill("41", R"("skillbenefit":"11","special":"1103",)" + applies("202", StateTarget::OwnSide));
  skill("42", R"("special":"4302")");
  row("QX_SPECIALSKILL", R"({"id":"4302","function1":"4306","function2":"4307"})");
  start({{heroWith({"40", "41", "42"})}});
  for (const char* id : {"1", "1", "10", "11", "11", "12"}) use(id);
  EXPECT_EQ(player().allState.layers(201), 2);
  EXPECT_EQ(player().allState.layers(202), 1) << "once a battle, also after the reset";
  EXPECT_EQ(player().allState.layers(4307), 3);
  EXPECT_EQ(player().allState.layers(4306), 2);
}

// The first deadly hit triggers the rescue and leaves 1 health, and a second one in the same turn
// costs no further rescue. The limit of two comes from function3.
TEST_F(Damage, UndyingHoldsUntilTheTurnEndsTwiceABattle) {
  skill("43", R"("special":"20155","rate":100,"count":1)");
  buff("20155", "lucky", "1");
  row("QX_SPECIALSKILL", R"({"id":"20155","function1":"20155","function3":"2"})");
  start({{heroWith()}}, {{heroWith(), heroWith({"43"})}});
  enemy().cur_hp = 10;
  for (int rescue = 1; rescue <= 2; ++rescue) {
    EXPECT_FALSE(use("10").kill);
    EXPECT_FALSE(use("10").kill);
    EXPECT_EQ(enemy().cur_hp, 1);
    EXPECT_EQ(enemy().hero(2)->state, HeroState::Undying);
    EXPECT_EQ(enemy().allState.layers(20155), rescue);
    EXPECT_EQ(enemy().allSkill[0].leftcount, 0);
    // Ends the protection of this turn, so the next deadly hit needs a new rescue, and the one
    // after the second turn kills.
    enemy().update_state();
  }
  EXPECT_TRUE(use("10").kill);
  EXPECT_TRUE(fight->won());
}

TEST_F(Damage, ScriptedSwapAndElementChanges) {
  for (const char* id : {"4101", "4106", "4107"}) skill(id, R"("skilltype":5,"damage_function":"100*lv")");
  for (const char* id : {"93", "30047"}) state(id, R"("last":-1)");
  start();
  player().rage.value = 80;
  // The first use at 80 rage becomes 4106 and adds 5 rage, so the second at 85 becomes 4107. The
  // level is carried over to the replacement: 100 * 3.
  EXPECT_EQ(use("4101").skill->id, "4106");
  const Attack enraged = use("4101", 3);
  EXPECT_EQ(enraged.skill->id, "4107");
  EXPECT_EQ(enraged.damage, 300);

  give(player(), "93");
  // State 93 gives fire to a skill without an element, while one that has its own keeps it.
  EXPECT_EQ(use("10").element, Element::Fire);
  EXPECT_EQ(use("22").element, Element::Ice);
  give(player(), "30047", {.layers = 5});
  int light = 0;
  for (int i = 0; i < 2000; ++i) light += use("15").element == Element::Light;
  // Five layers at 5 percent each miss together with 0.95^5 = 0.774, so about 22.6 percent of 2000
  // uses turn to light. Skill 15 deals no damage, so the enemy survives them all.
  EXPECT_NEAR(light, 452, 60);
}

}  // namespace
}  // namespace dw::test
