/*
 * Plays the mailbox, the mission window, the sign-in and the activity window as a player would, by
 * tapping nodes found by name, and checks the outcome in three places: the nodes on screen, the
 * session's models and the requests sent to the sandbox server. Letters and progress are put into
 * the server's state first, then the screen is opened and used. The fixtures share one Harness per
 * test, and the mine tests build on the mailbox helpers with a prepared call for help. Several
 * tests tap twice or tap before a reply has come, so they depend on the exact order of their
 * steps.
 */
#include <gmock/gmock.h>

#include "areas/activities/MailsScene.h"
#include "platform/scene/Director.h"
#include "platform/text/Text.h"
#include "platform/widgets/ScrollView.h"
#include "properties/GameData.h"
#include "properties/ItemCount.h"
#include "properties/world/TaskTables.h"
#include "properties/world/Tasks.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "sandbox/Mail.h"
#include "sandbox/Progress.h"
#include "sandbox/Server.h"
#include "sandbox/Society.h"
#include "sandbox/rules/Fields.h"
#include "sandbox/state/mail.pb.h"
#include "sandbox/state/pvp.pb.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/models/NoticeState.h"
#include "session/models/PlayerProfile.h"
#include "session/models/TeamModel.h"
#include "shell/routes/BattleRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

// Each test starts with a fresh new player. That player's mailbox already holds one mail with the
// id 1, so the letters a test sends get the ids 2, 3 and so on.
class Activities : public testing::Test {
 protected:
  // Sends the same letter the given number of times within one edit. Call it before openMail() so
  // that the rows are there when the mailbox is built.
  void mail(const sandbox::Letter& letter, int times = 1) {
    game.edit([&](sandbox::Context& context) {
      for (int i = 0; i < times; ++i) sandbox::sendMail(context, letter);
    });
  }

  void openMail() {
    game.tap("layout_top/Button_menu");
    game.tap("Button_Mails");
    game.settle();
  }

  // Looks the scene up at each call, so no reference is kept across a rebuild. The cast to a
  // reference throws if the node is of another class.
  MailsScene& mailbox() { return dynamic_cast<MailsScene&>(game.node("MailsScene")); }

  Harness game{{.player = Player::New, .language = "en"}};
  // One letter's reward; three such letters add up to the 300 coins that the claim-all test looks
  // for.
  const std::vector<ItemCount> gold{{ItemId("1001"), 100}};
};

TEST_F(Activities, ALongMailboxBuildsSevenRowsAndMovesThemWithTheScroll) {
  // With the mail that is already there, 20 letters make 21 rows, in places 0 to 20.
  mail({.content = "reward", .reward = gold}, 20);
  openMail();
  EXPECT_EQ(mailbox().builtRows(), (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6}));

  auto& list = dynamic_cast<ScrollView&>(game.node("Layout_Mails/ListView"));
  size_t most = 0;
  for (int frame = 0; frame < 400; ++frame) {
    // The offset grows by 10 a frame and is held at the end of the range, so the remaining frames
    // rest on the last row.
    list.setScrollOffset({0, std::min(list.scrollRange().y, frame * 10.f)});
    game.step();
    most = std::max(most, mailbox().builtRows().size());
  }
  game.wait(1);
  const std::vector<size_t> built = mailbox().builtRows();
  ASSERT_FALSE(built.empty());
  EXPECT_EQ(built.back(), 20u) << "the last mail is built";
  // Seven rows stand at rest; one more is allowed while the window moves along.
  EXPECT_LE(most, 8u);
}

