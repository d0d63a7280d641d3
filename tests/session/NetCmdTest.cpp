/*
 * Posts requests through a session's NetCmd and answers them by hand, to pin down what becomes of
 * the queue, the models, the callbacks and the player's messages. One exchange is out at a time: a
 * good reply updates the models, then signals, then the callback, while a lost one ends in
 * onFailure. With a player logged in, a lost reply also makes the models stale and starts a full
 * read; until one arrives, taps are dropped, while questions and results wait. The tests move time
 * themselves, by advancing the clock and calling update().
 */
#include "core/Calendar.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "protocol/account.proto.h"
#include "protocol/activities.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/header.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "protocol/records.proto.h"
#include "session/models/HeroRoster.h"
#include "session/models/ItemBag.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A sent request stays in http.calls until the test answers it: answer() takes protobuf text,
// http.answer() raw bytes and a status, where no bytes and status 0 stand for a lost reply.
class NetCmdTest : public SessionTest {
 protected:
  // Counts outcomes instead of acting on them. An onFailure in the options is overwritten, and a
  // refusal lands in replies, not in failures, because onReply hears refusals too.
  void post(RequestOptions options = {}) {
    options.onFailure = [this] { ++failures; };
    session.netcmd.postRequest(
        session.netcmd.reset(), screen, std::move(options),
        onReply([this](const pb::ResponseCommand& reply) { replies.push_back(reply); }));
  }

  std::vector<pb::ResponseCommand> replies;
  int failures = 0;
};

TEST_F(NetCmdTest, HeaderCarriesTokenAndSessionOnceKnown) {
  // Before login the head has no token or session field at all, while account and userId are
  // already present.
  EXPECT_EQ(session.netcmd.reset()->head().ShortDebugString(),
            R"(version: "2.0" datetime: 1799028000 gameVersion: 13 serverId: 1 account: "" userId: 0)");

  session.netcmd.setServerId(4);
  session.netcmd.setToken("T");
  session.netcmd.setAccount("ann");
  receive(R"(head { datetime: 1799028500 } userInfoCommand { user { id: 7 session: "S" } })");
  // The request keeps the local clock's time although the server's head was 500 seconds ahead.
  // That lead shows in getCurrentServerTime(), where it and the 10 seconds advanced add up to 510.
  EXPECT_EQ(session.netcmd.reset()->head().ShortDebugString(),
            R"(version: "2.0" datetime: 1799028000 gameVersion: 13 serverId: 4 token: "T" account: "ann" )"
            R"(userId: 7 session: "S")");
  clock.advance(10);
  EXPECT_EQ(session.getCurrentServerTime(), 1799028510);
}

TEST_F(NetCmdTest, ExchangesGoOneAtATimeAndKeepTheirOwnOptions) {
  // This callback posts the third request when the second is already queued, so the third goes
  // last. All three are refused; the first shows no toast because of its own show_error, and its
  // handler adds nothing to replies, hence 2.
  session.netcmd.postRequest(session.netcmd.reset(), screen, {.show_error = false},
                             onReply([this](const auto&) { post(); }));
  post();
  for (const char* message : {"quiet", "second", "posted by the first"}) {
    ASSERT_EQ(http.calls.size(), 1u);
    answer(fmt::format(R"(errorCommand {{ code: 5 message: "{}" }})", message));
  }
  EXPECT_TRUE(transport.idle());
  EXPECT_THAT(feedback.toasts, ElementsAre("second", "posted by the first"));
  EXPECT_EQ(replies.size(), 2u);
}

TEST_F(NetCmdTest, AFailureEndsTheExchangeAndIsNotResent) {
  // A complete reply that would set the name, so the empty name at the end shows that no failed
  // case reached the models.
  const std::string whole = replyBytes(R"(userInfoCommand { user { coin: 5 name: "Ann" } })");
  pb::ResponseCommand headless;
  headless.mutable_userinfocommand()->mutable_user()->set_coin(5);
  // In turn: no response, an error status over a good body, a message cut short, bytes that are no
  // message, no bytes, and a valid message without a head.
  const struct {
    int status;
    std::string body;
  } cases[] = {
      {0, ""},         {500, whole}, {200, whole.substr(0, whole.size() - 2)},
      {200, "<html>"}, {200, ""},    {200, headless.SerializeAsString()},
  };
  for (const auto& [status, body] : cases) {
    SCOPED_TRACE(fmt::format("{} with {} bytes", status, body.size()));
    feedback.toasts.clear();
    failures = 0;
    post({.need_loading = true});
    EXPECT_TRUE(feedback.loading);
    http.answer(body, status);

    EXPECT_FALSE(feedback.loading);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(feedback.toasts, std::vector{MY_STRING("network_error")});
    // No read follows here, unlike in LostReplyTest, whose constructor logs a player in.
    EXPECT_THAT(http.calls, IsEmpty());
  }
  EXPECT_THAT(replies, IsEmpty());
  EXPECT_EQ(session.myCommon._name, "");
}

/// A player logged in, with two heroes and a stack.
class LostReplyTest : public NetCmdTest {
 protected:
  // The 100 stones matter to stoneSpend(), which takes a lower number as the sign that the spend
  // applied.
  LostReplyTest() {
    receive(R"(userInfoCommand { user { id: 7 session: "S" zhaohuanshi: 100 } }
               getUserHeroCommand { userHero { heroId: "1" infoId: 5 } userHero { heroId: "2" infoId: 6 } }
               userEquipCommand { userEquip { equipId: "24001" equipCount: 3 } })");
  }

