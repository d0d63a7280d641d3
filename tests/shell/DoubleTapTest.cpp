#include <gtest/gtest.h>

#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

// A quick player's second tap on a button that sends a request sends nothing more.

struct Case {
  const char* name;
  std::function<void(Harness&)> open;
  const char* button;
  /// The field of the request that the button sends.
  const char* command;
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
       "Button_Yes", "sendMailCommand"},
      {"friend request", writeFromFriends("Button_Add"), "Button_Yes", "addFriendCommand"},
      {"shard picker", openShardPicker, "Button_Confirm", "usePropCommand"},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    Harness game{{.player = Player::Veteran, .language = "en"}};
    one.open(game);
    int sent = 0;
    game.network().intercept = [&](const HttpRequest& http) {
      pb::RequestCommand request;
      const auto* field = request.GetDescriptor()->FindFieldByName(one.command);
      sent +=
          field && request.ParseFromString(http.body) && request.GetReflection()->HasField(request, field);
      return std::optional<HttpResponse>();
    };
    game.doubleTap(one.button);
    EXPECT_EQ(sent, 1);
  }
}

}  // namespace
}  // namespace dw
