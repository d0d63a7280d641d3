/*
 * Follows the skills of a class through learning, choosing and resetting. Learning and choosing
 * are separate: a paid level goes into the list of learned skills, while the class keeps one
 * chosen skill for each row, which changes only by its own command or a reset. The tests put the
 * class level and the stocks in place directly, then send the command and read the stored player
 * back. Choices and rows count from 1.
 */
#include "properties/units/Growth.h"
#include "protocol/account.proto.h"
#include "protocol/heroes.proto.h"
#include "sandbox/Roster.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

/// The new guest plays class "6", whose rows 2 to 5 offer two skills and rows 1 and 6 one.
class TalentsTest : public SandboxTest {
 protected:
  void SetUp() override { start(); }

  // Writes the level without paying for it or passing through the levels below. The class level
  // decides which rows are open and how far their skills may rise.
  void setClassLevel(int level) {
    edit([&](Context& context) { talentOf(context, "6").set_level(level); });
  }
  // A skill without a record counts as level 0, so not learned and never stored look the same to
  // the tests.
  int64_t learned(int row, int choice) {
    // The loop walks a list inside this state, so the state is held in a variable that outlives
    // it.
    const state::Player stored = player();
    for (const auto& skill : stored.talent_skills()) {
      if (skill.talentid() == "6" && skill.orderid() == row && skill.skillid() == choice)
        return skill.level();
    }
    return 0;
  }
  // Rows count from 1 and the stored list from 0, hence row - 1; the row must be at least 1. The
  // entry is returned as a copy because the state read here ends with the call.
  pb::UserTalentOrder chosen(int row) {
    const state::Player stored = player();
    for (const auto& talent : stored.talents()) {
      if (talent.id() == "6" && row <= talent.skill_size()) return talent.skill(row - 1);
    }
    // Records the failure and carries on with an empty entry, because the fatal assertions of
    // GoogleTest cannot be used in a function that returns a value.
    ADD_FAILURE() << "no skill of row " << row;
    return {};
  }

  pb::ResponseCommand levelUp(int row, int choice, const std::string& id = "6") {
    return client.send([&](auto& request) {
      auto& command = *request.mutable_talentskilllevelupcommand();
      command.set_id(id);
      command.set_order(row);
      command.set_skillid(choice);
    });
  }
  pb::ResponseCommand choose(int row, int choice) {
    return client.send([&](auto& request) {
      auto& command = *request.mutable_talentchangeskillcommand();
      command.set_id("6");
      command.set_order(row);
      command.set_skillid(choice);
    });
  }
  pb::ResponseCommand reset() {
    return client.send([&](auto& request) { request.mutable_talentresetskillcommand()->set_id("6"); });
  }
  pb::ResponseCommand use(const std::string& id) {
    return client.send([&](auto& request) { request.mutable_talentchangeusecommand()->set_id(id); });
  }
};

TEST_F(TalentsTest, OnlyAnUnlockedClassCanBeTakenIntoUse) {
  // A locked class, an id that is no class of the player's and an empty id get the same refusal.
  for (const char* id : {"1", "11", ""}) EXPECT_EQ(refusalOf(use(id)), "sandboxNoSuchTalent") << id;
  edit([](Context& context) { unlockTalent(context, TalentId("1")); });
  EXPECT_EQ(use("1").userinfocommand().user().usetalentid(), "1");
  EXPECT_EQ(player().user().usetalentid(), "1");
}

