/*
 * Drives the friend and message board screens purely by node name, with taps and typed text. The
 * friend samples enter through the top menu, while the board samples tap Button_Msg and wait for
 * Layout_Discuss before they go further.
 */
#include "tools/drive/Gallery.h"

namespace dw {

GALLERY_SAMPLE(Friends, Player::Veteran) {
  game.tap("layout_top/Button_menu");
  game.tap("Button_Friends");
  game.waitFor("Layout_FriendList");
  game.settle();
}

GALLERY_SAMPLE(FriendAdd, Player::Veteran) {
  game.tap("layout_top/Button_menu");
  game.tap("Button_Friends");
  game.tap("Button_Add");
  game.type("Layout_AddFriend/TextField", "Rook");
}

GALLERY_SAMPLE(FriendMessage, Player::Veteran) {
  game.tap("layout_top/Button_menu");
  game.tap("Button_Friends");
  game.tap("Button_Message");
  game.type("Layout_MsgBox/TextField", "See you on the field tonight?");
}

GALLERY_SAMPLE(MessageBoard, Player::New) {
  game.tap("Button_Msg");
  game.waitFor("Layout_Discuss");
  game.settle();
}

GALLERY_SAMPLE(MessageBoardPost, Player::New) {
  game.tap("Button_Msg");
  game.waitFor("Layout_Discuss");
  game.settle();
  game.tap("Button_Ask");
  game.type("Layout_MsgBox/TextField", "Who wants to clear the raid with me?");
  // The post has to be sent and settled before DiscussPost is tapped.
  game.tap("Button_Yes");
  game.settle();
  game.tap("DiscussPost");
  game.settle();
}

}  // namespace dw
