#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>

#include "common/Settings.h"
#include "core/Files.h"
#include "properties/world/Campaign.h"
#include "shell/GuideRegistry.h"
#include "shell/routes/SocialRoutes.h"
#include "tests/areas/campaign/strip/StripFixture.h"

namespace dw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class CampaignEvents : public StripFixture {
 protected:
  void openBookWith(std::initializer_list<std::pair<const char*, int>> events) {
    game.server().setProgress(Harness::kGuest, 2, 0);
    game.edit([&](sandbox::Context& context) {
      context.player.clear_events();
      for (const auto& [id, stage] : events) {
        pb::Event& event = *context.player.add_events();
        event.set_order(kFirstBagOrder + 100 + context.player.events_size());
        event.set_eventid(id);
        event.set_daguan(stage);
      }
      context.player.mutable_level()->set_eventtime(context.now + kSecondsPerBagEvent);
    });
    game.tap("Button_Book");
  }
};

TEST_F(CampaignEvents, TheFirstEventIsFoughtRewardedAndThenToured) {
  game.tap("Button_Battle");
  ASSERT_TRUE(game.app().mainScene()->inBattle());
  game.waitUntil([&] { return !game.app().mainScene()->inBattle(); }, 90);
  game.settle();

  ASSERT_EQ(results.size(), 1u);
  const auto& result = results[0].eventresultcommand();
  EXPECT_TRUE(result.ret() && result.order() == 1 && result.turn() > 0 && !result.has_finalid());
  EXPECT_THAT(tours, IsEmpty());
  closeReward();
  EXPECT_THAT(tours, ElementsAre(Tour{1, 1}));
  EXPECT_THAT(game.text("Text_levelname"), StartsWith("1-2."));
  EXPECT_TRUE(game.has("playerSkeleton"));
}

TEST_F(CampaignEvents, OnlyTheFirstThreeDefeatsAreCountedAndToured) {
  goTo(1, 5);
  decideBattles(false);
  std::vector<int64_t> counted;
  for (int defeat = 0; defeat < 4; ++defeat) {
    game.tap("Button_Battle");
    counted.push_back(results.back().greenhandcommand().failed());
  }
  EXPECT_THAT(counted, ElementsAre(1, 2, 3, 0));
  EXPECT_THAT(tours, ElementsAre(Tour{0, 1}, Tour{0, 2}, Tour{0, 3}));
  EXPECT_THAT(game.text("Text_levelname"), StartsWith("1-6."));
  EXPECT_EQ(foes().at(0).level,
            campaignBattleLevel(game.data(), game.data().QX_EVENT.at(foes()[0].event), 1, 6));
}

// The server applied the result: once the player has been read, the strip stands where the server does.
TEST_F(CampaignEvents, AWinWhoseReplyWasLostMovesTheStripOn) {
  goTo(1, 5);
  decideBattles(true);
  EXPECT_THAT(game.text("Text_levelname"), StartsWith("1-6."));
  game.network().spoil(Loopback::Fault::Drop, Loopback::carrying("eventResultCommand"));
  game.tap("Button_Battle");
  game.settle();
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_THAT(game.text("Text_levelname"), StartsWith("1-7."));
}

// A result's tour is asked for once the read shows the server applied it, a defeat's too; one that never
// reached the server asks for none, and is fought again.
TEST_F(CampaignEvents, AResultWhoseReplyWasLostAsksForItsTourWhenTheReadShowsItApplied) {
  const auto isResult = Loopback::carrying("eventResultCommand");
  decideBattles(false);
  game.network().spoil(Loopback::Fault::Late, isResult);
  game.tap("Button_Battle");
  game.settle();
  EXPECT_THAT(tours, ElementsAre(Tour{0, 1}));
  EXPECT_EQ(game.session().myCommon._failed, 1);

  tours.clear();
  decideBattles(true);
  game.network().down = true;
  game.tap("Button_Battle");
  game.network().down = false;
  game.wait(2);
  game.tap("Button_Battle");  // reads the player
  game.settle();
  EXPECT_THAT(tours, IsEmpty());
  EXPECT_THAT(game.text("Text_levelname"), StartsWith("1-1."));
  game.tap("Button_Battle");
  closeReward();
  EXPECT_THAT(tours, ElementsAre(Tour{1, 1}));

  // Played on elsewhere meanwhile: the server refuses the result, and the read finds the squad further on.
  tours.clear();
  game.server().setProgress(Harness::kGuest, 1, 14);
  game.network().spoil(Loopback::Fault::Late, isResult);
  game.tap("Button_Battle");
  game.settle();
  EXPECT_THAT(game.text("Text_levelname"), StartsWith("1-15."));
  EXPECT_THAT(tours, IsEmpty());
}

