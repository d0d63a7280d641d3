/*
 * Covers the rewards a player claims for progress: main, daily and side tasks, achievements,
 * sign-ins and opening activities, and the broadcast of a new stage. The tests change the stored
 * state or its counters through edit(), which stands in for play, and then claim through the
 * client as a player would. Counters that belong to a day start again when the clock passes into
 * the next one, so many tests move the clock and claim a second time. A claim that is refused
 * leaves the task open for a later one.
 */
#include "core/Calendar.h"
#include "properties/world/Tasks.h"
#include "protocol/activities.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/tasks.proto.h"
#include "sandbox/Gear.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

struct TasksTest : SandboxTest {
  // Type 1 is the main line, 2 a side line and 3 a daily task. The last two also need to say which
  // one, so their tests build their own request.
  pb::ResponseCommand claim(int type = 1) {
    return client.send([&](auto& request) { request.mutable_gettaskrewardcommand()->set_type(type); });
  }

  // Returns -1 for a target that the reply does not list, which keeps a missing task apart from
  // one whose count is 0.
  int64_t progress(int targetid) {
    const auto reply = client.send([](auto& request) { request.mutable_usertaskcommand(); });
    for (const pb::UserTask& task : reply.usertaskcommand().usertask1()) {
      if (task.targetid() == targetid) return task.process();
    }
    return -1;
  }
};

TEST_F(TasksTest, OnlyAFinishedTaskPaysAndOnlyOnce) {
  start();
  EXPECT_EQ(refusalOf(claim()), "sandboxTaskUnfinished");

  // The edit happens outside a request, so the client learns of it at its next refresh. That
  // refresh brings the tasks and a notice; the one after it has nothing new and leaves the tasks
  // out.
  edit([](Context& context) { setProgress(context, 1, 1); });
  const auto news = client.refresh();
  EXPECT_TRUE(news.has_usertaskcommand());
  EXPECT_THAT(news.noticecommand().notice(), testing::Contains(testing::Property(&pb::Notice::type, 5)));
  EXPECT_FALSE(client.refresh().has_usertaskcommand());

  // A daily claim that names no order is malformed, not merely unfinished.
  EXPECT_EQ(refusalOf(claim(3)), "sandboxBadRequest");
  const auto paid = claim();
  const ItemCount& reward = data.missionLoader.getTask1(1)->data.reward.front();
  EXPECT_EQ(lootOf(paid.rewardcommand(), reward.itemid.str()), reward.count);
  // The order holds the number of main tasks already paid. It moves on with the claim, so
  // repeating the claim asks about the second task.
  EXPECT_EQ(paid.userinfocommand().user().task1order(), 1);
  EXPECT_EQ(refusalOf(claim()), "sandboxTaskUnfinished");

  // With the order at the end of the line there is no next task to look up, and the claim must
  // still get an ordinary refusal.
  edit([&](Context& context) { context.user.set_task1order(data.missionLoader.getTaskCount(1)); });
  EXPECT_EQ(refusalOf(claim()), "sandboxTaskUnfinished");
}

TEST_F(TasksTest, EveryKindOfMainTaskHasItsCount) {
  start(Preset::Veteran);
  edit([](Context& context) {
    setProgress(context, 2, 4);
    setPower(context, 1000);
    // One count of each of these actions gives the tasks that measure them something above 0. An
    // added kind of main task needs its own source here if nothing else feeds it.
    for (const int action : {target::kStoneDraws, target::kDailySkillUpgrades, target::kDailySlotUpgrades,
                             target::kDailyPvpMonsters, target::kBounties, target::kRaidClears}) {
      context.count(action);
    }
  });
  for (const TaskGroup& group : data.QX_TASK1) EXPECT_GT(progress(group.targetid), 0) << group.targetid;
  // The player stands at event 4 of the second chain, so the total is the full length of the first
  // chain plus 4.
  EXPECT_EQ(progress(target::kMainEvents), chainLength(data, 1) + 4);
}

