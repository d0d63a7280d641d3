/*
 * Tests unions from a player's side: applying, founding, answering applications, the notice,
 * leaving, and fights against union bosses. Requests go through the client, while edit changes
 * stored ranks, members and spending that would take long to reach by play. Time is moved by hand,
 * and bots act on what has passed when a later request comes in. A new player needs openUnions
 * after start, whereas the Veteran already leads a union.
 */
#include "battle/FightRecord.h"
#include "core/Calendar.h"
#include "properties/world/Campaign.h"
#include "properties/world/UnionJobs.h"
#include "protocol/boards.proto.h"
#include "protocol/header.proto.h"
#include "protocol/mail.proto.h"
#include "protocol/unions.proto.h"
#include "sandbox/Society.h"
#include "sandbox/UnionBosses.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

using testing::Contains;
using testing::Not;

class UnionsTest : public SandboxTest {
 protected:
  /// For a new player, who has not yet come so far.
  void openUnions(const std::string& guest = "guest") {
    const CampaignProgress place = unlockPlace(data, unlock::kUnion).value();
    server.setProgress(guest, place.stage, place.order);
  }
  // Copies the unions out, so that they outlive the reply.
  std::vector<pb::Union> list() {
    const auto reply = client.send([](auto& request) { request.mutable_unionlistcommand(); });
    return {reply.unionlistcommand().union_().begin(), reply.unionlistcommand().union_().end()};
  }

  // Asks for a fresh list at each call, so it shows the state of the moment. A missing name marks
  // the test as failed but lets it go on with an empty union.
  pb::Union named(std::string_view name) {
    for (const pb::Union& shown : list()) {
      if (shown.name() == name) return shown;
    }
    ADD_FAILURE() << "no union " << name;
    return {};
  }

  // Gives back only the refusal, which is empty when the application was taken.
  std::string apply(const std::string& unionId) {
    return refusalOf(
        client.send([&](auto& request) { request.mutable_applyunioncommand()->set_unionid(unionId); }));
  }

  pb::ResponseCommand found(const std::string& name, const std::string& icon = "101") {
    return client.send([&](auto& request) {
      request.mutable_createunioncommand()->set_name(name);
      request.mutable_createunioncommand()->set_icon(icon);
    });
  }

  // For a player without a union the reply carries no unioninfocommand, which the tests ask for
  // with has_unioninfocommand.
  pb::ResponseCommand info() {
    return client.send([](auto& request) { request.mutable_unioninfocommand(); });
  }

  // The hp is the damage done. Without a percent the field stays unset, not 0, as for the power
  // boss, whose share follows from the damage.
  pb::ResponseCommand fight(const std::string& bossId, int64_t hp, std::optional<int64_t> percent) {
    return client.send([&](auto& request) {
      auto& command = *request.mutable_unionbossfightcommand();
      command.set_bossid(bossId);
      command.set_hp(hp);
      if (percent) command.set_percent(*percent);
    });
  }

  // The pointer leads into shown and is null when the boss is not listed. A temporary union will
  // do for a test of null within one statement; to read the record, keep the union in a variable.
  const pb::UnionBossRecord* bossIn(const pb::Union& shown, std::string_view bossId) {
    for (const pb::UnionBossRecord& record : shown.unionboss()) {
      if (record.bossid() == bossId) return &record;
    }
    return nullptr;
  }

  // Changes only the time of day and keeps the server's date, so the clock can also go back.
  void setServerTime(int hour, int minute) {
    DateTime date = serverDate(static_cast<int64_t>(clock.now()));
    date.hour = hour;
    date.minute = minute;
    date.second = 0;
    clock.set(static_cast<double>(serverTime(date)));
  }
};

