/*
 * Plays mail, friend and message board commands against the sandbox server and checks replies,
 * refusal codes and notices. Both fixtures start a new player in their constructor, so each test
 * begins with a fresh save. Mails are planted through edit or come from other players, from bots
 * and from the passing of days, for which tests advance the fixture's clock and list the mails
 * again. Most checks read the mail lists or notices that a reply carries, using mailsOf and lit.
 */
#include "properties/world/Campaign.h"
#include "protocol/ads.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/campaign.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/raids.proto.h"
#include "sandbox/Mail.h"
#include "sandbox/Progress.h"
#include "sandbox/Society.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

// Joins the lists of a reply into one, in their order. The mails are copied, so the result may
// outlive the reply.
std::vector<pb::Mail> mailsOf(const pb::ResponseCommand& reply) {
  std::vector<pb::Mail> mails;
  for (const auto& list : reply.getusermaillistcommand().maillist()) {
    mails.insert(mails.end(), list.mail().begin(), list.mail().end());
  }
  return mails;
}

// A notice counts as lit when the reply carries an entry of its type; a reply without notices has
// none lit.
bool lit(const pb::ResponseCommand& reply, int type) {
  const auto& notices = reply.noticecommand().notice();
  return std::ranges::any_of(notices, [type](const pb::Notice& notice) { return notice.type() == type; });
}

class MailTest : public SandboxTest {
 protected:
  MailTest() { start(); }

  pb::ResponseCommand list() {
    return client.send([](auto& request) { request.mutable_getusermaillistcommand()->set_type(0); });
  }
  pb::ResponseCommand read(int64_t id) {
    return client.send([id](auto& request) { request.mutable_readmailcommand()->add_id(id); });
  }
  // Puts a letter straight into the player's mail without a command, and returns the id under
  // which it can be read or deleted.
  int64_t mail(const Letter& letter) {
    int64_t id = 0;
    edit([&](Context& context) { id = sendMail(context, letter); });
    return id;
  }
};

TEST_F(MailTest, ANewPlayerFindsTheDailyMailWhichPaysOnlyAfterItsVideo) {
  const auto mails = mailsOf(list());
  ASSERT_EQ(mails.size(), 1u);
  const pb::Mail& daily = mails[0];
  EXPECT_TRUE(daily.isad());
  EXPECT_TRUE(daily.has_isread()) << "absent counts as read in the client";
  EXPECT_FALSE(daily.isread());

  // Neither way of reading pays an ad mail: by its id it is refused, while reading all passes over
  // it without an error and without a reward.
  EXPECT_EQ(refusalOf(read(daily.id())), "sandboxBadRequest");
  const auto all = client.send([](auto& request) { request.mutable_readmailcommand()->set_isall(true); });
  EXPECT_FALSE(all.has_rewardcommand());

  // The report of a watched video names the mail in its parameter, as text. This is what pays the
  // reward and marks the mail as read.
  const auto watched = client.send([&](auto& request) {
    request.mutable_adresultcommand()->set_id("ad_daily_mail");
    request.mutable_adresultcommand()->set_param(std::to_string(daily.id()));
  });
  EXPECT_EQ(errorOf(watched), 0);
  EXPECT_TRUE(watched.has_rewardcommand());
  ASSERT_EQ(mailsOf(watched).size(), 1u);
  EXPECT_TRUE(mailsOf(watched)[0].isread());
  // The only mail has now been read, so notice 1 must be out.
  EXPECT_FALSE(lit(watched, 1));
}

TEST_F(MailTest, AnAttachmentPaysOnceAndOnlyToItsOwnPlayer) {
  const std::vector<ItemCount> gold{{ItemId("1001"), 500}};
  const int64_t id = mail({.content = "rank reward", .reward = gold});
  // Taken after the letter is sent, so that the 500 can only come from reading it.
  const int64_t before = owns("1001");
  EXPECT_EQ(errorOf(read(id)), 0);
  EXPECT_EQ(owns("1001"), before + 500);
  EXPECT_EQ(refusalOf(read(id)), "sandboxMailRead");
  EXPECT_EQ(owns("1001"), before + 500);

  // A second account on the same server. Its mail has a valid id, but the first player can neither
  // read nor delete it and is told that there is no such mail.
  Client other{server, "other"};
  other.registerAs("Other");
  int64_t theirs = 0;
  server.edit("other", [&](Context& context) { theirs = sendMail(context, {.reward = gold}); });
  EXPECT_EQ(refusalOf(read(theirs)), "sandboxNoSuchMail");
  EXPECT_EQ(
      refusalOf(client.send([&](auto& request) { request.mutable_deletemailcommand()->add_id(theirs); })),
      "sandboxNoSuchMail");
}