// A win whose reply was lost and that the read shows counted: the reward that its reply would have shown,
// then its tour, and nobody is asked to try again. Of the first fight, its own loot; of the second, the
// stage's loot, some of it by chance.
TEST(CampaignResults, AWinWhoseReplyWasLostShowsItsRewardBeforeItsTour) {
  for (const int cleared : {0, 1}) {
    std::vector<std::string> answered;
    std::vector<std::pair<int, int>> answeredTours;
    for (const bool lost : {false, true}) {
      SCOPED_TRACE(fmt::format("event {}{}", cleared + 1, lost ? ", reply lost" : ""));
      Harness game({.player = Player::New, .language = "en"});
      std::vector<std::pair<int, int>> tours;
      game.app().routes().add<route::Tour>(
          [&](route::Tour tour) { tours.emplace_back(tour.stage, tour.order); });
      if (cleared > 0) {
        game.server().setProgress(Harness::kGuest, 1, cleared);
        game.relogin();
      }
      game.decideBattles({.won = true, .turns = 7, .fight = nullptr});
      if (lost) game.network().spoil(Loopback::Fault::Late, Loopback::carrying("eventResultCommand"));
      bool toldToTryAgain = false;
      game.tap("Button_Battle");
      game.waitUntil(
          [&] {
            toldToTryAgain |= game.sees(MY_STRING("network_error"));
            return game.has("Layout_Lottery");
          },
          3 * Loopback::kDeadline, "the reward");
      game.wait(3);  // its cells are revealed
      EXPECT_FALSE(toldToTryAgain);
      EXPECT_TRUE(tours.empty()) << "the tour follows the reward";
      const std::vector<std::string> cells = rewardCells();
      // A new hero's card goes with a tap beside it.
      game.waitUntil(
          [&] {
            if (game.has("MsgBox_NewHeroDetail")) game.tap(Vec2{320, 20});
            if (game.has("Layout_Lottery")) game.tap("Layout_Lottery");
            return !game.has("Layout_Lottery") && !game.has("MsgBox_NewHeroDetail");
          },
          20, "the reward to close");
      game.settle();
      if (!lost) {
        answered = cells;
        answeredTours = tours;
        ASSERT_FALSE(answered.empty());
        continue;
      }
      EXPECT_EQ(cells, answered);
      EXPECT_EQ(tours, answeredTours);
      if (cleared == 0) {
        EXPECT_THAT(tours, ElementsAre(std::pair(1, 1)));
      }
    }
  }
}

// A win posted behind a request whose reply is then lost waits for the read, however many reads fail, and
// goes once the server is back: it counts. One that the read shows moot is dropped and says so.
TEST_F(CampaignEvents, AWinPostedInDoubtCountsOnceTheServerIsBack) {
  for (const bool playedElsewhere : {false, true}) {
    SCOPED_TRACE(playedElsewhere ? "played on elsewhere" : "the server is back");
    goTo(1, 5);
    decideBattles(true);
    results.clear();
    game.network().hung = true;
    game.session().netcmd.postRequest(game.session().netcmd.reset());
    game.tap("Button_Battle");
    game.wait(Loopback::kDeadline * (1 + NetCmd::kFullReadAttempts) + 1);
    ASSERT_TRUE(game.session().netcmd.stale());
    ASSERT_TRUE(game.network().idle()) << "every read has given up";
    game.network().hung = false;
    if (playedElsewhere) game.server().setProgress(Harness::kGuest, 1, 9);

    game.tap("Button_Battle");  // reads the player
    game.settle();
    EXPECT_FALSE(game.session().netcmd.stale());
    EXPECT_EQ(game.sees(MY_STRING("resultNotCounted")), playedElsewhere);
    EXPECT_EQ(results.size(), playedElsewhere ? 0u : 1u) << "sent once, or dropped unsent";
    game.wait(2);
    EXPECT_EQ(game.has("LotteryHeroScene"), !playedElsewhere) << "the won fight's chest";
    EXPECT_THAT(game.text("Text_levelname"), StartsWith(playedElsewhere ? "1-10." : "1-7."));
  }
}

