// What the screens never send; tests/areas/campaign plays the rest.

#include <gtest/gtest.h>

#include "protocol/activities.proto.h"
#include "protocol/raids.proto.h"
#include "protocol/recharge.proto.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

// Sends raid, bounty, ranking and gift requests through the sandbox client and compares the
// refusal each one draws, where an empty string means it was accepted. Tests set up progress,
// items or user fields on the server side, then send requests in an order that matters, since each
// accepted one changes what the next may do. The clock moves only when a test advances it, so
// daily claims can be checked to the day.
class GiftsAndRaids : public SandboxTest {
 protected:
  std::string open(int level) {
    return refusalOf(client.send([&](auto& request) {
      request.mutable_openraidcommand()->set_id("1");
      request.mutable_openraidcommand()->set_level(level);
    }));
  }

  std::string win(int index, int seconds = 10) {
    return refusalOf(client.send([&](auto& request) {
      auto& result = *request.mutable_startraidcommand();
      result.set_id("1");
      result.set_index(index);
      result.set_ret(true);
      result.set_time(seconds);
    }));
  }

  std::string winBounty(int level) {
    return refusalOf(client.send([&](auto& request) {
      auto& result = *request.mutable_submitrewardtaskscorecommand();
      result.set_index(1);
      result.set_level(level);
      result.set_ret(true);
    }));
  }
};

TEST_F(GiftsAndRaids, ModesAndTheirLayersOpenInOrder) {
  start();
  // Exactly one opening's worth: the accepted open(1) below takes all ten, leaving 0.
  own("28001", 10);
  EXPECT_EQ(open(1), "sandboxModeLocked");
  EXPECT_EQ(winBounty(1), "sandboxModeLocked");

  server.setProgress("guest", 10, 0);
  EXPECT_EQ(winBounty(2), "sandboxStageLocked");
  // Ten wins use up the attempts, so the eleventh report is refused although its level is open.
  for (int tries = 0; tries < 10; ++tries) EXPECT_EQ(winBounty(1), "");
  EXPECT_EQ(winBounty(1), "no_challenge_times");

  // A win cannot be reported before its raid has been opened.
  EXPECT_EQ(win(0), "sandboxNoSuchEvent");
  EXPECT_EQ(open(2), "sandboxStageLocked");
  EXPECT_EQ(open(1), "");
  EXPECT_EQ(owns("28001"), 0);
  // The negative time is refused without using up the event, as the same index is still accepted
  // next.
  EXPECT_EQ(win(0, -5), "sandboxBadRequest");
  EXPECT_EQ(win(0), "");
  EXPECT_EQ(win(0), "sandboxNoSuchEvent");
}

TEST_F(GiftsAndRaids, ARaidsRankingGivesTheHighestFloorCleared) {
  int64_t self = 0;
  // Gives nullopt when the ranking is refused and -1 when the player has no row, so neither can
  // pass for a floor of 0.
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
  // Pays for the three openings below at ten each.
  own("28001", 30);
  EXPECT_EQ(ownFloor(101), 0);
  // The lower floor comes last, so a ranking that kept the latest floor would give 1 instead of 2.
  for (const int floor : {1, 2, 1}) {
    ASSERT_EQ(open(floor), "");
    for (int index = 0; index < 3; ++index) ASSERT_EQ(win(index), "");
  }
  EXPECT_EQ(ownFloor(101), 2);
  EXPECT_EQ(ownFloor(102), std::nullopt);
}

TEST_F(GiftsAndRaids, NothingIsGivenTwiceOrUnearned) {
  const auto pack = [&](int vip) {
    return refusalOf(
        client.send([&](auto& request) { request.mutable_purchaseviplibaocommand()->set_vip(vip); }));
  };
  const auto gift = [&](const char* choice) {
    return refusalOf(
        client.send([&](auto& request) { request.mutable_sevenloginsigncommand()->set_chooseid(choice); }));
  };
  start();
  edit([](Context& context) {
    context.user.set_vip(1);
    context.user.set_sevenlogindays(6);
  });
  EXPECT_EQ(pack(2), "sandboxNotEarned");
  EXPECT_EQ(pack(1), "");
  EXPECT_EQ(pack(1), "sandboxAlreadyClaimed");

  EXPECT_EQ(gift(""), "");
  EXPECT_EQ(gift("53006"), "sandboxAlreadyClaimed");
  clock.advance(kSecondsPerDay);
  // A choice that is not on offer is refused but does not spend the claim: the valid one on the
  // next line still succeeds.
  EXPECT_EQ(gift("1002"), "chooseone");
  EXPECT_EQ(gift("53006"), "");
  // Another day brings no further gift once the one with a choice is taken.
  clock.advance(kSecondsPerDay);
  EXPECT_EQ(gift("53006"), "sandboxAlreadyClaimed");

  for (const auto& [frame, refusal] :
       {std::pair{"65002", "sandboxNotEarned"}, {"61001", "sandboxBadRequest"}}) {
    EXPECT_EQ(
        refusalOf(client.send([&](auto& request) { request.mutable_submiticoncommand()->set_frame(frame); })),
        refusal);
  }
}

}  // namespace
}  // namespace dw::sandbox
