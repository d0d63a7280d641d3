/*
 * Registers samples of the passing message and the loading scene, each raised by a single call.
 */
#include "core/Strings.h"
#include "shell/LoadScene.h"
#include "shell/MsgScene.h"
#include "tools/drive/Gallery.h"

namespace dw {

GALLERY_SAMPLE(MsgScene, Player::New) {
  showMsg(MY_STRING("network_error"));
}

GALLERY_SAMPLE(LoadScene, Player::New) {
  std::ignore = asyncProcess();
  game.wait(1);
}

}  // namespace dw