TEST_F(UnionsTest, ABotLeaderTakesInWhomItWillAfterAWhileAndRefusesTheRest) {
  start();
  openUnions();
  const pb::Union strong = named("铁拳兄弟会");
  const pb::Union open = named("屋顶花园");
  EXPECT_EQ(open.count(), 5);
  EXPECT_EQ(open.maxcount(), data.QX_UNIONEXP.at(open.level()).unionsize);
  EXPECT_FALSE(info().has_unioninfocommand());

  // Applications to two unions may wait side by side, but a second one to the same union is
  // refused.
  EXPECT_EQ(apply(strong.id()), "");
  EXPECT_EQ(apply(strong.id()), "sandboxAppliedAlready");
  EXPECT_EQ(apply(open.id()), "");
  EXPECT_TRUE(named("屋顶花园").isapply());
  EXPECT_EQ(player().user().unionid(), "");

  clock.advance(10 * kSecondsPerMinute);
  // The list itself is not used: the request lets the server catch up with the ten minutes, in
  // which the open union takes the player in.
  list();
  EXPECT_EQ(player().user().unionid(), open.id());
  EXPECT_EQ(player().user().unionjob(), job::kMember);
  // Joining one union drops the application that still waited at the other.
  EXPECT_FALSE(named("铁拳兄弟会").isapply());
  EXPECT_EQ(apply(strong.id()), "sandboxInUnion");
  EXPECT_EQ(named("屋顶花园").count(), 6);
}

TEST_F(UnionsTest, FoundingCostsFiveHundredDiamondsAndANameOfItsOwn) {
  start();
  openUnions();
  // One diamond short of the price.
  own("1002", 499);
  EXPECT_EQ(refusalOf(found("Owls")), "sandboxNotEnough");
  own("1002", 1500);
  EXPECT_EQ(refusalOf(found("")), "InputUnionName");
  EXPECT_EQ(refusalOf(found("屋顶花园")), "sandboxUnionNameTaken");
  // The icon arrives as text and must be a number. Of the numbers below, 118 and 2418 ask for
  // symbol 18, 100 for symbol 0 and 2500 for background 25; the last is the largest that an
  // int64_t holds.
  EXPECT_EQ(refusalOf(found("Owls", "twelve")), "sandboxBadRequest");
  // Background × 100 + symbol, of the 24 and 17 that the creation screen offers.
  for (const char* icon : {"0", "1", "17", "100", "118", "2418", "2500", "2501", "9223372036854775807"})
    EXPECT_EQ(refusalOf(found("Owls", icon)), "sandboxBadRequest") << icon;
  // None of the refusals took a diamond.
  EXPECT_EQ(owns("1002"), 1500);

  // The largest icon that passes: background 24, symbol 17.
  const auto reply = found("Owls", "2417");
  ASSERT_EQ(errorOf(reply), 0);
  EXPECT_EQ(owns("1002"), 1000);
  EXPECT_EQ(reply.userinfocommand().user().unionjob(), job::kLeader);
  const pb::Union own = info().unioninfocommand().union_();
  EXPECT_EQ(own.id(), reply.userinfocommand().user().unionid());
  EXPECT_EQ(own.icon(), 2417);
  EXPECT_EQ(own.count(), 1);
  EXPECT_EQ(refusalOf(found("Owls 2")), "sandboxInUnion");
}

TEST_F(UnionsTest, OnlyOfficersAnswerApplicationsAndOnlyIntoRoom) {
  start(Preset::Veteran);
  const std::string unionId = player().user().unionid();
  Client stranger(server, "stranger");
  // The account has to exist before its progress can be set and before the client logs in.
  const int64_t strangerId = server.addPlayer("stranger", Preset::New);
  openUnions("stranger");
  stranger.login();
  ASSERT_EQ(errorOf(stranger.send(
                [&](auto& request) { request.mutable_applyunioncommand()->set_unionid(unionId); })),
            0);
  const auto answer = [&](bool receive) {
    return client.send([&](auto& request) {
      request.mutable_replyunioncommand()->set_id(strangerId);
      request.mutable_replyunioncommand()->set_receive(receive);
    });
  };
  // Applicants carry their ids as text, hence the to_string where they are compared.
  const auto waiting = [](const pb::Union& shown) {
    std::vector<std::string> ids;
    for (const pb::UnionApply& apply : shown.applies()) ids.push_back(apply.id());
    return ids;
  };
  EXPECT_THAT(waiting(info().unioninfocommand().union_()), Contains(std::to_string(strangerId)));

  // The rank is read when the answer comes, so the same player is first refused as a member and
  // later heard as leader.
  edit([](Context& context) { context.user.set_unionjob(job::kMember); });
  EXPECT_EQ(refusalOf(answer(true)), "sandboxNotYourRank");
  edit([](Context& context) {
    context.user.set_unionjob(job::kLeader);
    unionOf(context)->set_level(20);  // bots that fight raise no level beyond the last
    unionOf(context)->set_exp(0);
    // Fills the union with bots up to 50 members, the most at this level. The refused answer below
    // leaves the application waiting, so once the last bot is removed the same answer succeeds.
    for (int64_t bot = 50; unionOf(context)->members_size() < 50; ++bot) unionOf(context)->add_members(bot);
  });
  EXPECT_EQ(refusalOf(answer(true)), "sandboxUnionFull");
  edit([](Context& context) { unionOf(context)->mutable_members()->RemoveLast(); });
  const auto accepted = answer(true);
  ASSERT_EQ(errorOf(accepted), 0);
  EXPECT_THAT(waiting(accepted.unioninfocommand().union_()), Not(Contains(std::to_string(strangerId))));
  // The newcomer's own account must show the union too, not just the union's list.
  EXPECT_EQ(stranger.refresh().userinfocommand().user().unionid(), unionId);
}

