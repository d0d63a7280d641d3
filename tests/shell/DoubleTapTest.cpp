#include <gtest/gtest.h>

#include "kit/players/UnionMemberDialog.h"
#include "protocol/envelope.proto.h"
#include "protocol/unions.proto.h"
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

void openUnionMember(Harness& game) {
  Session& session = game.session();
  pb::Union own;
  auto request = session.netcmd.reset();
  request->mutable_unioninfocommand();
  session.netcmd.postRequest(std::move(request), session, {},
                             onSuccess([&](const auto& reply) { own = reply.unioninfocommand().union_(); }));
  game.settle();
  session.myCommon._unionJob = 100;
  queryUnionMemberInfo(game.app(), own, 3, {});
  game.settle();
}

TEST(DoubleTap, EachButtonThatSendsARequestSendsItOnce) {
  const Case cases[] = {
      {"private message",
       [](Harness& game) {
         openFriends(game);
         game.tap("FriendListScene/ListView/Layout_MissionListItem/Button_Message");
         game.type("TextField", "hello");
       },
       "Button_Yes", "sendMailCommand"},
      {"friend request",
       [](Harness& game) {
         openFriends(game);
         game.tap("Button_Add");
         game.type("TextField", "Nobody");
       },
       "Button_Yes", "addFriendCommand"},
      {"shard picker", openShardPicker, "Button_Confirm", "usePropCommand"},
      {"union member's friend request", openUnionMember, "Layout_Detail/Button_Add", "addFriendCommand"},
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
