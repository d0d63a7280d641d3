/*
 * Plays the team screen as a player would, by tapping named nodes, then checks the texts on screen
 * against the session. Each test starts from a fresh harness whose server has been given the
 * heroes and experience, so no test sees another's team. The taps change the session and reach the
 * sandbox server, and a relogin drops what the client holds, so that what is read afterwards is
 * what the server kept.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/TeamModel.h"
#include "session/rules/LineUpEditor.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/routes/HeroRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

/// A new player with two heroes on the bench; the picker offers the second first.
class TeamList : public testing::Test {
 protected:
  TeamList() {
    game.give(heroCardId(kind, 1), 2);
    game.give(sandbox::kHeroExp, 1'000'000);
  }

  // The first tap opens the picker and the second takes its first offer. The new member goes after
  // the last one, so two calls fill rows 2 and 3.
  void addHero() {
    game.tap("Image_Add_Bg");
    game.tap("Layout_HeroList/ButtonHero");
  }
  // Rows count from 1 and the team from 0, so row 2 is index 1. Row 1 is the leader, whose entry
  // is an empty TeamMember. The result is a copy and still names the same hero after the row has
  // changed hands.
  TeamMember member(size_t row) { return game.session().myTeam.usingTeam.at(row - 1); }
  // Both ids are needed, because the two heroes are of one kind and differ only in infoId.
  int levelOf(const TeamMember& hero) { return game.session().myHero.find(hero.heroId, hero.infoId)->heroLv; }

  Harness game{{.player = Player::New, .language = "en"}};
  const HeroId kind{"1"};
};

TEST_F(TeamList, HeroesJoinChangeAndLeaveAndTheServerRemembers) {
  EXPECT_TRUE(game.has("Row1/Layout_zhujue"));
  EXPECT_TRUE(game.has("Row4/Text_Lock"));
  EXPECT_FALSE(game.has("Row5"));

  game.tap("Row3/Image_Add_Bg");
  game.tap("Layout_HeroList/ButtonHero");
  EXPECT_TRUE(game.has("Row2/Layout_Hero")) << "any free row adds after the last member";
  const TeamMember first = member(2);

  game.tap("Row2/Text_Class");
  game.tap("Button_change");
  // With two heroes owned and one of them in the team, a single button is left.
  EXPECT_FALSE(game.has("Layout_HeroList/ButtonHero[2]")) << "a member is not offered";
  game.tap("Layout_HeroList/ButtonHero");
  EXPECT_NE(member(2), first);

  // This brings `first` back in row 3. When row 2 leaves, it moves up, which is why row 3 offers a
  // free place again.
  addHero();
  game.tap("Row2/Text_Class");
  game.tap("Button_leave");
  EXPECT_TRUE(game.has("Row3/Layout_Add"));
  game.relogin();
  EXPECT_EQ(game.session().myTeam.usingTeam, (std::vector<TeamMember>{{}, first}));

  // The buttons go away by themselves: still there after 2.5 seconds, gone after 4.
  game.tap("Row2/Text_Class");
  game.wait(2.5);
  EXPECT_TRUE(game.has("Button_leave"));
  game.wait(1.5);
  EXPECT_FALSE(game.has("Button_leave"));
}

TEST_F(TeamList, TheLeaderShowsItsExperienceFromTheFirstLevel) {
  EXPECT_EQ(game.text("Row1/Text_Level"), "Lv.1");
  // Against what the next level takes, which the sandbox asks too.
  EXPECT_EQ(game.text("Row1/Text_Bar_Title"), "0/600");
  // One short of the 600 that level 2 takes. The next 101 make 700 in all, which pays the 600 and
  // leaves 100 towards the 1350 of the following level.
  game.give(sandbox::kTalentExp, 599);
  EXPECT_EQ(game.text("Row1/Text_Level"), "Lv.1");
  game.give(sandbox::kTalentExp, 101);
  EXPECT_EQ(game.text("Row1/Text_Level"), "Lv.2");
  EXPECT_EQ(game.text("Row1/Text_Bar_Title"), "100/1350");
}

TEST_F(TeamList, ATapIsOneLevelAndAHoldTenASecond) {
  addHero();
  const int64_t power = game.session().myCommon._zhanli;
  game.tap("Row2/Button_Levelup");
  EXPECT_EQ(game.text("Row2/Text_Level"), "Lv.2");
  game.hold("Row2/Button_Levelup", 1);
  // A hold that went on after its release would add about ten more levels here and leave the range
  // below.
  game.wait(1);
  EXPECT_NEAR(levelOf(member(2)), 12, 1);
  EXPECT_GT(game.session().myCommon._zhanli, power);
}

TEST_F(TeamList, TheOfferedAndFlyingGainIsTheHerosOwnPower) {
  addHero();
  const TeamMember hero = member(2);
  auto ownPower = [&] {
    return game.session().myHero.get_zhanli(*game.session().myHero.find(hero.heroId, hero.infoId));
  };
  // If both gains were equal at each level, the checks in the loop could not tell which one the
  // row shows. At least one level must set them apart.
  bool squadDiffers = false;
  for (int level = 1; level <= 4; ++level) {
    const int64_t own = ownPower(), squad = game.session().myCommon._zhanli;
    // Read before the tap, since the row then offers the gain of the following level.
    const std::string offered = game.text("Row2/Text_Addzhanli");
    game.tap("Row2/Button_Levelup");
    const std::string gained = fmt::format("+{}", ownPower() - own);
    EXPECT_EQ(offered, gained) << level;
    EXPECT_EQ(game.text("Row2/Text_PowerGained"), gained) << level;
    squadDiffers |= game.session().myCommon._zhanli - squad != ownPower() - own;
    game.wait(1);
  }
  EXPECT_TRUE(squadDiffers) << "the squad's gain would pass for the hero's";
}

TEST_F(TeamList, AHoldStaysWithItsHeroWhenTheRowChangesHands) {
  addHero();
  addHero();
  const TeamMember held = member(2), other = member(3);
  const Vec2 button = game.pointOf("Row2/Button_Levelup");
  director().touchDown(button);
  // The finger stays down while rows 2 and 3 change places and the scene is redrawn under it. Half
  // a second at ten levels a second takes the held hero well past 3, and the hero now under the
  // finger must gain nothing.
  LineUpEditor editor = LineUpEditor::inUse(game.session());
  editor.move(2, 3);
  postTeamInfo(game.session(), editor.lineUp(), EngineSetsMode::Keep);
  game.app().mainScene()->updateHero();
  game.wait(.5);
  director().touchUp(button);
  game.settle();
  EXPECT_GT(levelOf(held), 3);
  EXPECT_EQ(game.text("Row2/Text_Level"), "Lv.1");
  EXPECT_EQ(levelOf(other), 1);
}

TEST_F(TeamList, AHoldEndsAtTheCapWithOneOfferOfAStar) {
  addHero();
  const TeamMember hero = member(2);
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    // Two levels below the cap of 100, which a hold of one second would pass by far.
    sandbox::heroOf(context, hero.heroId.str(), hero.infoId).set_level(98);
  });
  game.give(game.data().QX_M_HERO.at(kind).chip, 50);
  std::vector<TeamMember> offered;
  game.app().routes().add<route::StarUp>(
      [&](const route::StarUp& starUp) { offered.push_back(starUp.hero); });
  game.hold("Row2/Button_Levelup", 1);
  EXPECT_EQ(levelOf(hero), 100);
  // One entry means that the rest of the hold, after the cap, did not make the offer again.
  EXPECT_EQ(offered, std::vector{hero});
  EXPECT_EQ(game.text("Row2/Text_Levelup"), "Star up");
}

// The pick on screen is no tap to make again: made while the player is in doubt, it reaches the server once
// the read has arrived.
TEST_F(TeamList, AnEditMadeInDoubtReachesTheServerAfterTheRead) {
  game.network().hung = true;
  game.session().netcmd.postRequest(game.session().netcmd.reset());
  // The request is never answered, so waiting past the deadline leaves the client unsure of the
  // player's state.
  game.wait(Loopback::kDeadline + 1);
  ASSERT_TRUE(game.session().netcmd.stale());
  addHero();
  game.network().hung = false;
  // No tap: while the edit waits, the player is read again by itself.
  game.waitUntil([&] { return !game.session().netcmd.stale(); },
                 Loopback::kDeadline * NetCmd::kFullReadAttempts + NetCmd::kResultReread, "the read");
  game.settle();
  game.relogin();
  // The leader's entry and the added hero, as the server has them.
  EXPECT_EQ(game.session().myTeam.usingTeam.size(), 2u);
}

TEST_F(TeamList, TheTutorialCanAddAndLevelAMember) {
  const GuideRegistry& guide = game.app().guide();
  EXPECT_EQ(guide.target("lineUp.levelup2"), nullptr);
  // There is no member in row 2 yet, so this must do nothing and must not be kept for later. The
  // hero ends at level 2, not 3.
  guide.perform("lineUp.levelup2");
  guide.perform("lineUp.addHero");
  EXPECT_NE(guide.target("heroList.first"), nullptr);
  guide.perform("heroList.pickFirst");
  game.settle();
  EXPECT_EQ(guide.target("lineUp.levelup2"), &game.node("Row2/Button_Levelup"));
  guide.perform("lineUp.levelup2");
  game.settle();
  EXPECT_EQ(levelOf(member(2)), 2);
}

}  // namespace
}  // namespace dw
