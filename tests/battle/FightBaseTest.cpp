/*
 * Plays small battles on made-up data and checks which action comes at which tick and what it does
 * to gauges, states and hit points. A test fills the tables with state(), skill(), buff() or
 * row(), then calls start(), and then changes the live sides through player() and enemy().
 * playTurn() runs one turn and returns its actions as text: "player 1 @80" is the player's skill 1
 * at tick 80 of that turn. By default a turn has 300 ticks, both sides attack every 200, and a
 * normal hit takes 1000 of 100000 hit points.
 */
#include "core/Log.h"
#include "tests/battle/Arena.h"

namespace dw::test {
namespace {

using enum Attr;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

/// Writes down every hook but the one for states.
struct Diary : BattleObserver {
  void CREATE_TEAM_SKILL_EFFECT(const TeamSkillShow& show) override {
    lines.push_back(fmt::format("{} {} {}", sideName(show.user), show.name, fmt::join(show.slots, ",")));
  }
  void PLAY_TEAM_SKILL_EFFECT(int left) override { lines.push_back(fmt::format("{} left", left)); }
  void ADD_CHAR_ANIMATE(BattleSide, const CombatHero& minion, int) override {
    lines.push_back(fmt::format("minion {}", minion.heroIndex));
  }
  void CLEAN_MINIONS_ANIMATE(BattleSide) override { lines.emplace_back("minions gone"); }

