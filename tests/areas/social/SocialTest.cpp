/*
 * Plays the friend list and the message board through their screens and checks the nodes they show
 * against the session's data and the requests sent. The fixture gives each test its own harness,
 * so the tests share no state. Some steps act before a reply is in, so where a test settles is
 * part of what it checks.
 */
#include <gtest/gtest.h>

#include "platform/scene/Director.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/FriendList.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

class Social : public testing::Test {
 protected:
  void openFriends() {
    game.tap("layout_top/Button_menu");
    game.tap("Button_Friends");
    game.settle();
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  // A reference and not a copy: it is bound before a test sends anything, and the list behind it
  // has to grow with the requests. It needs game to be built first, hence the order of the two
  // members.
  const std::vector<pb::RequestCommand>& friendRequests =
      game.requestsWith(&pb::RequestCommand::has_addfriendcommand);
};

TEST_F(Social, TheFriendListLeftBeforeItsReplyDrawsNothingIntoTheSuggestions) {
  openFriends();
  EXPECT_TRUE(game.has("FriendListScene/ListView/Layout_MissionListItem"));
  game.tap("Button_FriendRecomend");
  game.tapAtOnce(game.pointOf("Button_FriendList"));
  game.tapAtOnce(game.pointOf("Button_FriendRecomend"));
  game.settle();
  EXPECT_FALSE(game.has("FriendListScene/ListView/Layout_MissionListItem"));
  EXPECT_TRUE(game.sees("Friends: 4")) << "the count stays";
}

TEST_F(Social, AFriendRemovedInTheProfileLeavesTheListAtOnce) {
  openFriends();
  const size_t before = game.session().myFriend.data.size();
  game.tap("FriendListScene/ListView/Layout_MissionListItem");
  game.tap("Button_Delete");
  game.tap("Button_Yes");
  game.settle();
  EXPECT_EQ(game.session().myFriend.data.size(), before - 1);
  EXPECT_TRUE(game.sees(fmt::format("Friends: {}", before - 1)));
}

TEST_F(Social, ADoubleTappedFriendRequestGoesOutOnce) {
  openFriends();
  game.tap("Button_Add");
  game.type("TextField", "Nobody");
  game.doubleTap("Button_Yes");
  EXPECT_EQ(friendRequests.size(), 1u);
}

TEST_F(Social, APostFromTheOwnTabListsEveryPostWhileThatTabStaysChosen) {
  game.tap("Button_Msg");
  game.settle();
  game.tap("Button_AboutMe");
  // There is no own post yet, so the single one counted at the end is the one written here.
  EXPECT_FALSE(game.has("DiscussPost"));
  game.tap("Button_Ask");
  game.type("Layout_MsgBox/TextField", "hello");
  game.tap("Layout_MsgBox/Button_Yes");
  game.settle();
  // After posting, the list holds everybody's posts, although the own tab stays chosen and so
  // takes no touch. Leaving the tab and choosing it again brings its filter back.
  EXPECT_GT(screen::findAll("DiscussPost").size(), 1u);
  EXPECT_FALSE(game.node("Button_AboutMe").touchEnabled());
  game.tap("Button_Public");
  game.tap("Button_AboutMe");
  EXPECT_EQ(screen::findAll("DiscussPost").size(), 1u);
}

TEST_F(Social, ALongPostInItsDetailStaysClearOfTheReplies) {
  game.tap("Button_Msg");
  game.settle();
  game.tap("DiscussPost");
  const float shortWell = game.node("Panel_Replies").height();
  game.tap("Layout_DiscussReply/Button_Close");

  std::string text;
  for (int i = 0; i < 15; ++i) text += "破晓小队今天也在打僵尸";
  game.tap("Button_Ask");
  game.type("Layout_MsgBox/TextField", text);
  game.tap("Layout_MsgBox/Button_Yes");
  game.settle();
  game.tap("DiscussPost");
  const auto clear = [&] {
    // Y grows upwards and y is the lower edge of a box, so the text and the head must end at or
    // above the top of the replies.
    EXPECT_GE(game.node("Text_Post").worldBox().y, game.node("Panel_Replies").worldBox().top());
    EXPECT_GE(game.node("Image_Head").worldBox().y, game.node("Panel_Replies").worldBox().top());
  };
  clear();
  EXPECT_LT(game.node("Panel_Replies").height(), shortWell);
  // A reply redraws the open detail, which must not shrink the replies again.
  const float longWell = game.node("Panel_Replies").height();
  game.tap("Button_Reply");
  game.type("Layout_MsgBox/TextField", "ok");
  game.tap("Layout_MsgBox/Button_Yes");
  game.settle();
  clear();
  EXPECT_EQ(game.node("Panel_Replies").height(), longWell);
}

}  // namespace
}  // namespace dw