  // A full read goes out as a login command. The first check keeps sent() from being asked while
  // no request is out.
  bool readSent() const { return !http.calls.empty() && sent().has_logincommand(); }
};

TEST_F(LostReplyTest, AFailureReadsThePlayerAgainBehindTheScreen) {
  session.netcmd.postRequest(session.netcmd.reset(), screen, {.need_loading = true});
  // Set after reset() built the request, so that request carries no power report and this one is
  // still owed when the reply is lost.
  session.myCommon.need_update_zhanli = true;
  session.myCommon._zhanli = 900;
  http.answer("", 0);

  EXPECT_EQ(feedback.toasts, std::vector{MY_STRING("network_error")});
  ASSERT_TRUE(readSent());
  EXPECT_FALSE(sent().has_submitzhanlicommand());
  EXPECT_FALSE(feedback.loading) << "the screen is the player's again";
  EXPECT_TRUE(session.netcmd.stale());

  // Meanwhile a tap sends nothing and says why, whoever posts it. A result waits for the read, and goes out
  // in the session that it began; so does what a screen asks for when it hears of the read.
  EXPECT_FALSE(session.netcmd.postRequest(session.netcmd.reset(), screen, {.gate = &screen}));
  // Another owner and no gate make no difference: a post counts as a tap unless its kind says
  // otherwise.
  EXPECT_FALSE(session.netcmd.postRequest(session.netcmd.reset(), session, {}));
  EXPECT_EQ(feedback.toasts.back(), MY_STRING("network_rereading"));
  session.netcmd.postRequest(session.netcmd.reset(), {.kind = PostKind::Result});
  session.events.playerRead.connect(
      screen, [this] { session.netcmd.postRequest(session.netcmd.reset(), screen, {.gate = &screen}); });
  EXPECT_EQ(http.calls.size(), 1u);

  // The read replaces what the models held and does not merge: hero 5 and the 24001 stack are not
  // in it, so both are gone afterwards.
  answer(R"(userInfoCommand { user { id: 7 session: "S2" zhaohuanshi: 99 } }
            getUserHeroCommand { userHero { heroId: "2" infoId: 6 } userHero { heroId: "3" infoId: 8 } })");
  EXPECT_FALSE(session.netcmd.stale());
  EXPECT_EQ(session.myCommon._zhaohuanshi, 99);
  std::vector<int64_t> heroes;
  for (const MyHero& hero : session.myHero.data) heroes.push_back(hero.heroIndex);
  EXPECT_THAT(heroes, ElementsAre(6, 8));
  EXPECT_EQ(session.getCount(ItemId("24001")), 0);

  EXPECT_TRUE(session.netcmd.inFlight(screen));
  for (const bool first : {true, false}) {
    ASSERT_EQ(http.calls.size(), 1u);
    // The waiting result was built while the session was "S", so its head has to be brought up to
    // date when it goes.
    EXPECT_EQ(sent().head().session(), "S2");
    EXPECT_EQ(sent().has_submitzhanlicommand(), first) << "the power report that the read left";
    answer("");
  }
  EXPECT_TRUE(http.calls.empty());
  // One for the failure and one for each of the two dropped taps; the posts after the read add
  // none.
  EXPECT_EQ(feedback.toasts.size(), 3u);
}

// Reads go on behind the screen and say nothing of themselves: the player has heard of the failure. A player
// whose tap was held back for a read hears how it ends.
TEST_F(LostReplyTest, AReadThatFailsTooIsTriedOnceMoreThenAgainAtTheNextPost) {
  post({.need_loading = true});
  http.answer("", 0);
  int waited = 0;
  // A question is held for the read where a tap would be dropped, so its onFailure runs when the
  // last attempt fails and not now.
  session.netcmd.postRequest(session.netcmd.reset(), session,
                             {.onFailure = [&] { ++waited; }, .kind = PostKind::Question});
  for (int attempt = 1; attempt <= NetCmd::kFullReadAttempts; ++attempt) {
    ASSERT_TRUE(readSent()) << attempt;
    EXPECT_FALSE(feedback.loading);
    // A refused read counts as a failed attempt just like a lost one, and its "busy" is not shown.
    attempt == 1 ? http.answer("", 0) : answer(R"(errorCommand { code: 5 message: "busy" })");
  }
  EXPECT_TRUE(http.calls.empty());
  EXPECT_EQ(feedback.toasts, std::vector{MY_STRING("network_error")});
  EXPECT_TRUE(session.netcmd.stale());
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(waited, 1) << "what waited for the read ends with it";
  EXPECT_EQ(session.myHero.data.size(), 2u);

  // A tap on what may be old numbers: a read goes in its place.
  for (const bool arrives : {false, true}) {
    SCOPED_TRACE(arrives ? "the read arrives" : "the reads fail");
    feedback.toasts.clear();
    // The first tap starts the read and the second finds it under way. Both are dropped, but a
    // failure is told once.
    EXPECT_FALSE(session.netcmd.postRequest(session.netcmd.reset(), screen, {.gate = &screen}));
    EXPECT_FALSE(session.netcmd.postRequest(session.netcmd.reset(), screen, {.gate = &screen}));
    ASSERT_TRUE(readSent());
    if (arrives) {
      answer(R"(userInfoCommand { user { id: 7 } })");
    } else {
      for (int attempt = 1; attempt <= NetCmd::kFullReadAttempts; ++attempt) http.answer("", 0);
    }
    EXPECT_TRUE(http.calls.empty()) << "one read for both taps";
    // One that arrives at once leaves nothing to say over what it brought.
    EXPECT_EQ(feedback.toasts,
              arrives ? std::vector<std::string>{} : std::vector{MY_STRING("network_error")});
    EXPECT_EQ(session.netcmd.stale(), !arrives);
  }
  // The read that arrived named no heroes, so the two that survived the failed reads are gone.
  EXPECT_TRUE(session.myHero.data.empty());
}