  std::vector<std::string> lines;
};

using Turns = Arena;

// The player attacks at 80, 280, 480 and so on up to 5880 of the battle's 6000 ticks. That is 30
// hits of 1000, which leaves the enemy at 70000.
TEST_F(Turns, TheGaugesTimeTheActions) {
  start();
  EXPECT_TRUE(std::holds_alternative<step::NextTurn>(fight->getFinalDamage()));
  EXPECT_TRUE(std::holds_alternative<step::CreateAtt>(fight->getFinalDamage()));
  EXPECT_DOUBLE_EQ(std::get<Attack>(fight->getFinalDamage()).time, 79.9998);
  EXPECT_THAT(playTurn(), ElementsAre("enemy 1 @120", "player 1 @280"));
  // Ticks start again with each turn: the enemy's second attack is due at 120 + 200 = 320 and
  // shows as 20 in turn 2.
  EXPECT_THAT(playTurn(), ElementsAre("enemy 1 @20", "player 1 @180", "enemy 1 @220"));

  fight->playToEnd();
  EXPECT_EQ(fight->getTurn(), 21);
  EXPECT_FALSE(fight->won());
  EXPECT_EQ(fight->cost_time, 6000);
  EXPECT_EQ(player().power, 400);
  EXPECT_EQ(fight->get_enemyHp(), 70000);
}

TEST_F(Turns, TheFasterSideStartsAheadAndSpeedsCompound) {
  start();
  enemy().base[atkspeed] = 10;
  enemy().base[resourcespeed] = 50;
  // The speeds have to be set before reset(), because the starting gauges depend on them.
  fight->reset();
  EXPECT_EQ(player().power_attack, 40);
  EXPECT_EQ(player().power, 70.1);
  playTurn();
  // The speeds of 10 and 50 percent work on the last gain, not on a fixed base: 165 grows to 181.5
  // and 45 to 67.5. The 200 taken off is one attack.
  EXPECT_DOUBLE_EQ(enemy().power_attack, 60 + 165 - 200 + 181.5);
  EXPECT_DOUBLE_EQ(enemy().power, 80 + 45 + 67.5);
}

TEST_F(Turns, ASkillIsUsedWhenItsGaugeIsFull) {
  skill("10", R"("skilltype":5,"rate":100,"power":5,"count":2)");
  start({{heroWith({"10"})}});
  // Skill 10 has a count of 2 and both uses fall in turn 1, so it must be missing from turn 2.
  EXPECT_THAT(playTurn(), ElementsAre("player 1 @80", "enemy 1 @120", "player 10 @200", "player 10 @250",
                                      "player 1 @280"));
  EXPECT_THAT(playTurn(), Not(Contains(HasSubstr("player 10"))));

  start({{heroWith({"10"})}});
  fight->AUTO_SKILL = false;
  EXPECT_THAT(playTurn(), ElementsAre("player 1 @80", "enemy 1 @120", "player 1 @280"));
}

TEST_F(Turns, ASkillActionThatCostsNothingDoesNotRepeatForever) {
  state("23", R"("last":-1)");
  start();
  give(player(), "23");
  // With state 23 a normal attack stands at tick 200, where a skill would. It spends no power, so
  // a gauge that is still full must not call for it a second time.
  EXPECT_THAT(playTurn(), ElementsAre("player 1 @80", "enemy 1 @120", "player 1 @200", "player 1 @280"));
  EXPECT_EQ(player().power, 140);
}

// One roll of 100 is shared out in order: skill 11 takes 50 + 10 for its level, skill 12 asks for
// 50 but finds 40 left, and skill 10 gets nothing. Skill 11 so has 0.6 of the uses. Separate rolls
// would give it 0.6 / (0.6 + 0.4 * 0.5) = 0.75, outside the tolerance.
TEST_F(Turns, RatesShareOneRollWithSuperSkillsFirst) {
  skill("10", R"("skilltype":5,"rate":100,"power":10)");
  skill("11", R"("skilltype":8,"rate":50,"rate_lv":10,"power":10)");
  skill("12", R"("skilltype":8,"rate":50,"power":10)");
  start({{heroWith({"10", "11", "12"})}});
  player().power_speed = 3;
  fight->playToEnd();
  std::map<std::string, double> uses;
  for (const RecordEntry& entry : fight->record().fightResult) {
    if (const auto* action = std::get_if<RecordEntry::Action>(&entry.event)) ++uses[action->skill.str()];
  }
  EXPECT_EQ(uses["10"], 0);
  EXPECT_NEAR(uses["11"] / (uses["11"] + uses["12"]), 0.6, 0.05);
}

TEST_F(Turns, Conditions) {
  // A con1 of 0 asks for more than con2 and 2 for exactly con2. Condition 5 counts turns from con1
  // in steps of con2, so 3 and 2 fail in turn 4 and hold in turn 5. With a step of 0 it does not
  // hold even in turn 3.
  const struct {
    const char* columns;
    int turn;
    bool usable;
  } cases[] = {
      {R"("condition":1,"con1":0,"con2":3)", 3, false},
      {R"("condition":1,"con1":0,"con2":3)", 4, true},
      {R"("condition":1,"con1":2,"con2":3)", 3, true},
      {R"("condition":1,"con1":3,"con2":9)", 1, true},
      {R"("condition":2,"con1":1,"con2":30)", 1, true},
      {R"("condition":3,"con1":1,"con2":30)", 1, false},
      {R"("condition":4,"con1":"200","con2":2)", 1, true},
      {R"("condition":4,"con1":"200","con2":3)", 1, false},
      {R"("condition":5,"con1":3,"con2":2)", 1, false},
      {R"("condition":5,"con1":3,"con2":2)", 4, false},
      {R"("condition":5,"con1":3,"con2":2)", 5, true},
      {R"("condition":5,"con1":3,"con2":0)", 3, false},
      {R"("mana":100)", 1, true},
      {R"("energy":1)", 1, false},
  };
  for (const char* id : {"100", "200"}) state(id, R"("last":-1)");
  for (int id = 10; const auto& c : cases) skill(std::to_string(id++), c.columns);
  start();
  // At 25000 of 100000 the enemy is below the 30 percent of condition 2, while the player, still
  // at full, fails the same test in condition 3.
  enemy().cur_hp = 25000;
  give(player(), "200", {.layers = 2, .holder = 1});
  for (int id = 10; const auto& c : cases) {
    const SkillInstance* held = player().addSkill(SkillId::fromNumber(id++), 1, 1);
    EXPECT_EQ(player().checkSkillCondition(*held, c.turn), c.usable) << c.columns << " in turn " << c.turn;
  }
  give(player(), "100");
  EXPECT_TRUE(player().checkSkillCondition(player().allSkill.back(), 1));
}

TEST_F(Turns, ARefreshFollowsWhateverASkillWaitsFor) {
  const char* waits[] = {
      R"("condition":1,"con1":0,"con2":3)",   // the turn
      R"("condition":3,"con1":1,"con2":50)",  // its own hit points
      R"("condition":2,"con1":1,"con2":50)",  // the other side's
      R"("energy":50)",
      R"("rage":30)",
  };
  state("100", R"("last":-1)");
  for (int id = 10; const char* columns : waits) skill(std::to_string(id++), columns);
  start();
  // These pointers are read after further skills are added and after each refresh, so addSkill()
  // must hand out addresses that stay valid.
  std::vector<const SkillInstance*> held;
  for (int id = 10; id < 10 + std::ssize(waits); ++id)
    held.push_back(player().addSkill(SkillId::fromNumber(id), 1, 1));
  const auto usable = [&] {
    std::string flags;
    for (const SkillInstance* skill : held) flags += skill->usable ? '+' : '-';
    return flags;
  };

  player().energy.value = player().rage.value = 0;
  player().refreshActivitySkill(1);
  EXPECT_EQ(usable(), "-----");
  player().refreshActivitySkill(4);
  EXPECT_EQ(usable(), "+----");
  player().cur_hp = player().hp / 4;
  player().refreshActivitySkill(4);
  EXPECT_EQ(usable(), "++---");
  enemy().cur_hp = enemy().hp / 4;
  player().refreshActivitySkill(4);
  EXPECT_EQ(usable(), "+++--");
  player().energy.value = 50;
  player().refreshActivitySkill(4);
  EXPECT_EQ(usable(), "++++-");
  // Rage is still 0 here, so the last flag can come only from state 100.
  give(player(), "100");
  player().refreshActivitySkill(4);
  EXPECT_EQ(usable(), "+++++");
  player().cur_hp = player().hp;
  player().refreshActivitySkill(1);
  EXPECT_EQ(usable(), "--+++");
}

TEST_F(Turns, ARefreshSeesHitPointsCrossOrMeetAThreshold) {
  const char* waits[] = {
      R"("condition":3,"con1":0,"con2":75)",
      R"("condition":3,"con1":1,"con2":50)",
      R"("condition":3,"con1":2,"con2":50)",
  };
  for (int id = 10; const char* columns : waits) skill(std::to_string(id++), columns);
  start();
  std::vector<const SkillInstance*> held;
  for (int id = 10; id < 10 + std::ssize(waits); ++id)
    held.push_back(player().addSkill(SkillId::fromNumber(id), 1, 1));
  // The shares go down and up again over 75 and 50 percent. At 0.6 none of the three skills is
  // usable, 0.5 meets only the exact one, and the last step jumps from 0.5 past 75 at once. The
  // turn stays 1, so only hit points can change a flag.
  const struct {
    double share;
    const char* usable;
  } steps[] = {{0.9, "+--"}, {0.8, "+--"},  {0.6, "---"}, {0.5, "--+"},
               {0.4, "-+-"}, {0.45, "-+-"}, {0.5, "--+"}, {0.9, "+--"}};
  for (const auto& step : steps) {
    player().cur_hp = player().hp * step.share;
    player().refreshActivitySkill(1);
    std::string flags;
    for (const SkillInstance* skill : held) flags += skill->usable ? '+' : '-';
    EXPECT_EQ(flags, step.usable) << "at " << step.share;
  }
}

TEST_F(Turns, AConditionalPassiveAppliesInEachTurnInWhichItHolds) {
  state("200", R"("last":-1)");
  skill("10", R"("condition":5,"con1":2,"con2":6,)" + applies("200", StateTarget::OwnSide));
  start({{heroWith({"10"})}});
  fight->playToEnd();
  // The condition holds in turns 2, 8, 14 and 20, one layer each; 26 lies beyond the end.
  EXPECT_EQ(player().allState.layers(200), 4);
}

TEST_F(Turns, SceneBuffsAndHormonesServeOneBattle) {
  buff("100000", "pvpjs_per", "25");
  skill("100000", applies("100000", StateTarget::OwnSide));
  row("HORMONES", R"({"level":2,"exp":0,"gold_per":0,"exp_per":0,"pve_damage_up_per":30})");
  start();
  const auto damageDealt = [&](int hormoneLevel, bool isPvp) {
    fight->create_enemyTeam({{heroWith()}}, {});
    fight->create_playerUsingTeam({{heroWith()}}, "Ann", hormoneLevel, isPvp);
    if (isPvp) fight->addPVPDefState();
    fight->start();
    // A rating of 101 turns a hit of 1000 into 1500 in the record tests; 0 keeps such hits out of
    // the sums.
    player().base[rating] = 0;
    EXPECT_EQ(enemy().ispvp, isPvp);
    return use("1").damage;
  };
  EXPECT_EQ(damageDealt(2, true), 1000) << "doubled, and halved by 25 read twice";
  EXPECT_EQ(damageDealt(2, false), 1300);
  EXPECT_EQ(damageDealt(3, false), 1000);
}

class Chains : public Arena {
 protected:
  Chains() {
    for (const char* id : {"2", "11"}) state(id, R"("last":-1)");
    skill("20", R"("skilltype":2,"rate":100,"damage_function":"10")");
    skill("21", R"("skilltype":3,"rate":100,"damage_function":"10")");
  }
};

TEST_F(Chains, AnswerAStateOfTheirGroupOnceATurn) {
  start({{heroWith({"20", "21"})}});
  // State 2 with holder 1 draws no chain in the whole turn. State 11, given later without a
  // holder, is answered by skill 21, 19 ticks after the player's next attack.
  give(enemy(), "2", {.holder = 1});
  EXPECT_THAT(playTurn(), Not(Contains(HasSubstr("chain"))));
  give(enemy(), "11");
  fight->AUTO_SKILL = false;
  EXPECT_THAT(playTurn(),
              ElementsAre("enemy 1 @20", "player 1 @180", "player 21 @199 chain", "enemy 1 @220"));
  // The player attacks twice in turn 3, at 80 and at 280, but only one of the two may be followed
  // by a chain.
  EXPECT_THAT(playTurn(), Contains(HasSubstr("chain")).Times(1));
}

TEST_F(Chains, CanBeRepeated) {
  skill("22", R"("special":"40316")");
  row("QX_SPECIALSKILL", R"({"id":"40316","function1":"50*lv"})");
  start({{heroWith({"20", "22"})}});
  give(enemy(), "2");
  fight->playToEnd();
  const auto chains = std::ranges::count_if(fight->record().fightResult, [](const RecordEntry& entry) {
    const auto* action = std::get_if<RecordEntry::Action>(&entry.event);
    return action && action->skill == "20";
  });
  // One chain a turn would make 20 at most in 20 turns, so more than 25 needs repeats.
  EXPECT_GT(chains, 25);
}

TEST_F(Chains, AnActionTriggeredSkillBelongsToTheHeroWhoActed) {
  buff("200", "action_useskill", "20,21");
  start({{heroWith(), heroWith(), heroWith()}});
  playTurn();
  give(player(), "200");
  int triggered = 0;
  for (Attack previous; fight->fighting();) {
    const BattleStep next = fight->getFinalDamage();
    const auto* attack = std::get_if<Attack>(&next);
    if (!attack) continue;
    if (attack->liansuo) {
      ++triggered;
      EXPECT_EQ(attack->skill->id, "20");
      EXPECT_FALSE(previous.liansuo);
      EXPECT_EQ(attack->skill.heroId, previous.skill.heroId);
    }
    // A copy is needed, since next and the attack inside it end with this pass of the loop.
    previous = *attack;
  }
  // A battle has 30 normal attacks of the player, and the two at ticks 80 and 280 are over before
  // the state is given.
  EXPECT_EQ(triggered, 28) << "one for each normal attack after the first turn";
}

class TeamSkills : public Chains {
 protected:
  TeamSkills() {
    skill("30", R"("skilltype":11,"power":10,)" + applies("2", StateTarget::Opponent));
    skill("31", R"("skilltype":5,"power":20,"damage_function":"1000")");
    buff("200", "damaup", "10");
    skill("32", applies("200", StateTarget::OwnSide));
    skill("33", R"("skilltype":12,)" + applies("200", StateTarget::OwnSide, "2"));
    row("QX_ENGINE",
        R"({"id":"18001","name":"","des":"","img":"e","rare":3,"startcd":3,"cd":5,"skill":"32"})");
    LineUpHero second = heroWith({"30", "33"});
    second.heroIndex = 2;
    ComposeSkillSet set{.icon = EngineId("18001"), .name = "Volley"};
    set.entries[0] = {HeroId("1"), 2, SkillId("30")};
    // No hero stands in slot 9, so this entry drops out and the display names only slots 2 and 1.
    set.entries[1] = {HeroId("1"), 9, SkillId("30")};
    set.entries[3] = {HeroId("1"), 1, SkillId("31")};
    // The empty set comes first, so the real one is teamSkill[1] and has the number 2 in
    // useTeamSkill() and checkTeamSkillCondition().
    lineUp = {{heroWith({"31", "20"}), second}, {ComposeSkillSet{}, set}};
  }