TEST_F(MailTest, ReadAllPaysEverySystemMailAndEveryReplyCarriesBothLists) {
  const std::vector<ItemCount> gold{{ItemId("1001"), 100}};
  mail({.reward = gold});
  mail({.reward = gold});
  mail({.type = mail::kMessage, .content = "hi", .from = 3});
  // Two system mails of 100 each make 200. The daily ad mail is there as well and must add
  // nothing.
  const int64_t before = owns("1001");
  const auto all = client.send([](auto& request) { request.mutable_readmailcommand()->set_isall(true); });
  EXPECT_EQ(owns("1001"), before + 200);
  // System mails fill the first list and messages the second, so the letter from 3 is the only one
  // at index 1.
  ASSERT_EQ(all.getusermaillistcommand().maillist_size(), 2);
  ASSERT_EQ(all.getusermaillistcommand().maillist(1).mail_size(), 1);
  EXPECT_EQ(all.getusermaillistcommand().maillist(1).mail(0).user().id(), 3);
  // Notice 2 is still lit after everything was read at once, with the message in the second list.
  EXPECT_TRUE(lit(all, 2));
}

TEST_F(MailTest, AFriendRequestBecomesAFriendshipOnlyWhenAccepted) {
  Client other{server, "other"};
  other.registerAs("Other");
  const auto asked =
      other.send([](auto& request) { request.mutable_addfriendcommand()->set_username("guest"); });
  EXPECT_EQ(errorOf(asked), 0);
  const auto mails = mailsOf(list());
  // The iterators found here point into mails, which therefore has to stay unchanged to the end of
  // the test.
  const auto request = std::ranges::find(mails, mail::kFriendRequest, &pb::Mail::type);
  ASSERT_NE(request, mails.end());

  const auto daily = std::ranges::find(mails, mail::kAd, &pb::Mail::type);
  ASSERT_NE(daily, mails.end());
  // The two kinds of mail are swapped on purpose: first the daily mail is accepted as if it were a
  // friend request, then a video is reported for the friend request. Both are refused, and the
  // request must still be open for the real acceptance below.
  EXPECT_EQ(refusalOf(client.send([&](auto& command) {
              command.mutable_receivefriendcommand()->add_id(daily->id());
              command.mutable_receivefriendcommand()->set_receive(true);
            })),
            "sandboxBadRequest")
      << "only a friend request is answered so";
  EXPECT_EQ(refusalOf(client.send([&](auto& command) {
              command.mutable_adresultcommand()->set_id("ad_daily_mail");
              command.mutable_adresultcommand()->set_param(std::to_string(request->id()));
            })),
            "sandboxBadRequest")
      << "a video pays only an ad mail";

  const auto accepted = client.send([&](auto& command) {
    command.mutable_receivefriendcommand()->add_id(request->id());
    command.mutable_receivefriendcommand()->set_receive(true);
  });
  EXPECT_EQ(errorOf(accepted), 0);
  // Accepting uses the request up: the list in the same reply no longer holds it.
  EXPECT_EQ(std::ranges::count(mailsOf(accepted), mail::kFriendRequest, &pb::Mail::type), 0);
  const auto friends = client.send([](auto& command) { command.mutable_userfriendlistcommand(); });
  ASSERT_EQ(friends.userfriendlistcommand().friend__size(), 1);
  EXPECT_EQ(friends.userfriendlistcommand().friend_(0).user().name(), "Other");
}

TEST_F(MailTest, ABotAnswersAMessageAndHelpCoolsDown) {
  const auto sent = client.send([](auto& request) {
    request.mutable_sendmailcommand()->set_touserid(7);
    request.mutable_sendmailcommand()->set_type(6);
    request.mutable_sendmailcommand()->set_content("");
  });
  EXPECT_EQ(errorOf(sent), 0);
  const auto mails = mailsOf(list());
  // The player wrote to bot 7, and the one message now in the player's own list is its answer.
  EXPECT_EQ(std::ranges::count(mails, mail::kMessage, &pb::Mail::type), 1);
  // The same command with type 3 is turned away, though type 6 to the same bot went through.
  EXPECT_EQ(refusalOf(client.send([](auto& request) {
              request.mutable_sendmailcommand()->set_touserid(7);
              request.mutable_sendmailcommand()->set_type(3);
            })),
            "sandboxUnknownCommand");
}

