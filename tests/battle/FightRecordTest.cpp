/*
 * Checks the text form of battle records in both directions. saveFight() writes a played battle as
 * two JSON texts, one for the sides and one for the steps, and loadRecord() takes both and puts
 * the battle into replay, where getFinalDamage() hands out the recorded steps instead of new ones.
 * Unknown heroes, skills and steps are put up with, but text that is malformed or out of range is
 * refused as a whole and leaves the current battle as it was.
 */
#include "core/Log.h"
#include "tests/battle/Arena.h"

namespace dw::test {
namespace {

class Records : public Arena {
 protected:
  // Hero 404 is not in the tables and is left out, so this player side loads with two heroes, the
  // first of them made from a talent.
  const std::string sides =
      R"({"player":["_playerTeam",[[[0,"1"],"404","1"],900,800,"Ann"]],"enemy":["_enemyTeam",[["1"],700,700,"Bob"]]})";
};

TEST_F(Records, AreWrittenInTheServersForm) {
  start({{LineUpLead{LineUpTalent{.id = TalentId("1")}}, heroWith()}});
  fight->create_enemyTeam({{heroWith()}}, {"\"波\"\xff", 42});
  fight->start();
  // A rating of 101 makes the hit 1500 instead of 1000. With the first hero down the attack falls
  // to slot 2, recorded as ["1",2].
  player().base[Attr::rating] = 101;
  player().hero(1)->state = HeroState::Down;
  player().cur_hp = 0.5;
  for (int i = 0; i < 3; ++i) fight->getFinalDamage();
  fight->saveCCAInfo(1, 2, HeroId("7"));

  const FightReport report = *fight->saveFight();
  EXPECT_EQ(report.id, 42);
  // The quotes in the name are escaped, and the byte ff, which is not valid UTF-8, becomes the
  // replacement character.
  EXPECT_EQ(report.fightInfo, R"({"player":["_playerTeam",[[[0,"1"],"1"],100300,100300,"Ann"]],)"
                              R"("enemy":["_enemyTeam",[["1"],100000,100000,"\"波\"�"]]})");
  EXPECT_EQ(report.fightData,
            R"([["next_turn",0.5,100000,1],["create_att",0.5,100000,1],)"
            R"([["player",["1",2],1500,false,true,false,false,1],0,98500,1],["CCA",1,2,"7"]])");
}

TEST_F(Records, ReplayWhatTheyHoldEvenWhenPartsAreUnknown) {
  const std::string steps =
      R"([["CCA",1,2,"1"],["next_turn",800,700,1],["dance",800,700,1],)"
      R"([["TS","enemy",[1,77],"Volley"],800,700,1],)"
      R"([["enemy",["999",77],5,false,false,false,false,2],795,700,1],["TSE",795,700,1],)"
      R"([["player",["1",2],700,false,true,false,false,1],795,0,1]])";
  start();
  const log::Capture console;
  ASSERT_TRUE(fight->loadRecord(sides, steps));
  EXPECT_EQ(player().count(), 2);
  EXPECT_EQ(player().hero(1)->_talentid, "1");
  EXPECT_EQ(fight->get_playerHp(), 800);
  fight->start();
  EXPECT_TRUE(std::holds_alternative<step::NextTurn>(fight->getFinalDamage()));
  // The CCA step gave no result of its own, so the new turn came first. The unknown dance and the
  // team skill display each come back as Nothing.
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(std::holds_alternative<step::Nothing>(fight->getFinalDamage()));

  const auto unknown = std::get<Attack>(fight->getFinalDamage());
  EXPECT_FALSE(unknown.skill.base);
  EXPECT_EQ(unknown.time, 100);
  EXPECT_TRUE(console.contains("Error2 skill id 999"));
  fight->getFinalDamage();
  const auto last = std::get<Attack>(fight->getFinalDamage());
  // The record holds no ticks. The two attacks of this turn are spread over its 300 ticks, at 100
  // and 200.
  EXPECT_EQ(last.time, 200);
  EXPECT_EQ(last.target, 1);
  EXPECT_TRUE(last.rating && last.isnormal);
  EXPECT_TRUE(fight->won());
  EXPECT_FALSE(fight->saveFight());

  // Reading and writing again must give the same text, with the unknown step and skill still in
  // it.
  const std::optional<FightRecord> record = readFightRecord(data(), sides, steps);
  EXPECT_TRUE(record->isVictory());
  EXPECT_EQ(writeFightData(record->fightResult), steps);
}

