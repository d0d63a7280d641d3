/*
 * Registers samples of the main screen, its menu and the messages shown over it.
 */
#include "areas/campaign/hub/ProgressToasts.h"
#include "core/Strings.h"
#include "session/Session.h"
#include "tools/drive/Gallery.h"

namespace dw {

GALLERY_SAMPLE(MainFightScene, Player::Veteran) {
  game.wait(2);
}

GALLERY_SAMPLE(MainFightSceneNewPlayer, Player::New) {
  // The broadcast is one string: the text, then its values separated by commas.
  game.session().events.broadcast.emit({MY_STRING("broadcastHero") + ",1,Rook,5,Juniper"});
  game.wait(5);
}

GALLERY_SAMPLE(MainMenu, Player::Veteran) {
  game.tap("layout_top/Button_menu");
}

GALLERY_SAMPLE(ProgressToasts, Player::Veteran) {
  ZhanliScene::createMsg(48215, 1284);
  game.wait(.4);
  ZhujueExp::createMsg(120, 2);
  game.wait(.4);
}

}  // namespace dw