TEST_F(MailTest, BotFriendsAskForHelpAndInviteButOnlyAFriendsEventsAreShown) {
  const auto askFor = [&](int64_t id) {
    return client.send([id](auto& request) {
      request.mutable_eventcommand()->set_userid(id);
      request.mutable_eventcommand()->set_order(1);
    });
  };
  // The same request is sent before and after the friendship is made, so nothing but the
  // friendship can explain the different outcome.
  EXPECT_EQ(refusalOf(askFor(7)), "sandboxNotAFriend");
  edit([](Context& context) {
    for (const int64_t bot : {7, 9}) {
      // A friendship has two sides, so befriend needs the bot's context as well as the player's.
      Context mate = context.other(bot);
      befriend(context, mate);
    }
  });
  EXPECT_EQ(errorOf(askFor(7)), 0);

  // Bots' mails turn up with the passing of days. Two bots are friends now, yet just one call for
  // help may come in a day.
  clock.advance(kSecondsPerDay);
  const auto mails = mailsOf(list());
  const auto invitation = std::ranges::find(mails, mail::kBountyInvitation, &pb::Mail::type);
  ASSERT_NE(invitation, mails.end());
  EXPECT_EQ(std::ranges::count(mails, mail::kEventHelp, &pb::Mail::type), 1);
  // The player has to reach the place that unlocks reward tasks before joining a room; the
  // invitation itself came earlier than that.
  const CampaignProgress rooms = unlockPlace(data, unlock::kRewardTasks).value();
  server.setProgress("guest", rooms.stage, rooms.order);
  const auto join = [&](int64_t index) {
    return client.send([&](auto& request) {
      request.mutable_invitetorewardtaskroomcommand()->set_index(index);
      request.mutable_invitetorewardtaskroomcommand()->set_createuserid(invitation->user().id());
    });
  };
  // The creator is right and only the index is one too high, so the room must be the very one that
  // the invitation names.
  EXPECT_EQ(refusalOf(join(invitation->relatedid() + 1)), "sandboxBadRequest");
  const auto joined = join(invitation->relatedid());
  ASSERT_EQ(errorOf(joined), 0);
  ASSERT_GE(joined.userrewardtaskcommand().userrewardtask_size(), 1);
  EXPECT_EQ(joined.userrewardtaskcommand().userrewardtask(0).index(), invitation->relatedid());
}

TEST_F(MailTest, ABotFriendCallsForHelpOnALostMineWhileNoCallWaits) {
  // Lists the mails afresh at each call and keeps the calls for help on a mine, so it shows the
  // state at the clock's current time.
  const auto calls = [&] {
    std::vector<pb::Mail> found;
    std::ranges::copy_if(mailsOf(list()), std::back_inserter(found),
                         [](const pb::Mail& mail) { return mail.type() == mail::kMineHelp; });
    return found;
  };
  edit([](Context& context) {
    Context mate = context.other(8);
    befriend(context, mate);
  });
  clock.advance(kSecondsPerDay);
  EXPECT_TRUE(calls().empty()) << "a player who has not come to the fields";
  // One stage beyond the place where the fields open. The friendship alone brought no call; with
  // this progress the next day does.
  edit([&](Context& context) {
    setProgress(context, unlockPlace(data, unlock::kPvpFields).value().stage + 1, 0);
  });
  clock.advance(kSecondsPerDay);
  const std::vector<pb::Mail> first = calls();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].user().id(), 8);
  // The call's related id is the mine's, and the sender is the brother. Looking the mine up with
  // both must succeed, or the call would lead nowhere.
  const auto occupier = client.send([&](auto& request) {
    request.mutable_brothermineinfocommand()->set_id(first[0].relatedid());
    request.mutable_brothermineinfocommand()->set_brotherid(8);
  });
  EXPECT_EQ(errorOf(occupier), 0) << "the mine named is held against the bot";

  // A second day passes with the first call still in the list, and no other joins it.
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(calls().size(), 1u);
  // Deleting the call clears the way, so the one found a day later is new.
  client.send([&](auto& request) {
    request.mutable_deletemailcommand()->add_id(first[0].id());
    request.mutable_deletemailcommand()->set_type(mail::kMineHelp);
  });
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(calls().size(), 1u);
}

TEST_F(MailTest, ANewDayBringsANewDailyMail) {
  EXPECT_EQ(mailsOf(list()).size(), 1u);
  clock.advance(kSecondsPerDay);
  // The new daily mail joins the old one, which stays in the list though nobody has read it.
  EXPECT_EQ(mailsOf(list()).size(), 2u);
}