TEST_F(Records, AReplayAimsAtEachSidesSlotsInTurn) {
  const std::string trio =
      R"({"player":["_playerTeam",[[[0,"1"],"1"],900,900,"Ann"]],"enemy":["_enemyTeam",[["1","1","1"],700,700,"Bob"]]})";
  const auto action = [](std::string_view side, bool isHeal) {
    return fmt::format(R"([["{}",["1",1],5,false,false,{},false,1],900,700,1])", side, isHeal);
  };
  std::string steps = R"([["next_turn",900,700,1])";
  // The player attacks (p) and heals (h); the enemy attacks (e).
  for (const char who : std::string_view("ppehpp"))
    steps += "," + action(who == 'e' ? "enemy" : "player", who == 'h');
  steps += "]";

  start();
  ASSERT_TRUE(fight->loadRecord(trio, steps));
  fight->start();
  std::vector<std::optional<int>> targets;
  while (fight->fighting()) {
    const BattleStep step = fight->getFinalDamage();
    if (const auto* attack = std::get_if<Attack>(&step)) targets.push_back(attack->target);
  }
  // Each side keeps its own place in the round of targets. The player's attacks go to 1, 2, 3 and
  // back to 1, the enemy's only one goes to 1, and the heal has no target and does not move the
  // round on.
  const std::vector<std::optional<int>> expected{1, 2, 1, std::nullopt, 3, 1};
  EXPECT_EQ(targets, expected);
}

TEST(RecordText, WritesEveryNumberInItsShortestForm) {
  // Besides the short form, the rows show that values are held between -1e15 and 1e15 and that a
  // negative zero loses its sign.
  const std::pair<double, const char*> cases[] = {
      {-5, "-5"},
      {-0.0, "0"},
      {0.25, "0.25"},
      {2.5e-7, "2.5e-07"},
      {123456789012, "123456789012"},
      {1e300, "1000000000000000"},
      {-1e300, "-1000000000000000"},
  };
  for (const auto& [hp, text] : cases) {
    EXPECT_EQ(writeFightData({{RecordEntry::NextTurn{}, hp, 0, 12}, {RecordEntry::CreateAtt{}, hp, hp}}),
              fmt::format(R"([["next_turn",{0},0,12],["create_att",{0},{0},1]])", text));
  }
  EXPECT_EQ(writeFightData({}), "[]");
  EXPECT_EQ(writeFightInfo({}), "{}");
}

TEST_F(Records, AnUnknownKindLeavesItsSideAndAnEmptyRecordEndsAtOnce) {
  start();
  ASSERT_TRUE(fight->loadRecord(R"({"player":["_playerTeam",[["1"],5,5,"Cy"]],"enemy":["Dragon",7]})", "[]"));
  EXPECT_EQ(player()._name, "Cy");
  // Bob comes from start(): a side of an unknown kind is not replaced, while the other side still
  // is.
  EXPECT_EQ(enemy()._name, "Bob");
  EXPECT_EQ(fight->playToEnd(), 1);
}

TEST_F(Records, ThatAreUnsoundChangeNothing) {
  const auto against = [](const std::string& enemySide) {
    return R"({"player":["_playerTeam",[["1"],5,5,"Cy"]],"enemy":)" + enemySide + "}";
  };
  // The rows go from broken JSON, very deep nesting and 3 MiB of blanks to single values out of
  // range, such as 21 heroes in a team. An event enemy 404 is refused too, although a hero 404 is
  // merely left out of a team.
  const std::pair<std::string, std::string> cases[] = {
      {"", "[]"},
      {"[]", "[]"},
      {sides, "{"},
      {sides, std::string(100000, '[') + std::string(100000, ']')},
      {sides, "[" + std::string(3 << 20, ' ') + "]"},
      {sides, R"([["next_turn",1,1]])"},
      {sides, R"([["next_turn",1e300,1,1]])"},
      {sides, R"([["next_turn",1,1,-1]])"},
      {sides, R"([[["nobody",["1",1],5,false,false,false,false,1],1,1,1]])"},
      {sides, R"([[["player",["1",1],5,false,false,false,false,101],1,1,1]])"},
      {sides, R"([[["TS","player",[1.5],""],1,1,1]])"},
      {against(R"(["EventEnemy",["404",1]])"), "[]"},
      {against(R"(["UnionBoss",["404",10000]])"), "[]"},
      {against(R"(["_playerTeam",[["1"],5,5,"Cy"]])"), "[]"},
      {against(R"(["_enemyTeam",[["1"],-5,5,"Cy"]])"), "[]"},
      {against(R"(["_enemyTeam",[)" + nlohmann::json(std::vector<std::string>(21, "1")).dump() +
               R"(,5,5,""]])"),
       "[]"},
  };
  start();
  for (const auto& [info, steps] : cases) {
    // A new capture for each row makes every refusal log its own message.
    const log::Capture console;
    EXPECT_FALSE(fight->loadRecord(info, steps)) << info << steps.substr(0, 80);
    EXPECT_TRUE(console.contains("cannot be read"));
    EXPECT_FALSE(fight->replayMode);
    EXPECT_EQ(player()._name, "Ann");
  }
}

}  // namespace
}  // namespace dw::test