// A read that counts more defeats than the lost one tells of fights lost elsewhere too: that defeat's tour is
// not asked for on its word.
TEST_F(CampaignEvents, ALostDefeatIsNotTakenAsAppliedWhenTheReadCountsMore) {
  decideBattles(false);
  game.network().intercept = [this,
                              spent = false](const HttpRequest& http) mutable -> std::optional<HttpResponse> {
    if (spent || !Loopback::carrying("eventResultCommand")(http)) return std::nullopt;
    spent = true;
    game.network().forward(http);
    game.server().edit(Harness::kGuest, [](sandbox::Context& context) { context.user.set_failed(2); });
    return HttpResponse{.error = "connection reset"};
  };
  game.tap("Button_Battle");
  game.settle();
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_EQ(game.session().myCommon._failed, 2);
  EXPECT_THAT(tours, IsEmpty());
}

// The note that a result in doubt leaves on the device tells this player and this login apart without the
// session, which is all that a request needs, and sits in a file that only its owner may read.
TEST_F(CampaignEvents, AResultInDoubtIsNotedWithoutTheSessionForTheOwnerOnly) {
  game.network().down = true;
  decideBattles(true);
  game.tap("Button_Battle");
  const std::string file = readFile(game.dataDir() / "local_config").value();
  ASSERT_FALSE(game.session().myCommon._session.empty());
  EXPECT_THAT(file, HasSubstr("resultInDoubt"));
  EXPECT_THAT(file, Not(HasSubstr(game.session().myCommon._session)));
  EXPECT_EQ(
      std::filesystem::status(game.dataDir() / "local_config").permissions() & std::filesystem::perms::all,
      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A note that an earlier login left brings its tour only when it is this player's, field by field in range,
// and asks for a tour; every note is gone after the login, whatever it held.
TEST_F(CampaignEvents, ANoteFromAnEarlierLoginIsCheckedAndThenDropped) {
  goTo(1, 1);  // as after the first fight, won: its tour is owed if a note asks for it
  const PlayerProfile& me = game.session().myCommon;
  const auto like = [&](const nlohmann::json& change) {
    nlohmann::json note{{"server", me._serverId},
                        {"player", me._id},
                        {"registered", me._registerTime},
                        {"login", "an earlier one"},
                        {"stage", 1},
                        {"order", 1},
                        {"won", true},
                        {"failedBefore", 0}};
    for (const auto& [key, value] : change.items()) {
      if (value.is_null()) {
        note.erase(key);
      } else {
        note[key] = value;
      }
    }
    return note.dump();
  };
  const struct {
    const char* what;
    std::string note;
    std::vector<Tour> toured;
    /// Where the squad stands on stage 1, as the server applied the result.
    int cleared = 1;
  } cases[] = {
      {"this player's", like({}), {{1, 1}}},
      {"a player of the same id on a server made anew", like({{"registered", "2001-01-01 00:00:00"}}), {}},
      {"another player", like({{"player", me._id + 1}}), {}},
      {"another server", like({{"server", me._serverId + 1}}), {}},
      {"a defeat counted past the largest count", like({{"won", false}, {"failedBefore", 2147483647}}), {}},
      {"a defeat counted from below nothing", like({{"won", false}, {"failedBefore", -1}}), {}},
      {"an order past what a number holds", like({{"order", 4294967297}}), {}},
      {"an id past what a number holds", like({{"player", 18446744073709551615u}}), {}},
      {"an order as text", like({{"order", "1"}}), {}},
      {"no outcome", like({{"won", nullptr}}), {}},
      {"an event that asks for no tour", like({{"order", 2}}), {}},
      {"an event that asks for no tour, applied", like({{"order", 2}}), {}, 2},
  };
  for (const auto& [what, note, toured, cleared] : cases) {
    SCOPED_TRACE(what);
    game.server().setProgress(Harness::kGuest, 1, cleared);
    ASSERT_TRUE(game.app().settings().saveSetting(setting::resultInDoubt, note));
    tours.clear();
    game.relogin();
    game.settle();
    // The won fight's reward, as the tables give it, and then its tour.
    EXPECT_EQ(game.has("LotteryHeroScene"), !toured.empty());
    if (game.has("LotteryHeroScene")) closeReward();
    EXPECT_EQ(tours, toured);
    EXPECT_EQ(game.app().settings().loadSetting(setting::resultInDoubt), std::nullopt);
  }
}

TEST_F(CampaignEvents, AnExchangeThatIsRefusedRunsNoTour) {
  goTo(1, 2);
  game.tap("Button_Battle");
  EXPECT_FALSE(game.has("Button_Giveup"));
  EXPECT_TRUE(game.has("Button_Help")) << "a friend may help with an exchange too";
  game.tap("Button_Begin");
  EXPECT_EQ(results.size(), 1u);
  EXPECT_THAT(tours, IsEmpty());

  game.give(ItemId("1001"), 100);
  game.tap("Button_Battle");
  game.tap("Button_Begin");
  closeReward();
  EXPECT_THAT(tours, ElementsAre(Tour{1, 3}));
}

TEST_F(CampaignEvents, BattleWaitsForTheFirstFetchAndForAResultOnItsWay) {
  decideBattles(true);
  answer = HttpResponse{};
  game.app().enterScene("MainFightScene");
  game.settle();
  game.tap("Button_Battle");
  EXPECT_THAT(foes(), IsEmpty());

  answer.reset();
  game.skip(61);
  game.settle();
  const Vec2 battle = game.pointOf("Button_Battle");
  game.tapAtOnce(battle);
  game.tapAtOnce(battle);
  EXPECT_EQ(foes().size(), 1u);
}

// A result whose reply comes too late keeps the next battle back until its deadline: a tap meanwhile hears
// why.
TEST_F(CampaignEvents, BattleSaysSoWhileAResultIsOnItsWay) {
  decideBattles(true);
  game.network().spoil(Loopback::Fault::Late, Loopback::carrying("eventResultCommand"));
  game.tapAtOnce(game.pointOf("Button_Battle"));
  game.waitUntil([&] { return !results.empty() && !game.app().mainScene()->inBattle(); }, 5, "the result");
  game.wait(2);
  ASSERT_FALSE(game.session().netcmd.stale()) << "within the deadline";
  game.tapAtOnce(game.pointOf("Button_Battle"));
  game.step();
  EXPECT_TRUE(game.sees(MY_STRING("battleResultUnderWay")));
  EXPECT_EQ(foes().size(), 1u);
}

TEST_F(CampaignEvents, AnAnswerCanBeTakenBackAndItsChainReportsAsTheQuestion) {
  goTo(1, 7);
  decideBattles(true);
  game.tap("Button_Battle");
  game.tap("Button_Reply2");
  EXPECT_EQ(game.text("Button_Begin"), MY_STRING("exchange"));
  game.tap(Vec2{10, 1200});
  game.tap("Button_Reply1");
  game.tap("Button_Begin");

  EXPECT_FALSE(game.has("Button_Reply1"));
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].eventresultcommand().order(), 8);
  EXPECT_EQ(results[0].eventresultcommand().finalid(), "1016");
  // Behind an answer the order adds nothing to the level.
  EXPECT_EQ(foes().at(0).level,
            game.data().QX_DAGUAN.at(1).level + game.data().QX_EVENT.at(EventId("1016")).eventlv);
  EXPECT_THAT(game.text("Text_levelname"), StartsWith("1-9."));
}

