#include "protocol/boards.proto.h"
#include "protocol/tasks.proto.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

struct TasksTest : SandboxTest {
  pb::ResponseCommand claim(int type = 1) {
    return client.send([&](auto& request) { request.mutable_gettaskrewardcommand()->set_type(type); });
  }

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
  EXPECT_EQ(errorOf(claim()), kRefused);

  edit([](Context& context) { setProgress(context, 1, 1); });
  const auto news = client.refresh();
  EXPECT_TRUE(news.has_usertaskcommand());
  EXPECT_EQ(news.noticecommand().notice_size(), 1);
  EXPECT_FALSE(client.refresh().has_usertaskcommand());

  EXPECT_EQ(errorOf(claim(3)), kRefused);
  const auto paid = claim();
  const ItemCount& reward = data.missionLoader.getTask1(1)->data.reward.front();
  EXPECT_EQ(lootOf(paid.rewardcommand(), reward.itemid.str()), reward.count);
  EXPECT_EQ(paid.userinfocommand().user().task1order(), 1);
  EXPECT_EQ(errorOf(claim()), kRefused);

  edit([&](Context& context) { context.user.set_task1order(data.missionLoader.getTaskCount(1)); });
  EXPECT_EQ(errorOf(claim()), kRefused);
}

TEST_F(TasksTest, EveryKindOfMainTaskHasItsCount) {
  start(Preset::Veteran);
  edit([](Context& context) {
    setProgress(context, 2, 4);
    setPower(context, 1000);
    for (const int action : {target::kStoneDraws, target::kDailySkillUpgrades, target::kDailySlotUpgrades,
                             target::kDailyPvpMonsters, target::kBounties, target::kRaidClears}) {
      context.count(action);
    }
  });
  for (const TaskGroup& group : data.QX_TASK1) EXPECT_GT(progress(group.targetid), 0) << group.targetid;
  EXPECT_EQ(progress(target::kMainEvents), chainLength(data, 1) + 4);
}

TEST_F(TasksTest, ANewStageIsBroadcastOnce) {
  start();
  edit([](Context& context) {
    context.user.set_name("A,b");
    setProgress(context, 2, 0);
  });
  const auto reply = client.refresh();
  ASSERT_EQ(reply.noticecommand().message_size(), 1);
  EXPECT_THAT(reply.noticecommand().message(0), testing::HasSubstr(",1,A b,5,"));
  EXPECT_EQ(client.refresh().noticecommand().message_size(), 0);
}

}  // namespace
}  // namespace dw::sandbox