TEST_F(TasksTest, ADailyTaskPaysOnceADayAfterItIsDone) {
  start();
  const auto daily = [&](int order) {
    return client.send([order](auto& request) {
      request.mutable_gettaskrewardcommand()->set_type(3);
      request.mutable_gettaskrewardcommand()->set_order(order);
    });
  };
  EXPECT_EQ(refusalOf(daily(1)), "sandboxTaskUnfinished");
  edit([](Context& context) { context.count(target::kEvents, 3); });
  const auto paid = daily(1);
  EXPECT_EQ(errorOf(paid), 0);
  EXPECT_EQ(paid.usertaskcommand().usertask3(0).status(), 1);
  EXPECT_EQ(refusalOf(daily(1)), "sandboxTaskClaimed");
  EXPECT_EQ(refusalOf(daily(99)), "sandboxBadRequest");

  // A day later the refusal is about an unfinished task and not about a claimed one: both the
  // count and the mark of the claim have been cleared.
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(refusalOf(daily(1)), "sandboxTaskUnfinished") << "the count starts again";
  edit([](Context& context) { context.count(target::kEvents, 3); });
  EXPECT_EQ(errorOf(daily(1)), 0);
}

TEST_F(TasksTest, ASideLineMovesOnOnlyThroughItsHeroList) {
  start();
  const auto side = [&](const std::string& line) {
    return client.send([&](auto& request) {
      request.mutable_gettaskrewardcommand()->set_type(2);
      request.mutable_gettaskrewardcommand()->set_heroid(line);
    });
  };
  EXPECT_EQ(refusalOf(side("0")), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(side("x")), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(side("2")), "sandboxTaskUnfinished");

  // For this task the target count holds the id of the hero that is wanted, not an amount, so it
  // is turned into a HeroId.
  const int64_t wanted = data.missionLoader.getTask2("2", 1)->data.targetcount;
  edit([&](Context& context) { addHero(context, HeroId(std::to_string(wanted)), 1); });
  const auto paid = side("2");
  ASSERT_EQ(errorOf(paid), 0);
  EXPECT_EQ(paid.userinfocommand().user().task2record(), 1 << 4);
  EXPECT_EQ(refusalOf(side("2")), "sandboxTaskUnfinished") << "its second step wants a rank";
}

TEST_F(TasksTest, AnAchievementPaysItsNextLevelOnly) {
  start();
  const auto achieve = [&](const std::string& id) {
    return client.send([&](auto& request) { request.mutable_achieverewardcommand()->set_id(id); });
  };
  edit([](Context& context) { context.count(target::kLoginDays, 1); });  // two days in all
  const auto first = achieve("101");
  EXPECT_EQ(errorOf(first), 0);
  EXPECT_TRUE(first.has_rewardcommand());
  // Two days satisfy levels 1 and 2, yet one claim pays one level, so it takes two claims to
  // collect both and the third is refused.
  EXPECT_EQ(errorOf(achieve("101")), 0);
  EXPECT_EQ(refusalOf(achieve("101")), "sandboxTaskUnfinished");
  EXPECT_EQ(refusalOf(achieve("nope")), "sandboxBadRequest");
  const auto list = client.send([](auto& request) { request.mutable_achievelistcommand(); });
  const auto& entries = list.achievelistcommand().userachieve();
  // The type field carries the id of the achievement. The result of the search is checked before
  // it is used, since an id that is not listed gives the end of the list.
  const auto login = std::ranges::find(entries, "101", &pb::UserAchieve::type);
  ASSERT_NE(login, entries.end());
  EXPECT_EQ(login->completeid(), 2);
  EXPECT_EQ(login->completecount(), 2);
}