/// A spend of a stone that gives five stacks, and tells by the stones left once the player is read.
Spend stoneSpend() {
  // Judged on the models after the read: 99 stones mean applied, 100 mean not. The reply is
  // ignored, and a fall for another reason would pass as well, which
  // ASpendDroppedInDoubtIsForgotten uses with 90.
  return Spend::giving(
      std::vector<ItemCount>{{ItemId("24001"), 5}},
      [](const Session& now, const pb::ResponseCommand&) { return now.myCommon._zhaohuanshi < 100; });
}

// A spend whose reply was lost tells what it gave once the read shows it applied, whether the screen that
// posted it is still there or not; one that the read shows not applied, or that was never sent because the
// player was in doubt, tells nothing, even when the read would bear it out.
TEST_F(LostReplyTest, ASpendInDoubtTellsWhatItGaveOnceTheReadShowsItApplied) {
  const struct {
    const char* name;
    /// The stones that the read shows.
    int stones;
    bool screenCloses;
    /// A second spend, tapped while the player is in doubt.
    bool tapMeanwhile;
    int told;
  } cases[] = {
      {"applied", 99, false, false, 1},
      {"applied, its screen closed", 99, true, false, 1},
      {"not applied", 100, false, false, 0},
      {"applied, a spend tapped meanwhile", 99, false, true, 1},
  };
  for (const auto& [name, stones, screenCloses, tapMeanwhile, told] : cases) {
    SCOPED_TRACE(name);
    std::vector<RewardList> gave;
    const Connection listening = session.events.spendGave.connect(
        [&](const RewardList& rewards, const std::string&) { gave.push_back(rewards); });
    // Held by pointer so that a case can destroy the poster between the lost reply and the read.
    auto poster = std::make_unique<Lifetime>();
    session.netcmd.postRequest(session.netcmd.reset(), *poster,
                               {.need_loading = true, .spend = stoneSpend()});
    http.answer("", 0);
    ASSERT_TRUE(readSent());
    if (tapMeanwhile) {
      EXPECT_FALSE(session.netcmd.postRequest(session.netcmd.reset(), *poster, {.spend = stoneSpend()}));
    }
    if (screenCloses) poster.reset();
    answer(fmt::format(R"(userInfoCommand {{ user {{ id: 7 session: "S" zhaohuanshi: {} }} }})", stones));
    EXPECT_FALSE(session.netcmd.stale());
    ASSERT_EQ(gave.size(), static_cast<size_t>(told));
    if (told > 0) {
      ASSERT_EQ(gave[0].loot.size(), 1u);
      EXPECT_EQ(gave[0].loot[0].itemid, ItemId("24001"));
      EXPECT_EQ(gave[0].loot[0].count, 5);
    }
    // Back to 100 stones, so that the next case's spend starts unapplied.
    receive(R"(userInfoCommand { user { id: 7 session: "S" zhaohuanshi: 100 } })");
  }
}

// A spend dropped while the player is in doubt spent nothing: a read whose numbers would bear it out, for
// another reason, shows no reward.
TEST_F(LostReplyTest, ASpendDroppedInDoubtIsForgotten) {
  std::vector<RewardList> gave;
  const Connection listening = session.events.spendGave.connect(
      [&](const RewardList& rewards, const std::string&) { gave.push_back(rewards); });
  // An ordinary post puts the player in doubt, so the lost reply is not the spend's own.
  post();
  http.answer("", 0);
  ASSERT_TRUE(session.netcmd.stale());
  EXPECT_FALSE(session.netcmd.postRequest(session.netcmd.reset(), screen, {.spend = stoneSpend()}));
  answer(R"(userInfoCommand { user { id: 7 session: "S" zhaohuanshi: 90 } })");
  EXPECT_FALSE(session.netcmd.stale());
  EXPECT_THAT(gave, IsEmpty());
}

// Where the read does not tell, the spend asks after it, and its reply tells; that question lost too, the
// next read asks again.
TEST_F(LostReplyTest, ASpendThatTheReadCannotTellAsksAfterIt) {
  std::vector<RewardList> gave;
  const Connection listening = session.events.spendGave.connect(
      [&](const RewardList& rewards, const std::string&) { gave.push_back(rewards); });
  // The condition looks at the reply, and the first read brings no achieveListCommand. With ask
  // set, a false answer to a read is no verdict yet and leads to the question.
  Spend spend = Spend::giving(std::vector<ItemCount>{{ItemId("24001"), 2}},
                              [](const Session&, const pb::ResponseCommand& list) {
                                return list.achievelistcommand().userachieve_size() > 0;
                              });
  // Fills the follow-up request. The condition is then run on its reply, where one userAchieve
  // entry is enough.
  spend.ask = [](pb::RequestCommand& ask) { ask.mutable_achievelistcommand(); };
  session.netcmd.postRequest(session.netcmd.reset(), screen, {.spend = std::move(spend)});
  http.answer("", 0);
  answer(R"(userInfoCommand { user { id: 7 session: "S" } })");
  ASSERT_EQ(http.calls.size(), 1u);
  EXPECT_TRUE(sent().has_achievelistcommand());
  http.answer("", 0);  // the question's reply lost: the player is read again, and asked again
  ASSERT_TRUE(readSent());
  answer(R"(userInfoCommand { user { id: 7 session: "S" } })");
  ASSERT_EQ(http.calls.size(), 1u);
  ASSERT_TRUE(sent().has_achievelistcommand());
  EXPECT_THAT(gave, IsEmpty());
  answer(R"(achieveListCommand { userAchieve { type: "1" completeId: 1 } })");
  ASSERT_EQ(gave.size(), 1u);
  EXPECT_EQ(gave[0].loot.at(0).count, 2);
}