TEST_F(CampaignEvents, TheBookOpensWithTheEventThatUnlocksIt) {
  const CampaignProgress place = *unlockPlace(game.data(), unlock::kEventBag);
  goTo(place.stage, place.order - 1);
  game.tap("Button_Book_Lock");
  EXPECT_TRUE(game.sees(MY_STRING("unlockTips", place.stage, place.order)));
  decideBattles(true);
  game.tap("Button_Battle");
  EXPECT_FALSE(game.has("Button_Book_Lock"));
  EXPECT_EQ(game.text("Button_Book/Text_Num"), "(1/20)");
}

TEST_F(CampaignEvents, TheHelpListCoversTheEventAndGivesItBack) {
  openBookWith({{"1002", 2}});
  game.tap("Button_Go");
  game.tap("Button_Help");
  EXPECT_EQ(game.node("CallForHelp").worldBox().origin(), Vec2{});
  game.tap("CallForHelp/Button_Close");
  EXPECT_FALSE(game.has("CallForHelp"));
  EXPECT_TRUE(game.has("Button_Begin"));
}

TEST_F(CampaignEvents, ABagEventSurvivesADefeatAndLeavesWhenGivenUpOrWon) {
  openBookWith({{"1002", 2}, {"1003", 2}});
  std::optional<route::CallForHelp> help;
  game.app().routes().add<route::CallForHelp>([&](const route::CallForHelp& route) { help = route; });
  decideBattles(false);
  game.tap("Button_Go");
  EXPECT_TRUE(game.sees(game.data().QX_DAGUAN.at(2).name.str() + ")"));
  game.tap("Button_Help");
  EXPECT_TRUE(help && help->relatedId == kFirstBagOrder + 101 && help->mailType == 9);
  game.tap("Button_Begin");
  EXPECT_FALSE(game.has("Text_Complete"));

  game.tap("Button_Book");
  EXPECT_EQ(game.text("Text_Complete"), "2/20");
  game.tap("Button_Go");
  game.tap("Button_Giveup");
  EXPECT_FALSE(results.back().eventresultcommand().has_turn());
  EXPECT_EQ(game.text("Text_Complete"), "1/20");

  decideBattles(true);
  game.tap("Button_Go");
  game.tap("Button_Begin");
  EXPECT_EQ(foes().back().event, EventId("1003"));
  EXPECT_FALSE(game.has("Button_Book/redopoint"));
  EXPECT_EQ(game.app().guide().target("btnBook"), nullptr);
}