TEST_F(TasksTest, HeroAndSlotAchievementsCountWhatThePlayerHasNow) {
  start();
  edit([](Context& context) {
    // 49 lies just below the mark and 50 right on it, so two of the three count. They are three
    // copies of the same hero, and each copy counts by itself.
    for (const int level : {49, 50, 63}) addHero(context, HeroId("1"), 1).set_level(level);
    addHero(context, HeroId("2"), 1).set_slotlevel(10);
    // Slots are kept on heroes and on the class in use. One of each reaches level 10, so looking
    // at only one of the places would give 1 and not 2.
    slotOf(talentInUse(context), 3).set_slotlevel(12);
  });
  const auto list = client.send([](auto& request) { request.mutable_achievelistcommand(); });
  const auto& entries = list.achievelistcommand().userachieve();
  const auto completed = [&](const std::string& id) {
    const auto entry = std::ranges::find(entries, id, &pb::UserAchieve::type);
    return entry == entries.end() ? -1 : entry->completecount();
  };
  EXPECT_EQ(completed("104"), 2) << "heroes at level 50 and above";
  EXPECT_EQ(completed("112"), 2) << "a hero's slot and a class's slot at level 10 and above";
}

TEST_F(TasksTest, ASignInPaysOnceInEachWindowAndCountsTheMilestones) {
  // 2027-01-04 03:00 on the server's calendar.
  clock.set(serverTime({2027, 1, 4, 3, 0, 0}));
  start();
  const auto sign = [&] { return client.send([](auto& request) { request.mutable_signcommand(); }); };
  EXPECT_EQ(refusalOf(sign()), "sandboxSignClosed") << "before 06:00";
  // 03:00 plus 3 hours is 06:00, the second at which the first window opens. At 14:00 that window
  // has been used, and 15:00 opens the next one.
  clock.advance(3 * kSecondsPerHour);
  const auto first = sign();
  ASSERT_EQ(errorOf(first), 0);
  EXPECT_TRUE(first.has_rewardcommand());
  EXPECT_EQ(first.userinfocommand().user().totalsigncount(), 1);
  clock.advance(8 * kSecondsPerHour);  // 14:00
  EXPECT_EQ(refusalOf(sign()), "sandboxSignedIn");
  clock.advance(kSecondsPerHour);  // 15:00
  const auto second = sign();
  ASSERT_EQ(errorOf(second), 0);
  // The first milestone asks for two sign-ins, so the reply to the second one has to hold its
  // reward beside the slot of the calendar.
  const SignRewardRow& milestone = *data.QX_TASKLEIJI.begin();
  ASSERT_EQ(milestone.targetcount, 2);
  EXPECT_EQ(lootOf(second.rewardcommand(), milestone.reward[0].itemid.str()) > 0, true);
  EXPECT_EQ(refusalOf(sign()), "sandboxSignedIn");
  clock.advance(16 * kSecondsPerHour);  // 07:00 the next day
  EXPECT_EQ(errorOf(sign()), 0);
}

TEST_F(TasksTest, ASignInPaysTheSlotThatTheCalendarShowsAtThatMoment) {
  clock.set(serverTime({2027, 1, 4, 3, 0, 0}));  // the day of registration
  start();
  const auto& newcomer = data.QX_TASKSANQIAN1;
  // The shown slot moves on at 08:00 and 17:00, two hours after each window opens.
  const std::pair<DateTime, int> cases[] = {
      {{2027, 1, 4, 6, 0, 0}, 1},    {{2027, 1, 4, 7, 59, 59}, 1},  {{2027, 1, 4, 8, 0, 0}, 2},
      {{2027, 1, 4, 10, 0, 0}, 2},   {{2027, 1, 4, 14, 59, 59}, 2}, {{2027, 1, 4, 15, 0, 0}, 2},
      {{2027, 1, 4, 16, 59, 59}, 2}, {{2027, 1, 4, 17, 0, 0}, 3},
  };
  for (const auto& [date, row] : cases) {
    const int64_t now = serverTime(date);
    // Far past every milestone, so that the reply holds the calendar's slot alone.
    edit([](Context& context) {
      // Clearing the last time lets the same player sign in again for the next case, even within
      // one window.
      context.user.set_lastsigntime("");
      context.user.set_totalsigncount(100);
    });
    clock.set(now);
    const auto reply = client.send([](auto& request) { request.mutable_signcommand(); });
    ASSERT_EQ(errorOf(reply), 0) << dateText(now);
    const SignRewardRow& expected = *newcomer.find(row);
    // Compares addresses: signReward returns the row of the table itself, so the shown slot and
    // the paid one are held to the same entry and not just to equal contents.
    EXPECT_EQ(signReward(data, serverTime({2027, 1, 4, 3, 0, 0}), now), &expected) << "what the window shows";
    // The number of items is checked as well, since the loop below would not notice an extra
    // reward.
    ASSERT_EQ(reply.rewardcommand().loot_size(), std::ssize(expected.reward)) << dateText(now);
    for (const ItemCount& item : expected.reward) {
      EXPECT_EQ(lootOf(reply.rewardcommand(), item.itemid.str()), item.count) << dateText(now);
    }
  }
  // The last time is cleared again, so the hour is the only reason for the refusal, one second
  // before the window opens.
  edit([](Context& context) { context.user.set_lastsigntime(""); });
  clock.set(serverTime({2027, 1, 5, 5, 59, 59}));
  EXPECT_EQ(refusalOf(client.send([](auto& request) { request.mutable_signcommand(); })),
            "sandboxSignClosed");
}