// A failure costs one deadline however much waited behind it: the taps end with it, unsent, and their loading
// layers with them; a question and a result wait for the read, which goes at once.
TEST_F(LostReplyTest, WhatWaitedBehindAFailureEndsWithItOrWaitsForTheRead) {
  std::vector<std::string> ended;
  // The heroid serves as a label that the test reads back from sent(). In ended, a bare name means
  // onFailure and "heard" means a reply.
  const auto postAs = [&](const char* name, PostKind kind, const Lifetime& owner) {
    Request request = session.netcmd.reset();
    request->mutable_userinfocommand();
    request->mutable_lockherocommand()->set_heroid(name);
    session.netcmd.postRequest(
        std::move(request), owner,
        {.need_loading = true, .onFailure = [&ended, name] { ended.push_back(name); }, .kind = kind},
        onReply([&ended, name](const auto&) { ended.push_back(fmt::format("{} heard", name)); }));
  };
  Lifetime first;
  session.netcmd.postRequest(session.netcmd.reset(), first,
                             {.onFailure = [&] { ended.push_back("failed"); }});
  // Several owners, to show that being dropped depends on the kind of post and not on who made it.
  Lifetime levels, list;
  for (const char* name : {"level 1", "level 2"}) postAs(name, PostKind::Tap, levels);
  postAs("list", PostKind::Question, list);
  postAs("result", PostKind::Result, session);
  // Posted behind a result that stays, yet it ends together with the other taps.
  postAs("level 3", PostKind::Tap, session);
  ASSERT_EQ(http.calls.size(), 1u);

  http.answer("", 0);
  EXPECT_THAT(ended, ElementsAre("failed", "level 1", "level 2", "level 3"));
  EXPECT_EQ(feedback.toasts, std::vector{MY_STRING("network_error")});
  // The list and the result asked for a loading layer too, and give it up although they still
  // wait.
  EXPECT_EQ(feedback.loading, 0) << "the player is let go";
  ASSERT_TRUE(readSent());
  answer(R"(userInfoCommand { user { id: 7 } })");
  for (const char* name : {"list", "result"}) {
    ASSERT_EQ(http.calls.size(), 1u);
    EXPECT_EQ(sent().lockherocommand().heroid(), name);
    answer("");
  }
  EXPECT_TRUE(http.calls.empty());
  EXPECT_THAT(ended, ElementsAre("failed", "level 1", "level 2", "level 3", "list heard", "result heard"));
}

// A result is the session's: it goes once after the next read that arrives, however many reads fail first
// and whether its screen lives or not, unless that read shows it moot.
TEST_F(LostReplyTest, AResultGoesOnceAfterTheNextReadThatArrives) {
  std::vector<std::string> ended;
  // The onFailure text records whether the models were still stale when it ran: a result judged
  // moot after a read has arrived ends as plain "moot", without "in doubt".
  const auto result = [&](const char* name, const Lifetime& owner, std::function<bool()> applies = nullptr) {
    Request request = session.netcmd.reset();
    request->mutable_lockherocommand()->set_heroid(name);
    session.netcmd.postRequest(
        std::move(request), owner,
        {.onFailure =
             [&, name] {
               ended.push_back(fmt::format("{}{}", name, session.netcmd.stale() ? " in doubt" : ""));
             },
         .kind = PostKind::Result,
         .stillApplies = std::move(applies)},
        onReply([&ended, name](const auto&) { ended.push_back(fmt::format("{} heard", name)); }));
  };
  post();
  auto closing = std::make_unique<Lifetime>();
  // The two edits are queued behind the exchange that fails, while "won" and "moot" come when the
  // read is already out. Both ways of waiting keep the posting order, as went shows.
  for (const char* name : {"edit 1", "edit 2"}) result(name, *closing);
  http.answer("", 0);
  result("won", screen);
  // stillApplies takes effect once a read has arrived, not when the result is posted or while
  // reads fail, as the empty ended list below shows.
  result("moot", screen, [] { return false; });
  // The closed owner silences the callbacks of both edits, but their requests still go.
  closing.reset();
  for (int attempt = 1; attempt <= NetCmd::kFullReadAttempts; ++attempt) {
    ASSERT_TRUE(readSent()) << "no result waits out a deadline of its own";
    http.answer("", 0);
  }
  EXPECT_TRUE(http.calls.empty());
  EXPECT_EQ(feedback.toasts, std::vector{MY_STRING("network_error")});
  EXPECT_THAT(ended, IsEmpty()) << "the results still wait";

  // The next tap reads again.
  EXPECT_FALSE(session.netcmd.postRequest(session.netcmd.reset(), screen, {}));
  ASSERT_TRUE(readSent());
  answer(R"(userInfoCommand { user { id: 7 } })");
  EXPECT_THAT(ended, ElementsAre("moot"));
  std::vector<std::string> went;
  while (!http.calls.empty()) {
    went.push_back(sent().lockherocommand().heroid());
    answer("");
  }
  EXPECT_THAT(went, ElementsAre("edit 1", "edit 2", "won"));
  EXPECT_THAT(ended, ElementsAre("moot", "won heard")) << "a closed screen hears nothing";
}