// Whatever becomes of a bag event's result, once it has ended the strip counts what the server's bag holds.
TEST_F(CampaignEvents, ABagResultThatIsRefusedOrLostLeavesTheBagAsTheServerHasIt) {
  const auto held = [this] {
    int size = 0;
    game.server().edit(Harness::kGuest,
                       [&](sandbox::Context& context) { size = context.player.events_size(); });
    return size;
  };
  decideBattles(true);
  for (const char* button : {"Button_Begin", "Button_Giveup"}) {
    for (const bool refused : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", button, refused ? "refused" : "reply lost"));
      openBookWith({{"1002", 2}, {"1003", 2}});
      const auto isResult = Loopback::carrying("eventResultCommand");
      refused ? game.network().refuse(isResult) : game.network().spoil(Loopback::Fault::Drop, isResult);
      game.tap("Button_Go");
      game.tap(button);
      game.settle();
      closeReward();

      EXPECT_FALSE(game.session().netcmd.stale());
      EXPECT_EQ(held(), refused ? 2 : 1);
      EXPECT_EQ(game.text("Button_Book/Text_Num"), fmt::format("({}/20)", held()));
    }
  }
}

// A give-up whose reply was lost: the read shows that the server took the event, and its dialog goes with it
// rather than offer a fight for nothing.
TEST_F(CampaignEvents, ADialogWhoseEventTheReadTookAwayCloses) {
  openBookWith({{"1002", 2}, {"1003", 2}});
  game.tap("Button_Go");
  game.network().spoil(Loopback::Fault::Drop, Loopback::carrying("eventResultCommand"));
  game.tap("Button_Giveup");
  game.settle();
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_EQ(game.text("Text_Complete"), "1/20");
  EXPECT_FALSE(game.has("Button_Begin") || game.has("Button_Giveup"));
}