TEST_F(UnionsTest, TheLeaderWritesTheNoticeOfAtMostFiftyCharacters) {
  start(Preset::Veteran);
  const auto announce = [&](const std::string& text) {
    return client.send([&](auto& request) { request.mutable_unionannouncecommand()->set_announce(text); });
  };
  const std::string fifty(50, 'a');
  EXPECT_EQ(announce(fifty).unioninfocommand().union_().announce(), fifty);
  EXPECT_EQ(refusalOf(announce(fifty + "a")), "sandboxTooLong");
  // Even a deputy may not write the notice.
  edit([](Context& context) { context.user.set_unionjob(job::kDeputy); });
  EXPECT_EQ(refusalOf(announce("hi")), "sandboxNotYourRank");
}

TEST_F(UnionsTest, ALeavingLeaderHandsOverAndTheLastOneOutEndsTheUnion) {
  start(Preset::Veteran);
  const std::string unionId = player().user().unionid();
  const auto left = client.send([](auto& request) { request.mutable_quitunioncommand(); });
  EXPECT_EQ(left.messagecommand().code(), 1022);
  EXPECT_EQ(left.userinfocommand().user().unionid(), "");
  EXPECT_FALSE(info().has_unioninfocommand());
  edit([&](Context& context) {
    const state::Union& kept = *unionById(context, unionId);
    // The five others remain, and one of them, player 45, now leads; a union with members is never
    // left without a leader here.
    EXPECT_EQ(kept.members_size(), 5);
    EXPECT_EQ(context.other(45).user.unionjob(), job::kLeader);
  });

  // Exactly the price of founding. Having just left a union does not bar the player from founding
  // one.
  own("1002", 500);
  ASSERT_EQ(errorOf(found("Alone")), 0);
  const std::string own = player().user().unionid();
  client.send([](auto& request) { request.mutable_quitunioncommand(); });
  // The founder was the only member, so the union is gone from the stored state and the lookup
  // finds nothing.
  edit([&](Context& context) { EXPECT_EQ(unionById(context, own), nullptr); });
}

TEST_F(UnionsTest, AFightTakesItsShareOnceForEachAllowedTry) {
  start(Preset::Veteran);
  setServerTime(12, 30);
  const auto before = info().unioninfocommand().union_();
  const pb::UnionBossRecord* lunch = bossIn(before, "200001");
  ASSERT_TRUE(lunch);
  // The boss may have lost a share already, so the test compares with what was there before and
  // not with a fixed number.
  const int64_t taken = lunch->percent();
  // The date and the space behind it take eleven characters, as in "2000-01-01 ", so only the time
  // is left.
  EXPECT_EQ(lunch->endtime().substr(11), "00:00:00");

  const auto first = fight("200001", 12345, 2500);
  ASSERT_EQ(errorOf(first), 0);
  ASSERT_GE(first.unionbosscommand().unionboss_size(), 1);
  EXPECT_EQ(first.unionbosscommand().unionboss(0).percent(), taken + 2500);
  EXPECT_GT(lootOf(first.rewardcommand(), "1001"), 0);
  EXPECT_THAT(first.userinfocommand().user().unionbossrecord(),
              Contains(testing::AllOf(testing::Property(&pb::UnionBossRecord::bossid, "200001"),
                                      testing::Property(&pb::UnionBossRecord::count, 1))));
  // The damage sent as hp comes back as the dps of a rank.
  const auto& ranks = first.unionbosscommand().unionboss(0).ranks();
  EXPECT_TRUE(std::ranges::any_of(ranks, [](const pb::UserRank& rank) { return rank.dps() == 12345; }));

  // The second fight of the day still counts and the third is refused: two tries for this boss.
  EXPECT_EQ(errorOf(fight("200001", 1, 1)), 0);
  EXPECT_EQ(refusalOf(fight("200001", 1, 1)), "sandboxNoFightsLeft");
  EXPECT_EQ(refusalOf(fight("200004", 1, 1)), "sandboxBossNotOpen");  // at six
}