TEST_F(TalentsTest, ASkillRisesWithinTheClassLevelsCapAndPaysItsRowsPrice) {
  own("24101", 1'000);
  own("1001", 1'000'000);
  // Without diamonds the price has to come from the cores and the gold alone, which makes the
  // exact amounts below meaningful.
  own("1002", 0);
  EXPECT_EQ(refusalOf(levelUp(2, 2)), "sandboxLevelTooLow");  // row 2 opens at class level 10
  setClassLevel(10);
  EXPECT_EQ(refusalOf(levelUp(1, 2)), "sandboxBadRequest");  // row 1 has one choice
  EXPECT_EQ(refusalOf(levelUp(2, 3)), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(levelUp(2, 2, "1")), "sandboxNoSuchTalent");  // a locked class

  const auto reply = levelUp(2, 2);
  ASSERT_EQ(errorOf(reply), 0);
  EXPECT_EQ(learned(2, 2), 1);
  EXPECT_EQ(owns("24101"), 1'000 - 44);
  EXPECT_EQ(owns("1001"), 1'000'000 - 2'800);
  EXPECT_TRUE(reply.has_usertalentcommand());
  EXPECT_EQ(refusalOf(levelUp(2, 2)), "sandboxLevelTooLow");  // the cap of row 2 at level 10 is 1
  EXPECT_EQ(chosen(2).skillid(), "1");                        // learning chooses nothing
}

TEST_F(TalentsTest, AShortfallIsMadeUpWithDiamondsOrRefused) {
  // Level 12 opens row 2, so the refusal that follows is about the price and not about the level.
  setClassLevel(12);
  own("24101", 0);
  own("1001", 0);
  own("1002", 0);
  EXPECT_EQ(refusalOf(levelUp(2, 1)), "sandboxNotEnough");
  EXPECT_EQ(learned(2, 1), 0);
  // 44 cores at 5 and 2800 gold at 0.01.
  own("1002", 1'000);
  ASSERT_EQ(errorOf(levelUp(2, 1)), 0);
  // 44 * 5 = 220 for the cores and 2800 * 0.01 = 28 for the gold, so 752 remain. Gold is dearer
  // here than in the common shop, where a diamond covers 1000 of it.
  EXPECT_EQ(owns("1002"), 1'000 - 220 - 28);
  EXPECT_EQ(learned(2, 1), 1);
}

TEST_F(TalentsTest, TheTopLevelOfARowIsFinal) {
  setClassLevel(60);
  own("1002", 10'000'000);
  // The skill is put at its last level directly. The high class level and the diamonds leave the
  // top of the row as the only reason for a refusal.
  edit([](Context& context) { setTalentSkill(context, talentOf(context, "6"), 6, 1, 5); });
  EXPECT_EQ(refusalOf(levelUp(6, 1)), "sandboxAtMaximum");
  EXPECT_EQ(learned(6, 1), 5);
}

TEST_F(TalentsTest, OnlyALearnedSkillCanBeChosen) {
  setClassLevel(10);
  EXPECT_EQ(refusalOf(choose(2, 2)), "sandboxSkillNotLearned");
  EXPECT_EQ(refusalOf(choose(6, 2)), "sandboxBadRequest");
  // Diamonds cover whatever cores and gold are lacking, so the level can be bought without setting
  // up either.
  own("1002", 10'000);
  levelUp(2, 2);
  ASSERT_EQ(errorOf(choose(2, 2)), 0);
  EXPECT_EQ(chosen(2).skillid(), "2");
  EXPECT_EQ(chosen(2).level(), 1);
}

TEST_F(TalentsTest, AResetCostsGoldAndHandsBackWhatTheLevelsCost) {
  setClassLevel(12);
  own("24101", 10'000);
  own("1001", 1'000'000);
  // Row 1 starts at level 1 without a purchase, so two rises reach 3. The class level of 12 lets
  // row 2 reach 2, where level 10 stops it at 1.
  for (int i = 0; i < 2; ++i) levelUp(1, 1);  // row 1: from 1 to 3
  levelUp(2, 2);
  levelUp(2, 2);
  choose(2, 2);
  ASSERT_EQ(learned(1, 1), 3);
  ASSERT_EQ(learned(2, 2), 2);

  // One gold below the fee is refused although the refund would be larger: the fee must be in hand
  // before anything is returned.
  own("1001", 9'999);
  EXPECT_EQ(refusalOf(reset()), "sandboxNotEnough");
  EXPECT_EQ(learned(2, 2), 2);

  own("1001", 10'000);
  const int64_t cores = owns("24101");
  const auto reply = reset();
  ASSERT_EQ(errorOf(reply), 0);
  // Row 1 levels 2 and 3, row 2 levels 1 and 2.
  EXPECT_EQ(lootOf(reply.rewardcommand(), "24101"), 40 + 50 + 44 + 72);
  EXPECT_EQ(lootOf(reply.rewardcommand(), "1001"), 2'000 + 3'000 + 2'800 + 5'600);
  EXPECT_EQ(owns("24101"), cores + 206);
  // 10,000 - 10,000 + 13,400: the fee is taken and the refund of 2,000 + 3,000 + 2,800 + 5,600 is
  // added in full.
  EXPECT_EQ(owns("1001"), 13'400);
  // Row 1 falls back to the level it began with, which was not paid for and is not refunded. Row 2
  // falls to 0, and its choice returns to the first skill.
  EXPECT_EQ(learned(1, 1), 1);
  EXPECT_EQ(learned(2, 2), 0);
  EXPECT_EQ(chosen(2).skillid(), "1");
  EXPECT_EQ(chosen(2).level(), 0);
}

TEST_F(TalentsTest, TheHeroBookIsSentWhenAsked) {
  EXPECT_FALSE(client.refresh().has_userpokedecommand());
  const auto reply = client.send([](auto& request) { request.mutable_userpokedecommand(); });
  EXPECT_TRUE(reply.has_userpokedecommand());
}

}  // namespace
}  // namespace dw::sandbox