TEST_F(Activities, AClaimRebuildsTheSameRowsWhereTheListStands) {
  mail({.content = "reward", .reward = gold}, 20);
  openMail();
  auto& list = dynamic_cast<ScrollView&>(game.node("Layout_Mails/ListView"));
  for (int frame = 0; frame < 120; ++frame) {
    // Stopping at half the range keeps the window clear of both ends, where being clamped could
    // hide a jump of the list.
    list.setScrollOffset({0, std::min(list.scrollRange().y / 2, frame * 10.f)});
    game.step();
  }
  game.wait(1);
  const std::vector<size_t> before = mailbox().builtRows();
  // Shows that the window has left the top; otherwise a list thrown back to its start would look
  // unchanged below.
  ASSERT_GT(before.front(), 0u);
  // Unread system mail stands newest first, so the mail in place i has the id 21 - i.
  const size_t claimed = before[2];
  game.tap(fmt::format("Mail{}/Layout_MissionListItem/Button_Go", 21 - claimed));
  game.tap("Layout_Lottery");
  const std::vector<size_t> after = mailbox().builtRows();
  // Must hold before front() is read, since front() of an empty vector is undefined.
  ASSERT_EQ(after.size(), MailsScene::kWindow);
  EXPECT_EQ(after.front(), before.front()) << "the window stays where the player was";
}

TEST_F(Activities, ClaimAllPaysTheAttachmentsAndPutsOutTheSystemDot) {
  mail({.content = "reward", .reward = gold}, 3);
  openMail();
  // Copied before the claim; the session's own figure changes with it.
  const int64_t before = game.session().myCommon._coin;
  game.tap("Button_Ask");
  game.tap("Layout_Lottery");
  EXPECT_GE(game.session().myCommon._coin, before + 300);
  // The daily ad mail is still unread: only its video pays it.
  EXPECT_TRUE(game.session().notices.has(NoticeType::SystemMail));
  EXPECT_TRUE(game.has("ADInnerButton"));
}

TEST_F(Activities, AReportWhoseReadStateIsAbsentOffersNoRevenge) {
  mail({.type = sandbox::mail::kAttackReport, .content = "raided", .relatedId = 2, .from = 5});
  mail({.type = sandbox::mail::kAttackReport, .content = "raided again", .relatedId = 2, .from = 6});
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    // The last entry is the report sent last, Mail3. Clearing the field makes it absent, which
    // differs from storing false in it.
    auto& box = *context.state<sandbox::state::Mailbox>().mutable_mail();
    box.rbegin()->clear_isread();
  });
  openMail();
  // Adds up both rows, so exactly one of the two reports may offer the button.
  int revenges = 0;
  for (const char* row : {"Mail2", "Mail3"}) {
    revenges += game.has(std::string(row) + "/Layout_MailListItem/Button_Delete") ? 1 : 0;
  }
  EXPECT_EQ(revenges, 1);
}

TEST_F(Activities, ADoubleTappedRevengeOpensOneProfile) {
  mail({.type = sandbox::mail::kAttackReport, .content = "raided", .relatedId = 2, .from = 5});
  openMail();
  game.doubleTap("Layout_MailListItem/Button_Delete");
  EXPECT_EQ(screen::findAll("UserDetailDialog").size(), 1u);
}

TEST_F(Activities, ADoubleTappedFriendMailButtonSendsOnce) {
  mail({.type = sandbox::mail::kMessage, .content = "hello", .from = 5});
  // Fetched before the tap and read after it: the list goes on filling as requests are sent.
  const auto& deletes = game.requestsWith(&pb::RequestCommand::has_deletemailcommand);
  openMail();
  game.doubleTap("Layout_MailListItem/Button_Delete");
  EXPECT_EQ(deletes.size(), 1u);
}

TEST_F(Activities, AFriendsEventsLeaveThePlayersOwnCount) {
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    // The friend and the letter's sender must be the same player, 8, because the button leads to
    // the events of whoever sent the letter.
    sandbox::Context bot = context.other(8);
    sandbox::befriend(context, bot);
  });
  mail({.type = sandbox::mail::kEventHelp, .content = "help", .relatedId = 1, .from = 8});
  // A copy, taken before the friend's events are loaded. An unset count equals only another unset
  // one, so a count that merely appears also fails.
  const std::optional<int> own = game.session().campaign.eventCount;
  openMail();
  game.tap("Layout_MailListItem/Button_Message");
  game.settle();
  EXPECT_EQ(game.session().campaign.eventCount, own);
}