// Results that waited over failed reads stay before those that the failure's handlers post.
TEST_F(LostReplyTest, ResultsThatWaitedOverFailedReadsGoBeforeThosePostedAsTheyFail) {
  const auto result = [&](const char* name) {
    Request request = session.netcmd.reset();
    request->mutable_lockherocommand()->set_heroid(name);
    session.netcmd.postRequest(std::move(request), {.kind = PostKind::Result});
  };
  post();
  http.answer("", 0);
  result("older");
  // The question fails with the last attempt, and its handler posts another result while "older"
  // is still waiting.
  Request question = session.netcmd.reset();
  question->mutable_userinfocommand();
  session.netcmd.postRequest(
      std::move(question), screen,
      {.onFailure = [&] { result("posted as the reads failed"); }, .kind = PostKind::Question});
  // The last failure here already leaves a new read out, started by that handler's result, so the
  // loop must not answer one more.
  for (int attempt = 1; attempt <= NetCmd::kFullReadAttempts; ++attempt) http.answer("", 0);
  ASSERT_TRUE(readSent()) << "the result posted meanwhile reads again";
  answer(R"(userInfoCommand { user { id: 7 } })");
  std::vector<std::string> went;
  while (!http.calls.empty()) {
    went.push_back(sent().lockherocommand().heroid());
    answer("");
  }
  EXPECT_THAT(went, ElementsAre("older", "posted as the reads failed"));
}

// A result waits for no tap: while it waits and the reads fail, the player is read again now and then, with
// no word, and the result goes once a read arrives. Without one, nothing is read until a tap.
TEST_F(LostReplyTest, AResultThatWaitsReadsThePlayerAgainWithNoTap) {
  // Loses one full round of reads and checks that no other follows. An ASSERT that fails in here
  // leaves the lambda, not the test.
  const auto failReads = [&] {
    for (int attempt = 1; attempt <= NetCmd::kFullReadAttempts; ++attempt) {
      ASSERT_TRUE(readSent());
      http.answer("", 0);
    }
    EXPECT_TRUE(http.calls.empty());
  };
  const auto later = [&] {
    clock.advance(NetCmd::kResultReread);
    session.netcmd.update();
  };
  post();
  http.answer("", 0);
  failReads();
  later();
  EXPECT_TRUE(http.calls.empty()) << "no result waits";

  int heard = 0;
  Request request = session.netcmd.reset();
  request->mutable_lockherocommand()->set_heroid("won");
  // Posting a result while the models are stale starts a read at once; the timed reads come after
  // that round has failed.
  session.netcmd.postRequest(std::move(request), screen, {.kind = PostKind::Result},
                             onReply([&](const auto&) { ++heard; }));
  failReads();
  // One unit short of the wait, nothing is read yet.
  clock.advance(NetCmd::kResultReread - 1);
  session.netcmd.update();
  EXPECT_TRUE(http.calls.empty());
  later();
  failReads();
  // Cleared so that the last check covers the read that arrives and the result's own exchange.
  feedback.toasts.clear();
  later();
  ASSERT_TRUE(readSent());
  answer(R"(userInfoCommand { user { id: 7 } })");
  ASSERT_EQ(http.calls.size(), 1u);
  EXPECT_EQ(sent().lockherocommand().heroid(), "won");
  answer("");
  EXPECT_EQ(heard, 1);
  EXPECT_THAT(feedback.toasts, IsEmpty());
  later();
  EXPECT_TRUE(http.calls.empty());
}

// What waited for the read goes only while its owner lives: a screen that closed meanwhile asks nothing.
TEST_F(LostReplyTest, APostThatWaitedForTheReadGoesOnlyWhileItsOwnerLives) {
  post();
  http.answer("", 0);
  auto closing = std::make_unique<Lifetime>();
  int heard = 0;
  // The owner that closes posts first, so the single request that goes later cannot be just the
  // head of the queue.
  for (const Lifetime* owner : {closing.get(), &screen}) {
    Request request = session.netcmd.reset();
    request->mutable_userinfocommand();
    EXPECT_TRUE(session.netcmd.postRequest(std::move(request), *owner, {.kind = PostKind::Question},
                                           onReply([&](const auto&) { ++heard; })));
  }
  closing.reset();
  ASSERT_TRUE(readSent());
  answer(R"(userInfoCommand { user { id: 7 } })");
  ASSERT_EQ(http.calls.size(), 1u) << "only the screen's";
  answer("");
  EXPECT_TRUE(http.calls.empty());
  EXPECT_EQ(heard, 1);
}