  std::vector<int> turnsWithTeamSkill() {
    std::vector<int> turns;
    while (fight->fighting()) {
      // playTurn() returns when the next turn has already begun, so the turn just played is one
      // less than the counter.
      if (std::ranges::count(playTurn(), "team") > 0) turns.push_back(fight->turn - 1);
    }
    return turns;
  }

  LineUp lineUp;
};

TEST_F(TeamSkills, ReplaceTheSidesNormalAttacks) {
  start(lineUp);
  Diary diary;
  fight->setObserver(&diary);
  fight->AUTO_SKILL = false;
  // Without this the engine's startcd of 3 would hold the set back until turn 4.
  player().teamSkill[1].skill_cd = 0;
  EXPECT_THAT(playTurn(), ElementsAre("team", "player 30 @80", "player 31 @80", "team",
                                      "player 20 @120 chain", "enemy 1 @120"));
  EXPECT_THAT(diary.lines, ElementsAre("player Volley 2,1", "1 left", "0 left"));
  // Three layers of 10 percent raise the 1000 of skill 31 to 1300 and the 10 of the chain to 13.
  EXPECT_EQ(fight->get_enemyHp(), 100000 - 1300 - 13) << "the engine's layer and the team buff's two";
  EXPECT_EQ(player().power, 110 - 30 + 30);
}

TEST_F(TeamSkills, WaitForTheirCoolDownAndTheirSwitch) {
  start(lineUp);
  // A startcd of 3 makes turn 4 the first use. A cd of 5 leaves five turns in between, so 10 and
  // 16 follow, and 22 is past the end.
  EXPECT_THAT(turnsWithTeamSkill(), ElementsAre(4, 10, 16));

  start(lineUp);
  fight->AUTO_TEAMSKILL = false;
  fight->useTeamSkill(2);
  EXPECT_THAT(turnsWithTeamSkill(), ElementsAre(4)) << "a request stays until it is ready";

  start({{heroWith()}}, lineUp);
  fight->AUTO_TEAMSKILL = false;
  EXPECT_THAT(turnsWithTeamSkill(), ElementsAre(4, 10, 16));
}

TEST_F(TeamSkills, MustBeAffordableAsAWhole) {
  state("100", R"("last":-1)");
  start(lineUp);
  // The set costs 10 for skill 30 and 20 for skill 31, so 30 is just enough and 29 is not.
  player().power = 30;
  EXPECT_TRUE(player().checkTeamSkillCondition(2));
  EXPECT_FALSE(player().checkTeamSkillCondition(3));
  player().power = 29;
  EXPECT_FALSE(player().checkTeamSkillCondition(2));
  give(player(), "100");
  EXPECT_TRUE(player().checkTeamSkillCondition(2));
}

class KnockDowns : public Arena {
 protected:
  KnockDowns() { state("70", R"("last":-1)"); }
};

TEST_F(KnockDowns, GoFromLightToFullAndBackToStanding) {
  skill("10", R"("skilltype":8,"rate":100,"power":100)");
  skill("11", R"("skilltype":5,"rate":100,"power":100)");
  start({{heroWith()}}, {{heroWith({"10", "11"})}});
  fight->AUTO_SKILL = false;
  player().base[fallenup] = 150;
  give(enemy(), "70", {.layers = 49});
  EXPECT_EQ(enemy().isdown, KnockDown::Standing);
  give(enemy(), "70");
  // The fiftieth layer brought the enemy down at tick 0, so its attack at 120 is missing. It is up
  // again by the attack at 280 and answers with skill 11 at 299.
  EXPECT_THAT(playTurn(), ElementsAre("player 1 @80", "player 1 @280", "enemy 11 @299"));
  // With fallenup at 150 both hits on the fallen enemy take 1500 instead of 1000.
  EXPECT_EQ(fight->get_enemyHp(), 97000);

  give(enemy(), "70");
  EXPECT_EQ(enemy().hero(1)->state, HeroState::Normal) << "up after 200 ticks, and not down again below 100";
  // These bring the gauge from 51 to 100 layers, the full knock-down.
  give(enemy(), "70", {.layers = 49});
  playTurn();
  give(enemy(), "70");
  EXPECT_EQ(enemy().isdown, KnockDown::Full);
  EXPECT_EQ(enemy().downtime, 300) << "a further layer restarts nothing";
  playTurn();
  EXPECT_EQ(enemy().isdown, KnockDown::Standing) << "the last attack of turn 3 was at tick 880";
  EXPECT_EQ(enemy().allState.layers(70), 0);

  give(enemy(), "70", {.layers = 50});
  EXPECT_EQ(enemy().isdown, KnockDown::Light) << "an emptied gauge without a cap fills again";
}

TEST_F(KnockDowns, AreTimedByTheLastAttackOfTheTurn) {
  start();
  playTurn();
  give(enemy(), "70", {.layers = 50});
  playTurn();
  // The enemy fell at tick 300, so at 480 only 180 of the 200 ticks have passed. The attacks of
  // turn 3 come late enough.
  EXPECT_EQ(enemy().hero(1)->state, HeroState::Down) << "the only attack was at tick 180";
  playTurn();
  EXPECT_EQ(enemy().hero(1)->state, HeroState::Normal);
}

TEST_F(Turns, AMinionKeepsASkillOfLevelZero) {
  skill("41", R"("skilltype":5,"rate":100,"damage_function":"30+lv")");
  row("QX_ENEMY", R"({"enemyid":"200001","skeleton_model":"m","health":5000,
      "skill":[{"skillid":"41","skillcondition":1,"skilllvUP":"lv/10"}]})");
  start();
  fight->getFinalDamage();
  player().addMinion(EnemyId("200001"), 9);
  playTurn();
  // For level 9 the column lv/10 gives 0, and 30+lv then gives 30. A skill raised to level 1 would
  // take 31, and a dropped one nothing.
  EXPECT_EQ(fight->get_enemyHp(), 100000 - 2000 - 30);
}

TEST_F(Turns, MinionsActLastAndTakeDamageFirst) {
  skill("40", R"("special":"3","rate":100,"skilltype":11,"damage_function":"200001")");
  skill("41", R"("skilltype":5,"rate":100,"count":1,"damage_function":"a.ad*lv")");
  row("QX_ENEMY", R"({"enemyid":"200001","skeleton_model":"m","ad":7,"health":1250,"enemylv":1,
      "skill":[{"skillid":"41","skillcondition":2,"skilllvUP":"lv"}]})");
  start();
  Diary diary;
  fight->setObserver(&diary);
  fight->getFinalDamage();
  use("40");
  use("40");
  EXPECT_THAT(playTurn(), ElementsAre("player 1 @80", "enemy 1 @120", "player 1 @280", "player 41 @300"));
  // The single action at tick 300 stands for both minions, with 7 from each.
  EXPECT_EQ(fight->get_enemyHp(), 100000 - 2000 - 14);
  EXPECT_EQ(fight->get_playerHp(), 100000);
  playTurn();
  // The two minions have 2500 hit points together. The enemy's three hits in turns 1 and 2 bring
  // 3000, so 500 go through to the player.
  EXPECT_EQ(fight->get_playerHp(), 99500);
  EXPECT_THAT(diary.lines, ElementsAre("minion 1001", "minion 1002", "minions gone"));

  // Eight minions are the most, and the ninth is turned away with false. Their 10000 hit points
  // outlast the three hits of the next two turns, so minions can still be read below.
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(player().addMinion(EnemyId("200001"), 1), i <= 8);
  playTurn();
  playTurn();
  EXPECT_EQ(player().minions->skill[0].leftcount, 0) << "and never unlimited";
}

}  // namespace
}  // namespace dw::test
