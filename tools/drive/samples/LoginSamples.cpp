/*
 * Registers samples of the login and account screens, the settings, and the ad and payment
 * dialogs. The login samples start with no player and follow the buttons a visitor would tap,
 * while others open a route, emit a signal or call a client directly.
 */
#include "kit/dialogs/Dialog.h"
#include "kit/rewards/AdButton.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/account/AccountClient.h"
#include "session/account/AdMediation.h"
#include "session/account/PayInfo.h"
#include "shell/routes/LoginRoutes.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

// The guest button leads to the announcement first, which has to be closed before the confirmation
// can be used.
void openConfirmation(Harness& game) {
  game.tap("Button_tourists");
  game.tap("AnnouncementScene/Button_Close");
}

// Sets the ad id before the button joins its parent. The parent then owns the button, and the
// returned reference is good while it stays there.
AdButton& addAdButton(Harness& game, Node& parent, const char* adId) {
  auto button = std::make_unique<AdButton>(game.app());
  button->setStyle("ad").setCustomProperty(adId);
  return parent.add(std::move(button));
}

}  // namespace

GALLERY_SAMPLE(LoginScene, Player::None) {
  game.wait(2.5);
}

GALLERY_SAMPLE(AnnouncementScene, Player::None) {
  game.tap("Button_tourists");
}

GALLERY_SAMPLE(LoginConfirmScene, Player::None) {
  openConfirmation(game);
}

GALLERY_SAMPLE(SelectServerScene, Player::None) {
  openConfirmation(game);
  game.tap("Layout_LastServer");
}

GALLERY_SAMPLE(VXSDKLoginScene, Player::None) {
  game.tap("Button_LoginGuest");
}

GALLERY_SAMPLE(VXSDKRegisterScene, Player::None) {
  game.tap("Button_LoginGuest");
  game.tap("Text_Register");
  game.type("VXSDKRegisterScene/TextField_ID", "rook");
  game.type("VXSDKRegisterScene/TextField_Password", "sunrise");
  // The repeated password is only the start of the first, so the form is shown with entries that
  // do not match.
  game.type("VXSDKRegisterScene/TextField_Password2", "sun");
}

GALLERY_SAMPLE(VXSDKFindBackScene, Player::None) {
  game.tap("Button_LoginGuest");
  game.tap("Text_FindBack");
}

GALLERY_SAMPLE(VXSDKAuthScene, Player::None) {
  game.app().account().showAuthScene.emit();
}

GALLERY_SAMPLE(VersionGate, Player::None) {
  game.app().open(route::VersionGate{});
}

GALLERY_SAMPLE(SettingScene, Player::Veteran) {
  game.app().open(route::Settings{});
  game.settle();
  game.tap("Button_Push");
}

GALLERY_SAMPLE(AdButton, Player::None) {
  Node& sheet =
      show_dialog(game.app(), std::make_unique<Panel>(Size{520, 160})).layoutRoot().setStyle("sheet");
  // The buttons sit at 140 and 380, each 120 from the middle of the 520 wide panel.
  addAdButton(game, sheet, "ad_summon_hero").setPosition(140, 76);
  addAdButton(game, sheet, "ad_ladder").setPosition(380, 76);
}

GALLERY_SAMPLE(AdConfirmation, Player::None) {
  addAdButton(game, dialogLayer(game.app()), "ad_skip_battle").child("ADInnerButton").click();
}

GALLERY_SAMPLE(AdVideo, Player::None) {
  game.app().adMediation().loadRewardedVideoAd([] {});
  game.wait(3);
}

GALLERY_SAMPLE(PaySheet, Player::Veteran) {
  // `value()` needs purchase info to exist for the first row of the table.
  const auto product = getPurchaseInfo(game.session(), game.data().QX_RMB.front().id);
  game.app().account().sdk_pay(product.value(), game.session(), [](int, auto) {});
}

}  // namespace dw