// One tap, one message: a read that the tap starts and that fails at once leaves only the failure's word; one
// that takes longer tells the player to tap again, and then how it ended.
TEST_F(LostReplyTest, ATapThatStartsAReadGetsOneMessageWhenTheReadFailsAtOnce) {
  post();
  // Starts at 0 because the lost post itself needs an answer before the kFullReadAttempts reads
  // do.
  for (int attempt = 0; attempt <= NetCmd::kFullReadAttempts; ++attempt) http.answer("", 0);
  ASSERT_TRUE(session.netcmd.stale());
  for (const bool atOnce : {true, false}) {
    SCOPED_TRACE(atOnce ? "fails at once" : "takes its time");
    feedback.toasts.clear();
    EXPECT_FALSE(session.netcmd.postRequest(session.netcmd.reset(), screen, {}));
    ASSERT_TRUE(readSent());
    if (!atOnce) {
      // After kQuietRead the read no longer passes as instant, and update() gives the message that
      // was held back when the tap was dropped.
      clock.advance(NetCmd::kQuietRead);
      session.netcmd.update();
      EXPECT_EQ(feedback.toasts, std::vector{MY_STRING("network_rereading")});
    }
    for (int attempt = 1; attempt <= NetCmd::kFullReadAttempts; ++attempt) http.answer("", 0);
    // A late update() must not bring out the held-back message once the failure has been told.
    session.netcmd.update();
    std::vector<std::string> said{MY_STRING("network_error")};
    if (!atOnce) said.insert(said.begin(), MY_STRING("network_rereading"));
    EXPECT_EQ(feedback.toasts, said);
  }

  // A question waits for the read that it starts, in silence, but the player who asked hears how it ended.
  feedback.toasts.clear();
  // Accepted, where the taps above were dropped, so the player gets no word until the reads have
  // failed.
  EXPECT_TRUE(session.netcmd.postRequest(session.netcmd.reset(), screen, {.kind = PostKind::Question}));
  ASSERT_TRUE(readSent());
  for (int attempt = 1; attempt <= NetCmd::kFullReadAttempts; ++attempt) http.answer("", 0);
  EXPECT_EQ(feedback.toasts, std::vector{MY_STRING("network_error")});
}

TEST_F(LostReplyTest, AnEmptyReplyIsNotASuccess) {
  post();
  // Raw bytes, and none of them. answer("") in the other tests is different: it ends an exchange
  // well.
  http.answer("");
  EXPECT_EQ(failures, 1);
  EXPECT_TRUE(session.netcmd.stale());
  EXPECT_TRUE(readSent());
}

// What a screen changed before posting waits for the end of the post, however it ends; a post that sends
// nothing ends at once.
TEST_F(LostReplyTest, EveryPostWithoutAReplyEndsInItsFailurePath) {
  // A loop, because losing a post starts a read and a lost read may be followed by another; it
  // ends once kFullReadAttempts are used up.
  const auto failAll = [this] {
    while (!http.calls.empty()) http.answer("", 0);
  };
  const struct {
    const char* name;
    std::function<void()> before;
    bool accepted;
  } drops[] = {
      {"its reply is lost", [] {}, true},
      {"the gate has a request in flight", [&] { post({.gate = &screen}); }, false},
      {"the reads failed and the models are stale",
       [&] {
         post();
         failAll();
       },
       false},
      {"the player is being read",
       [&] {
         post();
         http.answer("", 0);
       },
       false},
  };
  for (const auto& [name, before, accepted] : drops) {
    SCOPED_TRACE(name);
    before();
    // Set after before(), whose own posts would otherwise take the report with them.
    session.myCommon.need_update_zhanli = true;
    session.myCommon._zhanli = 900;
    bool enabled = false;  // the screen's button, off until its post ends
    int heard = 0;
    const bool posted = session.netcmd.postRequest(session.netcmd.reset(), screen,
                                                   {.gate = &screen, .onFailure = [&] { enabled = true; }},
                                                   onReply([&](const auto&) { ++heard; }));
    EXPECT_EQ(posted, accepted);
    EXPECT_EQ(enabled, !accepted) << "a post that is dropped ends at once";
    // reset() moves the report from the models into the request. A dropped post gives it back, so
    // the flag is true again.
    EXPECT_EQ(session.myCommon.need_update_zhanli, !accepted) << "the next request carries its power report";
    // In the first case this loses the post and then its reads; in the others it loses what
    // before() or the dropped tap left in flight. Each case ends stale, which readIfStale() below
    // relies on.
    failAll();
    EXPECT_TRUE(enabled);
    EXPECT_EQ(heard, 0);

    // Usable again: once the player has been read, the next post goes.
    session.netcmd.readIfStale();
    answer("");
    EXPECT_FALSE(session.netcmd.stale());
    EXPECT_TRUE(session.netcmd.postRequest(session.netcmd.reset(), screen, {.gate = &screen}));
    answer("");
  }
}

TEST_F(LostReplyTest, NoReadFollowsAFailedLoginOrARefusal) {
  auto login = session.netcmd.reset();
  login->mutable_logincommand();
  session.netcmd.postRequest(std::move(login));
  http.answer("", 0);
  // As a tap this would be dropped if the failed login had left the models stale, so getting as
  // far as the refusal already shows that it did not.
  post();
  answer(R"(errorCommand { code: 5 message: "no" })");
  EXPECT_TRUE(http.calls.empty());
  EXPECT_FALSE(session.netcmd.stale());
}

