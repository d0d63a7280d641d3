/*
 * Drives the raid tab as a player would, by tapping named nodes, and checks both the texts shown
 * and the session behind them. The fixture's steps build on each other: openTab outfits the player
 * and opens the tab, then startRun or fightBounty goes through a row's dialog. A call to decide
 * must come before the tap that begins a fight, since it sets the outcome in advance; tests
 * without it play a real battle. The plain TEST cases build their own Harness because they need a
 * chosen seed or a new player.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/Strings.h"
#include "properties/GameData.h"
#include "sandbox/Outfit.h"
#include "session/models/RaidState.h"
#include "shell/GuideRegistry.h"
#include "shell/SceneManager.h"
#include "tests/areas/campaign/strip/StripFixture.h"

namespace dw {
namespace {

const ItemId kKeys{"28001"};

class RaidTab : public StripFixture {
 protected:
  void openTab() {
    game.edit([](sandbox::Context& context) { sandbox::outfit(context, 10); });
    // Gives the difference, so exactly 15 are held whatever the outfit brought; later counts rely
    // on it.
    game.give(kKeys, 15 - game.session().getCount(kKeys));
    game.tap("Button_Raid");
  }

  void startRun() {
    game.tap("Layout_Raid/Button_go");
    game.tap("Button_Start");
  }

  /// The next battles end at once.
  void decide(bool won, int seconds = 20) {
    // The time is in hundredths of a second, and the extra 99 shows that each fight's fraction is
    // dropped: 30 and 40 seconds become 3099 and 4099, which count as 70 together, not 71.
    game.decideBattles({.won = won, .cost_time = seconds * 100 + 99., .fight = nullptr});
  }

  void fightBounty() {
    game.tap("Layout_RewardBattle/Button_go");
    game.tap("Button_Start");
  }

  // Casting to a reference makes a node that is no LoadingBar throw instead of yielding null.
  float percent(const char* bar) { return dynamic_cast<LoadingBar&>(game.node(bar)).percent(); }
};

TEST_F(RaidTab, LockedRowsSayWhereTheyOpenAndOpenWhileShown) {
  game.tap("Button_Raid");
  EXPECT_EQ(game.text("Layout_Raid/Text_Lock"), "Clear 6-4 to unlock");
  EXPECT_FALSE(game.has("Button_go"));

  game.server().setProgress(Harness::kGuest, 6, 4);
  game.give(kKeys, 1);
  EXPECT_TRUE(game.has("Layout_Raid/Button_go"));
  EXPECT_FALSE(game.has("Layout_RewardBattle/Button_go"));
  EXPECT_EQ(game.app().guide().target("raid.cave"), &game.node("Layout_Raid"));
  game.app().guide().perform("raid.showLayer");
  EXPECT_EQ(game.text("Text_difficult"), "1");
}

TEST_F(RaidTab, ARunShowsItsTimeSurvivesItsDialogAndPaysAtTheEnd) {
  openTab();
  startRun();
  // A copy, so that the events and their times stay at hand while the session's run moves on.
  const OpenRaid run = *game.session().raids.openRaid;
  const int total = run.event[0].time_counter + run.event[1].time_counter + run.event[2].time_counter;
  decide(true, 30);
  game.tap("Button_start");
  decide(false, 40);
  game.tap("Button_start");
  // The first win moved the run on, so the second fight meets event 1.
  EXPECT_EQ(std::get<foe::Raid>(game.decidedFoes().back()).event, run.event[1].eventid);
  EXPECT_EQ(game.text("text_limittime"), fmt::format("{}S", total));
  // The lost fight's 40 seconds count as well as the won one's 30.
  EXPECT_EQ(game.text("text_time"), fmt::format("{}S", total - 70));
  EXPECT_EQ(game.text("Msg_Raid/Text_Title"),
            game.data().RAID.at(run.id).name.str() + "(" + MY_STRING("dijiceng", run.level) + ")");
  // Bars start at 15 percent and spread the share over the other 85: 70 of 700 seconds would stand
  // at 23.5.
  EXPECT_NEAR(percent("Bar_limittime"), 15 + 85. * run.event[0].time_counter / total, .01);
  EXPECT_NEAR(percent("Bar_Player"), 15 + 85. * 70 / total, .01);
  EXPECT_TRUE(game.has("Enemy1/Layout_finish"));
  EXPECT_FALSE(game.has("Enemy2/Layout_finish"));

  game.tap("Button_Close");
  game.give(kKeys, 5);
  startRun();
  // Of 15 + 5 keys 10 are left, so both starts together took 10.
  EXPECT_EQ(game.session().getCount(kKeys), 10);
  decide(true, 5);
  // Enemy1 stayed beaten when the dialog was closed, so two wins finish the run.
  game.tap("Button_start");
  game.tap("Button_start");
  EXPECT_FALSE(game.has("Msg_Raid"));
  EXPECT_GT(game.session().getCount(ItemId("28204")), 0);
  closeReward();

  game.tap("Layout_Raid/Button_go");
  EXPECT_EQ(game.text("Text_difficult"), "2");
  game.tap("Button_change_left");
  EXPECT_EQ(game.text("Text_difficult"), "1");
  EXPECT_FALSE(game.node("Button_change_left").enabled());
}

TEST_F(RaidTab, ARunOutOfTimeEndsUnpaid) {
  openTab();
  startRun();
  // Longer than the run's whole time, so even a won fight ends it, with neither reward nor next
  // level.
  decide(true, 500);
  game.tap("Button_start");
  EXPECT_EQ(game.app().mainScene()->DIALOG().childCount(), 0u);
  EXPECT_EQ(game.session().raids.RaidMaxLevel.at("1"), 1);
}

TEST_F(RaidTab, OnlyAWonBountyUsesATryAndTriesReturnNextDay) {
  openTab();
  decide(false);
  fightBounty();
  EXPECT_EQ(game.text("Layout_RewardBattle/Text_count"), "10/10");

  decide(true);
  // Each win raises the level of the next bounty, so the expected foe is looked up afresh for
  // every round.
  for (int level = 1; level <= 10; ++level) {
    fightBounty();
    EXPECT_EQ(std::get<foe::Bounty>(game.decidedFoes().back()).level,
              findLayer(game.data().REWARD_TASK.at("1").reward_task_layer, level)->level);
    closeReward();
  }
  // The other bounty row keeps its own count.
  EXPECT_EQ(game.text("Layout_RewardBattle2/Text_count"), "10/10");
  game.tap("Layout_RewardBattle/Button_go");
  EXPECT_TRUE(game.sees(MY_STRING("no_challenge_times")));
  EXPECT_FALSE(game.has("Button_Start"));

  game.skip(86400);
  game.settle();
  EXPECT_EQ(game.text("Layout_RewardBattle/Text_count"), "10/10");
}

// A won bounty whose reply was lost, and that the read shows counted, shows the reward that its reply would
// have, some of it by chance, and nobody is asked to try again.
TEST(RaidBounty, AWinWhoseReplyWasLostShowsItsRewardOnceTheReadTells) {
  for (const uint64_t seed : {1, 6}) {
    std::vector<std::string> answered;
    // The answered pass comes first and records the cells that the lost pass must match; the
    // shared seed makes their chance part equal.
    for (const bool lost : {false, true}) {
      SCOPED_TRACE(fmt::format("seed {}{}", seed, lost ? ", reply lost" : ""));
      Harness game({.player = Player::New, .language = "en", .seed = seed});
      game.edit([](sandbox::Context& context) { sandbox::outfit(context, 10); });
      game.tap("Button_Raid");
      game.decideBattles({.won = true, .cost_time = 2099., .fight = nullptr});
      if (lost)
        game.network().spoil(Loopback::Fault::Late, Loopback::carrying("submitRewardTaskScoreCommand"));
      bool toldToTryAgain = false;
      game.tap("Layout_RewardBattle/Button_go");
      game.tap("Button_Start");
      game.waitUntil(
          [&] {
            // Sampled at every check, since the message could be gone by the time the reward
            // shows.
            toldToTryAgain |= game.sees(MY_STRING("network_error"));
            return game.has("Layout_Lottery");
          },
          3 * Loopback::kDeadline, "the reward");
      game.wait(3);  // its cells are revealed
      EXPECT_FALSE(toldToTryAgain);
      // One try of ten is gone in both passes: the lost reply neither hides the win nor counts it
      // twice.
      EXPECT_EQ(game.session().raids.rewardTask.at("1").leftcount(), 9);
      if (!lost) {
        answered = rewardCells();
        // Without this, two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(answered.empty());
        continue;
      }
      EXPECT_EQ(rewardCells(), answered);
    }
  }
}

TEST_F(RaidTab, ARealFightIsReportedWithItsTimeAndSkipTicket) {
  const ItemId ticket("28002");
  openTab();
  // Exactly one ticket, so that the zero at the end shows the skip used it.
  game.give(ticket, 1 - game.session().getCount(ticket));
  startRun();
  game.tap("Button_start");
  game.tap("Button_Skips");
  game.waitFor("Enemy1/Layout_finish", 30);
  EXPECT_EQ(screen::findAll("Msg_Raid").size(), 1u);
  EXPECT_GT(game.session().raids.openRaid->costtime, 0);
  EXPECT_EQ(game.session().getCount(ticket), 0);
}

TEST_F(RaidTab, AFightIsReportedAfterTheScreensThatBeganItHaveGone) {
  openTab();
  startRun();
  // Taken before the fight, as the baseline that the late report must exceed.
  const int64_t spent = game.session().raids.openRaid->costtime;
  game.tap("Button_start");
  // The covering battle hides the run's dialog; it goes with the tab.
  game.app().mainScene()->DIALOG().removeAllChildren();
  game.app().sceneManager().closeAll();
  game.settle();
  ASSERT_FALSE(game.has("Layout_Raid"));

  // Set on the session directly; this test hands out no skip ticket.
  game.session().myCommon._hasMonthCard = true;
  game.tap("Button_Skips");
  game.waitUntil([&] { return !game.app().mainScene()->inBattle(); }, 30, "the end of the battle");
  game.settle();
  EXPECT_GT(game.session().raids.openRaid->costtime, spent);
}

TEST(RaidTour, LeadsFromTheBottomBarToThePicker) {
  Harness game({.player = Player::New});
  game.server().setProgress(Harness::kGuest, 6, 4);
  // Progress was changed on the server, so a new login brings the client up to it.
  game.relogin();
  game.app().open(route::Tour{6, 4});
  game.waitFor("GuideBg");
  // The check itself taps the tour onward, so the test doesn't depend on how many steps it has.
  game.waitUntil(
      [&] {
        game.tap("GuideBg");
        return !game.has("GuideBg");
      },
      20, "the tour to end");
  EXPECT_TRUE(game.has("Layout_Raid"));
  EXPECT_TRUE(game.has("Layout_cost"));
}

}  // namespace
}  // namespace dw
