#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "core/Signal.h"
#include "core/Strings.h"
#include "properties/world/Tasks.h"
#include "sandbox/Context.h"
#include "session/Session.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

// A claim whose reply was lost, on a screen whose list alone tells whether it went through: after the read,
// the list is asked for once, the row shows claimed and what it gave shows once.

using Fault = Loopback::Fault;

struct ListedClaim {
  const char* name;
  std::function<void(Harness&)> open;
  const char* row;
  const char* claim;
  /// The question whose answer lists the claim.
  const char* list;
  /// A feat's row goes on to its next level, out of reach, in place of showing that it is claimed.
  bool nextLevel = false;
  Player player = Player::Veteran;
};

const ListedClaim kClaims[] = {
    {"activity level",
     [](Harness& game) {
       game.edit([](sandbox::Context& context) { context.count(target::kBattlesToday, 45); });
       game.tap("Button_Activity");
     },
     "Level1", "kaifuRewardCommand", "kaifuListCommand"},
    {"day's task",
     [](Harness& game) {
       game.edit([](sandbox::Context& context) {
         for (const int target : {target::kEvents, target::kDailyEvents}) context.count(target, 10);
       });
       game.tap("Button_Mission");
       game.settle();
       if (screen::reach(game.node("Button_Daily"))) game.tap("Button_Daily");
       game.settle();
     },
     "Daily1", "getTaskRewardCommand", "userTaskCommand"},
    {"feat", [](Harness& game) { game.tap("Button_Mission"); }, "Achieve101", "achieveRewardCommand",
     "achieveListCommand", true, Player::New},
};

TEST(LostClaim, TheListIsAskedForOnceAndTheRowShowsClaimed) {
  for (const auto& [name, open, row, claim, list, nextLevel, player] : kClaims) {
    SCOPED_TRACE(name);
    Harness game({.player = player, .language = "en"});
    open(game);
    const std::string button = fmt::format("{}/Button_Go", row);
    const std::string title = fmt::format("{}/Text_Name", row);
    const std::string claimed = game.text(title);
    ASSERT_TRUE(game.node(button).enabled());
    int lists = 0;
    game.network().watch = [&lists, carries = Loopback::carrying(list)](const HttpRequest& request) {
      lists += carries(request);
    };
    int gave = 0;
    const Connection listening =
        game.session().events.spendGave.connect([&](const RewardList&, const std::string&) { ++gave; });
    game.network().spoil(Fault::Drop, Loopback::carrying(claim));
    game.tap(button);
    game.settle();
    game.wait(3);  // the chest opens
    game.network().watch = nullptr;
    EXPECT_FALSE(game.session().netcmd.stale());
    EXPECT_EQ(lists, 1);

    if (nextLevel) {
      EXPECT_NE(game.text(title), claimed);
      EXPECT_FALSE(game.node(button).enabled());
    } else {
      EXPECT_EQ(game.text(fmt::format("{}/Text_btn", row)), MY_STRING("hasget"));
      EXPECT_FALSE(game.has(button));
    }
    EXPECT_EQ(gave, 1);
    EXPECT_TRUE(game.has("Layout_Lottery")) << "what it gave shows";
  }
}

}  // namespace
}  // namespace dw