// A bot friend's invitation to its bounty room: joining deletes the mail, closes the mailbox and opens the
// PvP hub, where the rooms are played.
TEST(BountyInvitation, JoiningFromTheMailboxLeavesForThePvpHub) {
  // Runs as a veteran, so it has its own Harness in place of the fixture's new player.
  Harness game{{.player = Player::Veteran, .language = "en"}};
  constexpr int64_t kMate = 8;
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    sandbox::Context mate = context.other(kMate);
    sandbox::befriend(context, mate);
    sandbox::sendMail(
        context,
        {.type = sandbox::mail::kBountyInvitation, .content = "join", .relatedId = 7, .from = kMate});
  });
  // The friendship and the letter were written on the server; logging in again loads them into the
  // session before the mailbox is opened.
  game.relogin();
  // Yields 0 when no invitation is in the session, so the id has to be checked before it names a
  // row.
  const auto invitation = [&]() -> int64_t {
    for (const Mail& mail : game.session().myMail.data) {
      if (mail.type == sandbox::mail::kBountyInvitation) return mail.id;
    }
    return 0;
  };
  game.tap("layout_top/Button_menu");
  game.tap("Button_Mails");  // friend mail waits: the friend tab opens
  game.settle();
  const int64_t id = invitation();
  ASSERT_NE(id, 0);
  game.tap(fmt::format("Mail{}/Layout_MailListItem/Button_Message", id));
  game.settle();
  EXPECT_FALSE(game.has("MailsScene"));
  EXPECT_TRUE(game.has("Layout_Zhengzhan"));
  // Looks in the server's own mailbox, since the scene closing would not prove that the mail was
  // deleted there.
  game.server().edit(Harness::kGuest, [id](sandbox::Context& context) {
    EXPECT_THAT(context.state<sandbox::state::Mailbox>().mail(),
                testing::Not(testing::Contains(testing::Property(&pb::Mail::id, id))));
  });
}

/// A bot friend has called for help on a mine that another bot holds; battles end at once.
class MineHelp : public Activities {
 protected:
  static constexpr int64_t kMate = 8;

  // The mine has to be picked before the letter is built, because the letter carries its id.
  // value() throws if there is no such mine. Battles are set to be won here; a test that wants a
  // defeat overrides this afterwards.
  MineHelp() {
    game.server().edit(Harness::kGuest, [this](sandbox::Context& context) {
      sandbox::Context mate = context.other(kMate);
      sandbox::befriend(context, mate);
      mineId = sandbox::mineToCallHelpFor(mate).value();
    });
    mail({.type = sandbox::mail::kMineHelp, .content = "callHelp", .relatedId = mineId, .from = kMate});
    game.decideBattles({.won = true, .fight = nullptr});
  }

  // The id of the first call for help in the session, or 0 once it has been answered and deleted.
  int64_t callId() {
    for (const Mail& mail : game.session().myMail.data) {
      if (mail.type == sandbox::mail::kMineHelp) return mail.id;
    }
    return 0;
  }

  /// Help, and attack from the occupier's profile.
  void fight() {
    game.tap(fmt::format("Mail{}/Layout_MailListItem/Button_Message", callId()));
    // A failed ASSERT leaves only this helper, and the calling test goes on. The callers therefore
    // check the number of requests before they read the first one.
    ASSERT_TRUE(game.has("Layout_Detail/Button_Add"));
    EXPECT_TRUE(game.sees(MY_STRING("attack")));
    game.tap("Layout_Detail/Button_Add");
    game.settle();
  }

  int64_t mineId = 0;
  // Bound while the fixture is being built, before any tap, so it covers each help request of the
  // test. The base class has already built the Harness by then.
  const std::vector<pb::RequestCommand>& results =
      game.requestsWith(&pb::RequestCommand::has_helpattackpvpminecommand);
};