TEST_F(UnionsTest, BossesOpenByTheHourBySpendingAndByPowerAndCloseAtTheServersMidnight) {
  start(Preset::Veteran);
  // One minute apart, these two times show that the boss opens at twelve sharp.
  setServerTime(11, 59);
  EXPECT_FALSE(bossIn(info().unioninfocommand().union_(), "200001"));
  setServerTime(12, 0);
  EXPECT_TRUE(bossIn(info().unioninfocommand().union_(), "200001"));

  // The power boss takes its share from the damage, which is small beside its endless pool.
  const pb::Union powerful = info().unioninfocommand().union_();
  const pb::UnionBossRecord* roly = bossIn(powerful, "200005");
  ASSERT_TRUE(roly);
  // It closes at the end of the server's day: the midnight that began today plus one day.
  EXPECT_EQ(convertTimeStringToTimestamp(roly->endtime()),
            serverMidnight(static_cast<int64_t>(clock.now())) + kSecondsPerDay);
  const int64_t rolyBefore = roly->percent();
  EXPECT_EQ(errorOf(fight("200005", 100'000, std::nullopt)), 0);
  const pb::Union after = info().unioninfocommand().union_();
  // No percent was sent, so the server must have worked the share out of the 100,000 damage, as
  // shareOfPool does.
  EXPECT_EQ(bossIn(after, "200005")->percent(), rolyBefore + shareOfPool(data, "200005", 100'000));

  EXPECT_FALSE(bossIn(info().unioninfocommand().union_(), "200003"));
  // Notes the spending directly, without buying anything. It opens this boss, and the union's
  // record then shows 0 for it.
  edit([](Context& context) { noteUnionSpending(context, ItemId("1002"), 20000); });
  const auto opened = info().unioninfocommand().union_();
  EXPECT_TRUE(bossIn(opened, "200003"));
  EXPECT_THAT(opened.costrecord(), testing::HasSubstr(R"("200003":0)"));
}

TEST_F(UnionsTest, BotsTalkAndShareBattlesThatReplayAndTheRanksArePaidByMailWhenABossCloses) {
  start(Preset::Veteran);
  setServerTime(12, 30);
  // The player must have fought the boss to be paid for a rank once it closes.
  ASSERT_EQ(errorOf(fight("200001", 5000, 100)), 0);
  // From 12:30 to 00:30 of the next day, past the midnight at which the boss closes.
  clock.advance(12 * kSecondsPerHour);
  const auto channel =
      client.send([](auto& request) { request.mutable_messageboardlistcommand()->set_type(2); });
  int fights = 0, lines = 0;
  for (const pb::MessageBoard& post : channel.messageboardlistcommand().messageboard()) {
    const std::string& content = post.content();
    if (content.starts_with("x|")) {
      // A shared battle reads x|first|second. The search starts behind the mark: for "x|1|2" the
      // bar is at 3, so the halves are "1" and "2".
      const size_t bar = content.find('|', 2);
      EXPECT_TRUE(readFightRecord(data, content.substr(2, bar - 2), content.substr(bar + 1)));
      ++fights;
    } else {
      ++lines;
    }
  }
  EXPECT_GE(fights, 1);
  EXPECT_EQ(fights + lines, 2 + 3);  // the veteran's welcome, then three posts at most for the time away

  const auto mail = client.send([](auto& request) { request.mutable_getusermaillistcommand(); });
  int paid = 0;
  for (const auto& list : mail.getusermaillistcommand().maillist()) {
    for (const auto& letter : list.mail()) {
      // The comparison adds 1 for each letter that names the boss, so the total of 1 below means
      // paid, and not paid twice.
      paid += letter.content().find("午餐终结者") != std::string::npos;
    }
  }
  EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace dw::sandbox
