// What the screens never send; tests/areas/campaign plays the rest.

#include <gtest/gtest.h>

#include "protocol/activities.proto.h"
#include "protocol/raids.proto.h"
#include "protocol/recharge.proto.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class GiftsAndRaids : public SandboxTest {
 protected:
  int64_t open(int level) {
    return errorOf(client.send([&](auto& request) {
      request.mutable_openraidcommand()->set_id("1");
      request.mutable_openraidcommand()->set_level(level);
    }));
  }

  int64_t win(int index, int seconds = 10) {
    return errorOf(client.send([&](auto& request) {
      auto& result = *request.mutable_startraidcommand();
      result.set_id("1");
      result.set_index(index);
      result.set_ret(true);
      result.set_time(seconds);
    }));
  }

  int64_t winBounty(int level) {
    return errorOf(client.send([&](auto& request) {
      auto& result = *request.mutable_submitrewardtaskscorecommand();
      result.set_index(1);
      result.set_level(level);
      result.set_ret(true);
    }));
  }
};

TEST_F(GiftsAndRaids, ModesAndTheirLayersOpenInOrder) {
  start();
  own("28001", 10);
  EXPECT_EQ(open(1), kRefused);
  EXPECT_EQ(winBounty(1), kRefused);

  server.setProgress("guest", 10, 0);
  EXPECT_EQ(winBounty(2), kRefused);
  for (int tries = 0; tries < 10; ++tries) EXPECT_EQ(winBounty(1), 0);
  EXPECT_EQ(winBounty(1), kRefused);

  EXPECT_EQ(win(0), kRefused);
  EXPECT_EQ(open(2), kRefused);
  EXPECT_EQ(open(1), 0);
  EXPECT_EQ(owns("28001"), 0);
  EXPECT_EQ(win(0, -5), kRefused);
  EXPECT_EQ(win(0), 0);
  EXPECT_EQ(win(0), kRefused);
}

TEST_F(GiftsAndRaids, ARaidsRankingGivesTheHighestFloorCleared) {
  int64_t self = 0;
  const auto ownFloor = [&](int type) -> std::optional<int64_t> {
    const pb::ResponseCommand reply =
        client.send([&](auto& request) { request.mutable_rankcommand()->set_type(type); });
    if (reply.has_errorcommand()) return std::nullopt;
    for (const pb::UserRank& row : reply.rankcommand().userrank()) {
      if (row.user().id() == self) return row.zhanli();
    }
    return -1;
  };
  start();
  edit([&](Context& context) { self = context.id; });
  server.setProgress("guest", 10, 0);
  own("28001", 30);
  EXPECT_EQ(ownFloor(101), 0);
  for (const int floor : {1, 2, 1}) {
    ASSERT_EQ(open(floor), 0);
    for (int index = 0; index < 3; ++index) ASSERT_EQ(win(index), 0);
  }
  EXPECT_EQ(ownFloor(101), 2);
  EXPECT_EQ(ownFloor(102), std::nullopt);
}

TEST_F(GiftsAndRaids, NothingIsGivenTwiceOrUnearned) {
  const auto pack = [&](int vip) {
    return errorOf(
        client.send([&](auto& request) { request.mutable_purchaseviplibaocommand()->set_vip(vip); }));
  };
  const auto gift = [&](const char* choice) {
    return errorOf(
        client.send([&](auto& request) { request.mutable_sevenloginsigncommand()->set_chooseid(choice); }));
  };
  start();
  edit([](Context& context) {
    context.user.set_vip(1);
    context.user.set_sevenlogindays(6);
  });
  EXPECT_EQ(pack(2), kRefused);
  EXPECT_EQ(pack(1), 0);
  EXPECT_EQ(pack(1), kRefused);

  EXPECT_EQ(gift(""), 0);
  EXPECT_EQ(gift("53006"), kRefused);
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(gift("1002"), kRefused);
  EXPECT_EQ(gift("53006"), 0);
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(gift("53006"), kRefused);

  for (const char* frame : {"65002", "61001"}) {
    EXPECT_EQ(
        errorOf(client.send([&](auto& request) { request.mutable_submiticoncommand()->set_frame(frame); })),
        kRefused);
  }
}

}  // namespace
}  // namespace dw::sandbox