TEST_F(MineHelp, AWonFightAnswersTheCallInTheSameRequest) {
  openMail();
  // Kept from before the fight: after a win callId() returns 0, and the old id is needed to show
  // that the row is gone.
  const int64_t call = callId();
  ASSERT_NE(call, 0);
  fight();
  ASSERT_EQ(game.decidedFoes().size(), 1u);
  // std::get throws if the foe is of any kind but another player's team.
  EXPECT_NE(std::get<foe::Player>(game.decidedFoes()[0]).team->user().id(), kMate)
      << "the occupier, not the friend";
  ASSERT_EQ(results.size(), 1u);
  const pb::RequestCommand& sent = results[0];
  EXPECT_EQ(sent.helpattackpvpminecommand().id(), mineId);
  // The request names the friend who called, while the battle was fought against the mine's
  // occupier.
  EXPECT_EQ(sent.helpattackpvpminecommand().userid(), kMate);
  EXPECT_EQ(sent.helpattackpvpminecommand().teamid(), game.session().myTeam.usingTeamId);
  EXPECT_TRUE(sent.helpattackpvpminecommand().ret());
  EXPECT_FALSE(sent.helpattackpvpminecommand().has_time());
  // The deletion travels in the same request as the result, so the call cannot be answered and yet
  // stay in the mailbox.
  EXPECT_THAT(sent.deletemailcommand().id(), testing::ElementsAre(call));
  EXPECT_EQ(sent.deletemailcommand().type(), sandbox::mail::kMineHelp);
  EXPECT_EQ(callId(), 0);
  EXPECT_FALSE(game.has(fmt::format("Mail{}", call))) << "the friend tab is built again";
}

TEST_F(MineHelp, ADoubleTappedCallOpensOneOccupier) {
  openMail();
  game.doubleTap(fmt::format("Mail{}/Layout_MailListItem/Button_Message", callId()));
  EXPECT_EQ(screen::findAll("UserDetailDialog").size(), 1u);
}

TEST_F(MineHelp, ALostFightLeavesTheCall) {
  // Replaces the win that the fixture set up, and must come before fight() starts the battle.
  game.decideBattles({.won = false, .fight = nullptr});
  openMail();
  const int64_t call = callId();
  fight();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].helpattackpvpminecommand().ret());
  // A defeat is reported without a deletion, so the player can try the same call again.
  EXPECT_FALSE(results[0].has_deletemailcommand());
  EXPECT_TRUE(game.has(fmt::format("Mail{}/Layout_MailListItem/Button_Message", call)));
}

TEST_F(MineHelp, ACallOnAMineThatTheFriendHoldsAgainSaysSoAndLeadsNowhere) {
  // The letter has already been sent; only the holder changes. The mine is looked for by its id
  // through the friend's fields, as the id does not say which field it lies in.
  game.server().edit(Harness::kGuest, [this](sandbox::Context& context) {
    for (auto& field : *context.other(kMate).state<sandbox::state::Fields>().mutable_fields()) {
      for (auto& mine : *field.mutable_mines()) {
        if (mine.id() == mineId) mine.set_holder(kMate);
      }
    }
  });
  openMail();
  game.tap(fmt::format("Mail{}/Layout_MailListItem/Button_Message", callId()));
  EXPECT_TRUE(game.sees(MY_STRING("sandboxMineHeldAgain")));
  EXPECT_FALSE(game.has("Layout_Detail/Button_Add"));
  EXPECT_TRUE(game.decidedFoes().empty());
}

TEST_F(Activities, AMissionTabLeftBeforeItsReplyStaysLeft) {
  game.tap("Button_Mission");
  game.settle();
  ASSERT_TRUE(game.has("Achieve101")) << "a new player's first feat is there to claim";
  game.tap("Button_Daily");
  // These two taps do not wait for replies, so the mission tab is back in front when the answer
  // for the feats arrives. That late answer must not draw its rows over Line1.
  game.tapAtOnce(game.pointOf("Button_Achieve"));
  game.tapAtOnce(game.pointOf("Button_Mission"));
  game.settle();
  EXPECT_TRUE(game.has("Line1"));
  EXPECT_FALSE(game.has("Achieve101"));
}