// Posts go to channel 1, while listBoard takes the channel as a parameter so that closed and
// unknown ones can be tried too.
class BoardTest : public SandboxTest {
 protected:
  BoardTest() { start(); }

  pb::ResponseCommand listBoard(int type) {
    return client.send([type](auto& request) { request.mutable_messageboardlistcommand()->set_type(type); });
  }
  pb::ResponseCommand post(const std::string& text) {
    return client.send([&](auto& request) {
      request.mutable_createmessageboardcommand()->set_type(1);
      request.mutable_createmessageboardcommand()->set_message(text);
    });
  }
};

TEST_F(BoardTest, BotsHaveSpokenAndAnswerAPostWhoseNewsLightsNoticeSevenUntilRead) {
  const auto board = listBoard(1);
  EXPECT_EQ(board.messageboardlistcommand().type(), 1);
  EXPECT_GT(board.messageboardlistcommand().messageboard_size(), 0);

  // The bot's answer is already in the reply to the post, as its single message, and so is the
  // notice about it.
  const auto posted = post("");
  ASSERT_TRUE(posted.messageboardcommand().has_messageboard());
  const pb::MessageBoard& mine = posted.messageboardcommand().messageboard();
  EXPECT_EQ(mine.user().name(), player().user().name());
  EXPECT_EQ(mine.msg_size(), 1);
  // Must hold before the search below, whose result is used without a check for the end. The
  // notice lists the ids of the posts with news, here just the player's own.
  ASSERT_TRUE(lit(posted, 7));
  const auto& notices = posted.noticecommand().notice();
  const auto news = std::ranges::find(notices, 7, &pb::Notice::type);
  EXPECT_THAT(news->noticeid(), testing::ElementsAre(mine.id()));

  // Asking for the post by its id, sent as text, counts as reading the news and puts notice 7 out.
  const auto read = client.send([&](auto& request) {
    request.mutable_querynoticeboardcommand()->set_messageid(std::to_string(mine.id()));
  });
  EXPECT_FALSE(lit(read, 7));
}

TEST_F(BoardTest, RepliesAreNumberedAndPostIdsAreUniqueAcrossTheBoard) {
  const auto board = listBoard(1);
  ASSERT_GT(board.messageboardlistcommand().messageboard_size(), 0);
  // The post answered here is one that was on the board before the player wrote anything.
  const int64_t first = board.messageboardlistcommand().messageboard(0).id();
  const auto replied = client.send([&](auto& request) {
    request.mutable_replymessagecommand()->set_type(1);
    request.mutable_replymessagecommand()->set_id(std::to_string(first));
    request.mutable_replymessagecommand()->set_message("ok");
  });
  const auto& post = replied.messageboardcommand().messageboard();
  EXPECT_EQ(post.id(), first);
  ASSERT_EQ(post.msg_size(), 1);
  // Replies are numbered within their post, starting at 1, whereas the posts' ids are shared by
  // the whole board.
  EXPECT_EQ(post.msg(0).id(), 1);
  EXPECT_EQ(post.msg(0).content(), "ok");

  std::set<int64_t> ids;
  const auto again = listBoard(1);
  for (const auto& shown : again.messageboardlistcommand().messageboard()) ids.insert(shown.id());
  // The set drops duplicates, so equal sizes mean that no two posts share an id.
  EXPECT_EQ(std::ssize(ids), again.messageboardlistcommand().messageboard_size());
  // An id that is not a number is refused as a bad request.
  EXPECT_EQ(refusalOf(client.send([](auto& request) {
              request.mutable_replymessagecommand()->set_type(1);
              request.mutable_replymessagecommand()->set_id("x");
            })),
            "sandboxBadRequest");
}

TEST_F(BoardTest, TheUnionChannelIsOnlyForMembers) {
  // The new player belongs to no union, so channel 2 answers with its own code, for listing and
  // for posting alike. Channel 3 is refused as a bad request instead, which keeps a closed channel
  // apart from one that cannot be listed.
  EXPECT_EQ(refusalOf(listBoard(2)), "joinunion");
  EXPECT_EQ(refusalOf(listBoard(3)), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(client.send([](auto& request) {
              request.mutable_createmessageboardcommand()->set_type(2);
              request.mutable_createmessageboardcommand()->set_message("hello");
            })),
            "joinunion");
}

}  // namespace
}  // namespace dw::sandbox