TEST_F(NetCmdTest, ASuccessHandlerHearsNoRefusalAndAReplyHandlerHearsAll) {
  std::vector<std::string> heard;
  const auto post = [&](ReplyHandler (*make)(ReplyCallback), std::string name) {
    session.netcmd.postRequest(session.netcmd.reset(), screen, {},
                               make([&heard, name](const auto&) { heard.push_back(name); }));
  };
  for (const char* reply : {R"(errorCommand { code: 5 message: "no" })", "userInfoCommand {}"}) {
    post(onSuccess, fmt::format("success hears {}", reply));
    post(onReply, fmt::format("reply hears {}", reply));
    answer(reply);
    answer(reply);
  }
  EXPECT_THAT(heard, ElementsAre(R"(reply hears errorCommand { code: 5 message: "no" })",
                                 "success hears userInfoCommand {}", "reply hears userInfoCommand {}"));
}

TEST_F(NetCmdTest, AGateDropsPostsThroughItUntilItsExchangeEnds) {
  Lifetime other;
  int accepted = 0;
  // The owner is screen throughout and the gate varies, so the drops below come from the gate
  // alone.
  const auto post = [&](const Lifetime& gate, ReplyCallback then = {}) {
    if (session.netcmd.postRequest(session.netcmd.reset(), screen, {.gate = &gate}, onReply(std::move(then))))
      ++accepted;
  };
  post(screen, [&](const auto&) { post(screen); });
  post(screen);
  post(other);
  EXPECT_EQ(accepted, 2);
  EXPECT_TRUE(session.netcmd.inFlight(screen));

  answer(R"(errorCommand { code: 5 })");  // a refusal opens it, before its callback posts again
  EXPECT_EQ(accepted, 3);
  answer("userInfoCommand {}");
  EXPECT_FALSE(session.netcmd.inFlight(other));
  http.answer("", 0);  // and so does a lost reply
  EXPECT_FALSE(session.netcmd.inFlight(screen));
  post(screen);
  EXPECT_EQ(accepted, 4);

  // A gate that has ended is open, whatever it left in flight.
  auto dialog = std::make_unique<Lifetime>();
  post(*dialog);
  dialog->endLifetime();
  EXPECT_FALSE(session.netcmd.inFlight(*dialog));
  post(*dialog);
  EXPECT_EQ(accepted, 6);
}

TEST_F(NetCmdTest, ModelsThenSignalsThenCallbackThenPower) {
  std::vector<std::string> order;
  // userInfoCommand comes first in the reply, yet its signal already sees the 3 items of the later
  // userEquipCommand: the bag is filled before the signal goes out.
  session.events.userInfoChanged.connect(screen, [&] {
    order.push_back(fmt::format("signal sees {}", session.myItem.getCountById(ItemId("24001"))));
  });
  session.events.zhanliUpdated.connect(screen, [&](int64_t) { order.push_back("power"); });
  session.netcmd.postRequest(session.netcmd.reset(), screen, {},
                             onReply([&](const auto&) { order.push_back("callback"); }));
  answer(R"(userInfoCommand {} userEquipCommand { userEquip { equipId: "24001" equipCount: 3 } })");
  EXPECT_THAT(order, ElementsAre("signal sees 3", "callback", "power"));
}

TEST_F(NetCmdTest, AClosedScreenGetsNothingButTheModelsDo) {
  // One reply will arrive and one will be lost, so both onReply and onFailure have to stay silent.
  post();
  post();
  screen.endLifetime();
  answer("userInfoCommand { user { coin: 5 } }");
  http.answer("", 0);
  EXPECT_EQ(session.myCommon._coin, 5);
  EXPECT_THAT(replies, IsEmpty());
  EXPECT_EQ(failures, 0);
}

TEST_F(NetCmdTest, RepliesToAnEndedSessionAreDropped) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "and gone" : "ended");
    // Shares the context, so its requests and loading layers show up in the same http and
    // feedback.
    auto old = std::make_unique<Session>(session.context);
    // The first is in flight and the second waits behind it when the session ends.
    for (int i = 0; i < 2; ++i) {
      old->netcmd.postRequest(old->netcmd.reset(), screen, {.need_loading = true},
                              onReply([](const auto&) { FAIL(); }));
    }
    old->endLifetime();
    if (destroyed) old.reset();
    // Code 3031 logs a player of a living session out, so the empty logouts list shows that the
    // reply had no such effect.
    answer(destroyed ? R"(errorCommand { code: 3031 message: "elsewhere" })"
                     : "userInfoCommand { user { coin: 5 } }");
    if (!destroyed) {
      EXPECT_EQ(old->myCommon._coin, 0);
    }
    EXPECT_THAT(http.calls, IsEmpty()) << "what waited goes no more";
    old.reset();
    EXPECT_THAT(feedback.logouts, IsEmpty());
    EXPECT_FALSE(feedback.loading);
  }
}

TEST_F(NetCmdTest, ErrorsWithAMeaningShowNoToast) {
  post();
  answer(R"(errorCommand { code: 1000 message: "no player" })");
  post();
  answer(R"(errorCommand { code: 3031 message: "elsewhere" })");
  EXPECT_THAT(feedback.toasts, IsEmpty());
  EXPECT_THAT(feedback.logouts, ElementsAre("elsewhere"));
  EXPECT_EQ(replies.size(), 2u);

  // Outside the game the same code 3031 is shown as a toast, even with show_error off.
  feedback.inGame = false;
  post({.show_error = false});
  answer(R"(errorCommand { code: 3031 message: "too early" })");
  EXPECT_THAT(feedback.toasts, ElementsAre("too early"));
}