// A give-up whose reply was lost and whose reads were refused leaves its dialog open, and a tap on its Fight
// only reads the player. The read takes the event away, at once, with no word to tap again over it; the next
// one fights.
TEST_F(CampaignEvents, WhileThePlayerIsUnreadFightOnlyReads) {
  openBookWith({{"1002", 2}, {"1003", 2}});
  game.tap("Button_Go");
  int refusals = NetCmd::kFullReadAttempts;
  game.network().intercept = [&, strip = game.network().intercept](const HttpRequest& http) {
    if (refusals == 0 || !Loopback::carrying("loginCommand")(http)) return strip(http);
    --refusals;
    pb::ResponseCommand refusal;
    refusal.mutable_errorcommand()->set_code(1001);
    answerWith(refusal);
    return std::exchange(answer, std::nullopt);
  };
  game.network().spoil(Loopback::Fault::Drop, Loopback::carrying("eventResultCommand"));
  game.tap("Button_Giveup");
  ASSERT_TRUE(game.session().netcmd.stale());
  EXPECT_EQ(game.text("Text_Complete"), "2/20");

  game.wait(2);
  game.tapAtOnce(game.pointOf("Button_Begin"));
  EXPECT_FALSE(game.app().mainScene()->inBattle());
  game.settle();
  EXPECT_FALSE(game.sees(MY_STRING("network_rereading")));
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_FALSE(game.has("Button_Begin")) << "its event is gone";
  EXPECT_EQ(game.text("Text_Complete"), "1/20");

  game.tap("Button_Go");
  game.tap("Button_Begin");
  EXPECT_TRUE(game.app().mainScene()->inBattle());
}

TEST_F(CampaignEvents, AnEventOrStageThatNoTableHasCanOnlyBeGivenUp) {
  openBookWith({{"404404", 2}, {"1015", 404}});
  for (int left = 2; left > 0; --left) {
    game.tap("Button_Go");
    EXPECT_FALSE(game.has("Button_Begin") || game.has("Button_Reply1"));
    game.tap("Button_Giveup");
  }
  EXPECT_TRUE(game.sees(MY_STRING("eventBookEmpty")));
}

TEST_F(CampaignEvents, TheBagIsFetchedWhenAnEventIsDueUntilItIsFull) {
  openBookWith({});
  fetches = 0;
  game.skip(kSecondsPerBagEvent - 10);
  game.wait(1);
  EXPECT_EQ(fetches, 0);
  game.skip(10);
  game.wait(2);
  EXPECT_EQ(fetches, 1);
  EXPECT_EQ(game.text("Text_Complete"), "1/20");

  for (int round = 0; round < 2; ++round) {
    game.skip(60 * kSecondsPerBagEvent);
    game.wait(1);
    EXPECT_EQ(fetches, 2);
  }
  EXPECT_EQ(game.text("Text_Complete"), "50/20");
}

// A fetch that no tap asked for waits while the player is unread, rather than speak of the server every
// minute: the read that the next tap starts lets it go.
TEST_F(CampaignEvents, WhileThePlayerIsUnreadTheBagWaitsForTheRead) {
  int asked = 0;
  game.network().watch = [&, carries = Loopback::carrying("levelStartCommand")](const HttpRequest& http) {
    asked += carries(http);
  };
  game.network().down = true;
  game.skip(kSecondsPerBagEvent);
  game.wait(3);
  ASSERT_EQ(asked, 1);
  ASSERT_TRUE(game.session().netcmd.stale());
  for (int minute = 1; minute <= 3; ++minute) {
    game.skip(61);
    game.wait(1);
    EXPECT_FALSE(game.sees(MY_STRING("network_rereading")) || game.sees(MY_STRING("network_error")))
        << minute;
  }
  EXPECT_EQ(asked, 1);
  game.network().down = false;
  game.tap("Button_Battle");
  game.wait(1);
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_EQ(asked, 2);
  game.network().watch = nullptr;
}

TEST_F(CampaignEvents, AFetchThatFailsOrBringsAPastTimeIsRepeatedOnceAMinute) {
  pb::ResponseCommand stale;
  stale.mutable_levellootcommand()->mutable_userlevel()->set_eventtime(1);
  game.skip(kSecondsPerBagEvent);
  for (int minute = 1; minute <= 4; ++minute) {
    minute % 2 ? answerWith(stale) : void(answer = HttpResponse{});
    game.skip(61);
    game.wait(1);
    EXPECT_EQ(fetches, minute);
  }
}

}  // namespace
}  // namespace dw