TEST_F(Activities, ADoubleTappedMainLineClaimClaimsOnce) {
  game.edit([](sandbox::Context& context) { sandbox::setProgress(context, 1, 3); });
  game.tap("Button_Mission");
  game.settle();
  game.doubleTap("Line1/Button_Go");
  // A second claim that got through would show as another order, or as the refusal that the next
  // line looks for.
  EXPECT_EQ(game.session().myCommon._task1Order, 1);
  EXPECT_FALSE(game.sees("not done yet"));
}

TEST_F(Activities, AFinishedSideLineShowsItsLastStepClaimedOrTheWayToItWithoutAButton) {
  // The steps are sorted by key, so the last entry is the line's final step. Its target and count
  // are used below to build the matching record.
  const Mission& last = game.data().missionLoader.side.at("1").rbegin()->second;
  const int steps = static_cast<int>(game.data().missionLoader.side.at("1").size());
  game.edit([steps](sandbox::Context& context) {
    context.user.set_task2record(withSideLinePosition(0, 1, steps));
  });
  game.tap("Button_Mission");
  game.settle();
  for (const bool listed : {true, false}) {
    // Removes the target's record first, so both passes start alike and only the listed one puts
    // it back, with its count reached.
    std::erase_if(game.session().myCommon._usertask2,
                  [&](const UserTask& task) { return task.targetid == last.targetid; });
    if (listed)
      game.session().myCommon._usertask2.push_back(
          {.targetid = last.targetid, .heroId = {last.data.targetcount}});
    // The session was changed by hand, so leaving the tab and coming back builds the rows again
    // from it.
    game.tap("Layout_Mission/Button_Daily");
    game.tap("Layout_Mission/Button_Mission");
    // Finished lines come last.
    auto& list = dynamic_cast<ScrollView&>(game.node("Layout_Mission/ListView"));
    list.setScrollOffset({0, list.scrollRange().y});
    game.step();
    EXPECT_EQ(game.text("Line2/Text_btn"), MY_STRING(listed ? "hasget" : "go_to")) << listed;
    EXPECT_FALSE(game.has("Line2/Button_Go")) << listed;
    if (!listed) {
      const Color outline = dynamic_cast<Text&>(game.node("Line2/Text_btn")).textStyle().outlineColor;
      // Red must be more than twice green and twice blue, and below 160: 120, 40, 30 passes, while
      // a bright 220, 40, 30 does not.
      EXPECT_TRUE(outline.r > 2 * outline.g && outline.r > 2 * outline.b && outline.r < 160) << "dark red";
    }
  }
}

TEST_F(Activities, ASignInWaitsForTheNextWindow) {
  game.tap("Button_Sign");
  game.tap("Layout_Sign/Button_Go");
  game.tap("Layout_Lottery");
  EXPECT_FALSE(game.node("Layout_Sign/Button_Go").enabled());
  EXPECT_TRUE(game.sees("Next in"));
  game.skip(6 * 3600);  // past 15:00
  // The window stays open throughout, so the button has to wake up by itself.
  game.wait(1);
  EXPECT_TRUE(game.node("Layout_Sign/Button_Go").enabled());
}

TEST_F(Activities, AnActivityLevelIsClaimedOnceAndOnlyServerProgressMovesTheDot) {
  game.server().edit(Harness::kGuest,
                     [](sandbox::Context& context) { context.count(target::kBattlesToday, 45); });
  game.relogin();
  ASSERT_TRUE(game.session().notices.has(NoticeType::Activity));
  // Does not wait for the reply, so the next check sees the window as first built. Missing
  // progress must not be taken for nothing to claim, which would put the dot out early.
  game.tapAtOnce(game.pointOf("Button_Activity"));
  EXPECT_TRUE(game.session().notices.has(NoticeType::Activity)) << "the first build has no progress yet";
  game.settle();
  game.tap("Level1/Button_Go");
  game.tap("Layout_Lottery");
  EXPECT_TRUE(game.has("Level1/Claimed"));
  EXPECT_FALSE(game.session().notices.has(NoticeType::Activity));
}

}  // namespace
}  // namespace dw