TEST_F(NetCmdTest, OnlyANewerServerOpensTheVersionGate) {
  // The client's own version is 13, as its request head shows. An absent, older or equal version
  // opens nothing.
  for (const char* head : {"head {}", "head { gameVersion: 12 }", "head { gameVersion: 13 }"}) receive(head);
  EXPECT_EQ(feedback.versionGates, 0);
  receive("head { gameVersion: 14 }");
  EXPECT_EQ(feedback.versionGates, 1);
}

TEST_F(NetCmdTest, AThrowingCallbackStillEndsTheExchange) {
  // One fault is a std::exception and one is an int, so catching std::exception alone would not be
  // enough.
  const std::pair<const char*, std::function<void()>> throws[] = {
      {"oops", [] { throw std::runtime_error("oops"); }},
      {"unknown type", [] { throw 42; }},
  };
  for (const auto& [logged, fault] : throws) {
    const log::Capture capture;
    session.netcmd.postRequest(session.netcmd.reset(), screen, {.need_loading = true},
                               onReply([fault](const auto&) { fault(); }));
    answer("head {}");
    EXPECT_TRUE(capture.contains(logged)) << logged;
    EXPECT_FALSE(feedback.loading) << logged;
  }
  // Power is worked out after the callback, so 180 here means that the exchange went on past the
  // throw.
  EXPECT_EQ(session.myCommon._zhanli, 180);
}

TEST_F(NetCmdTest, LeaderExperienceIsTakenOutOfTheReward) {
  std::vector<std::pair<int64_t, int>> gains;
  session.events.leaderExpGained.connect(screen,
                                         [&](int64_t exp, int levels) { gains.emplace_back(exp, levels); });
  // Levels are counted on talent 1: from 5 to 7 gives 2, while talent 2 going from 1 to 9 gives 0.
  receive(R"(userTalentCommand { userTalent { id: "1" level: 5 } userTalent { id: "2" level: 1 } })");

  post();
  answer(R"(rewardCommand { loot { itemid: "1010" count: 50 } }
            userTalentCommand { userTalent { id: "2" level: 9 } })");
  post();
  answer(R"(rewardCommand { loot { itemid: "1001" count: 100 } loot { itemid: "1010" count: 60 }
                            loot { itemid: "1010" count: 70 } }
            userTalentCommand { userTalent { id: "1" level: 7 } })");

  EXPECT_THAT(gains, ElementsAre(std::pair(50, 0), std::pair(60, 2)));
  // The reward held nothing but the experience, so the whole command is gone from what the
  // callback gets.
  EXPECT_FALSE(replies.at(0).has_rewardcommand());
  // One 1010 entry is taken as experience, the first; the later one with 70 stays, as does 1001.
  EXPECT_EQ(replies.at(1).rewardcommand().ShortDebugString(),
            R"(loot { itemid: "1001" count: 100 } loot { itemid: "1010" count: 70 })");
}

TEST_F(NetCmdTest, AChangedPowerRidesOnOneRequest) {
  EXPECT_FALSE(session.netcmd.reset()->has_submitzhanlicommand());
  receive("head {}");
  // This call to reset() uses the report up, so the one below finds none while the power stays at
  // 180.
  EXPECT_EQ(session.netcmd.reset()->submitzhanlicommand().zhanli(), 180);
  receive("head {}");
  EXPECT_FALSE(session.netcmd.reset()->has_submitzhanlicommand());

  // Puts the lead into the team, which raises the power and so brings a new report.
  receive(R"(userInfoCommand {} userTeamListCommand { userTeam { id: 1 teaminfo: ",0|" } })");
  EXPECT_GT(session.netcmd.reset()->submitzhanlicommand().zhanli(), 180);
}

TEST_F(NetCmdTest, LoginRecordsAreSilentAndNeedAServer) {
  sendLoginLog(session, LoginStep::ServerConfirmed);
  EXPECT_EQ(sent().logcommand().logintype(), 3);
  http.answer("", 0);
  EXPECT_THAT(feedback.toasts, IsEmpty());

  transport.setServerURL("");
  sendLoginLog(session, LoginStep::AccountSignIn);
  EXPECT_THAT(http.calls, IsEmpty());
}

TEST_F(NetCmdTest, TheFirstRequestOfANewDayIsFollowedByOneLoginRecord) {
  sendLoginLog(session, LoginStep::Completed);
  answer("head {}");
  receive("head {}");
  EXPECT_THAT(http.calls, IsEmpty());

  clock.advance(kSecondsPerDay);
  receive("head {}");
  // The record is a request of its own, sent after the exchange that receive() completed, and
  // later requests of that day bring no other.
  EXPECT_EQ(sent().logcommand().logintype(), 101);
  answer("head {}");
  receive("head {}");
  EXPECT_THAT(http.calls, IsEmpty());
}

TEST_F(NetCmdTest, TheVerboseLogHoldsNoSecret) {
  const log::Capture capture;
  config.DEBUG = 2;
  session.netcmd.setToken("secret-token");
  // The token goes out in the request and the session comes in with the reply; the second
  // receive() then sends the session in its head, so both directions are covered.
  receive(R"(userInfoCommand { user { name: "Ann" session: "secret-session" } })");
  receive("head {}");
  EXPECT_TRUE(capture.contains("postRequest:"));
  // Without this check and the next, an empty log would pass the test for "secret".
  EXPECT_TRUE(capture.contains("Ann"));
  EXPECT_FALSE(capture.contains("secret"));
}

}  // namespace
}  // namespace dw::test
