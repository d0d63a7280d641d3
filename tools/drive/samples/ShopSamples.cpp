/*
 * Brings the game to shop screens, either by tapping currency_3 or by opening the shop route with
 * a shop's string key. The samples that go on to tap a button in the window settle first.
 */
#include "shell/routes/MainScreenRoutes.h"
#include "tools/drive/Gallery.h"

namespace dw {

GALLERY_SAMPLE(ShopMystery, Player::Veteran) {
  game.tap("currency_3");
  game.settle();
}

GALLERY_SAMPLE(ShopCommon, Player::Veteran) {
  game.app().open(route::ShopWindow{"putong"});
  game.settle();
}

GALLERY_SAMPLE(ShopHonour, Player::Veteran) {
  game.app().open(route::ShopWindow{"honor"});
  game.settle();
}

GALLERY_SAMPLE(ShopConquest, Player::New) {
  game.app().open(route::ShopWindow{"mojin"});
  game.settle();
}

GALLERY_SAMPLE(ShopShortfall, Player::New) {
  game.app().open(route::ShopWindow{"putong"});
  game.settle();
  game.tap("Button_Buy");
}

GALLERY_SAMPLE(ShopRules, Player::Veteran) {
  game.tap("currency_3");
  game.settle();
  game.tap("Button_Info");
}

}  // namespace dw
