#include <gtest/gtest.h>

#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

// A quick player's second tap on a button that sends a request sends nothing more.

struct Case {
  const char* name;
  std::function<void(Harness&)> open;
  const char* button;
  /// Whether a request is the one that the button sends.
  bool (pb::RequestCommand::*command)() const;
};

void openFriends(Harness& game) {
  game.tap("layout_top/Button_menu");
  game.tap("Button_Friends");
  game.settle();
}

void openShardPicker(Harness& game) {
  game.tap("Button_StoreHouse");
  game.tap("TabLayer/Button_4");
  game.wait(1);
  const std::string cell = "StoreHouse/ScrollView/Item_34091";
  for (int drags = 0; drags < 12 && !game.has(cell); ++drags) {
    game.drag({320, 300}, {320, 700});
    game.wait(.5);
  }
  game.tap(cell);
  game.tap("Button_Use");
  game.tap("Button_Add");
  game.tap("Button_Yes");
  game.tap("Layout_Lottery/ScrollView/item");
}

/// Opens the friend list, taps `button`, and writes in the box that it opens.
std::function<void(Harness&)> writeFromFriends(const char* button) {
  return [button](Harness& game) {
    openFriends(game);
    game.tap(button);
    game.type("TextField", "hello");
  };
}

TEST(DoubleTap, EachButtonThatSendsARequestSendsItOnce) {
  const Case cases[] = {
      {"private message", writeFromFriends("FriendListScene/ListView/Layout_MissionListItem/Button_Message"),
       "Button_Yes", &pb::RequestCommand::has_sendmailcommand},
      {"friend request", writeFromFriends("Button_Add"), "Button_Yes",
       &pb::RequestCommand::has_addfriendcommand},
      {"shard picker", openShardPicker, "Button_Confirm", &pb::RequestCommand::has_usepropcommand},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Harness game{{.player = Player::Veteran, .language = "en"}};
    one.open(game);
    const auto& sent = game.requestsWith(one.command);
    game.doubleTap(one.button);
    EXPECT_EQ(sent.size(), 1u);
  }
}

}  // namespace
}  // namespace dw