TEST_F(TasksTest, AnOpeningActivityPaysTodaysLevelOnceItsTargetIsReached) {
  start();
  const auto claim = [&](int64_t order) {
    return client.send([order](auto& request) {
      request.mutable_kaifurewardcommand()->set_id("203");
      request.mutable_kaifurewardcommand()->set_order(order);
    });
  };
  const auto list = client.send([](auto& request) { request.mutable_kaifulistcommand(); });
  ASSERT_EQ(list.kaifulistcommand().userkaifu_size(), 1);
  EXPECT_EQ(refusalOf(claim(1)), "sandboxTaskUnfinished");
  // 45 battles reach the target, so level 2 is refused for its day alone and level 1 can be paid.
  edit([](Context& context) { context.count(target::kBattlesToday, 45); });
  EXPECT_EQ(refusalOf(claim(2)), "sandboxTaskUnfinished") << "day 1 offers level 1";
  const auto paid = claim(1);
  ASSERT_EQ(errorOf(paid), 0);
  ASSERT_EQ(paid.kaifulistcommand().userkaifu_size(), 1);
  EXPECT_THAT(paid.kaifulistcommand().userkaifu(0).rewardorder(), testing::ElementsAre(1));
  EXPECT_EQ(refusalOf(claim(1)), "sandboxTaskUnfinished");

  clock.advance(kSecondsPerDay);
  // Level 2 is on offer now, but yesterday's 45 battles no longer count. They have to be fought
  // again before the claim succeeds.
  EXPECT_EQ(refusalOf(claim(2)), "sandboxTaskUnfinished") << "today's battles count again";
  edit([](Context& context) { context.count(target::kBattlesToday, 45); });
  EXPECT_EQ(errorOf(claim(2)), 0);
  // This is 15 days after registration. The refusal changes to one about the activity, so its end
  // is tested before the target.
  clock.advance(14 * kSecondsPerDay);
  EXPECT_EQ(refusalOf(claim(3)), "sandboxActivityOver") << "over after 14 days";
}

TEST_F(TasksTest, ANewStageIsBroadcastOnce) {
  start();
  edit([](Context& context) {
    // The fields of the broadcast are separated by commas, so a comma in a name would shift the
    // ones after it. It is sent as a space: "A,b" becomes "A b".
    context.user.set_name("A,b");
    setProgress(context, 2, 0);
  });
  const auto reply = client.refresh();
  ASSERT_EQ(reply.noticecommand().message_size(), 1);
  EXPECT_THAT(reply.noticecommand().message(0), testing::HasSubstr(",1,A b,5,"));
  // The stage is announced by the first refresh after it is reached. Asking again must not repeat
  // the message.
  EXPECT_EQ(client.refresh().noticecommand().message_size(), 0);
}

}  // namespace
}  // namespace dw::sandbox
