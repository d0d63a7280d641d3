/*
 * Shows the title screen and turns a sign-in into credentials for the network layer. Both buttons
 * end in `loginCallback`: one brings the token of the platform sign-in, the other an account
 * derived from the device. `loginCallback` stores both values, lays the server confirmation over
 * this screen and opens the announcements on top.
 */
#include "areas/login/LoginScene.h"

#include <utility>

#include "areas/login/AnnouncementScene.h"
#include "areas/login/LoginConfirmScene.h"
#include "areas/login/TitleParade.h"
#include "core/Log.h"
#include "session/Session.h"
#include "session/account/AccountClient.h"
#include "session/net/ServerChoice.h"
#include "session/net/Telemetry.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"
#include "version/BuildConfig.h"

namespace dw {

void LoginScene::onCreate() {
  layout_ = &loadLayout("LoginScene.layout");
  Node& backdrop = child("Image_Backdrop");
  // Only ever enlarges: a backdrop 1000 high is scaled by 1.2 on a screen of 1200, and by 1 on a
  // screen of 800.
  backdrop.setScale(std::max(1.f, GAME_HEIGHT() / backdrop.height()));
  child("Parade").add<TitleParade>(app().random());
  child<Text>("version_text").setText(app().config().patchVersion);
  child("Button_LoginGuest").onClick([this] { btnLoginPlayerCallback(); });
  child("Button_tourists").onClick([this] { btnLoginGuestCallback(); }).setVisible(app().config().DEBUG > 0);

  // The two moves cancel out, +10 and -10, so the endless loop does not carry the logo away.
  const auto drift = [](float dy) { return act::easeInOut(act::moveBy(2.4, {0, dy})); };
  auto& logo = child<Image>("Image_Logo");
  logo.setImage(fmt::format("login/logo_{}.png", stringStore().getLanguage()));
  logo.run(act::repeatForever(act::sequence(drift(10), drift(-10))));
}

void LoginScene::drawChildren(Canvas& canvas) {
  pictures_.draw(canvas, [&] { ViewBase::drawChildren(canvas); });
  // What start-up timings wait for.
  if (!pictures_.holding() && !std::exchange(drawnWhole_, true))
    log::debug("the login screen is drawn whole");
}

void LoginScene::onEnterTransitionFinish() {
  layout_->playTimeline("show");
  app().sound().stopMusic();
  app().sound().playSound("SE_Start");
  // Taking the message out of `error_` keeps a later entry from showing it again.
  showMsg(std::exchange(error_, {}));
}

void LoginScene::btnLoginPlayerCallback() {
  sendLoginLog(session(), LoginStep::AccountSignIn);
  app().account().sdk_login(*this, [this](const std::string& token) { loginCallback(token, ""); });
}

void LoginScene::btnLoginGuestCallback() {
  loginCallback("", guestAccount(session().context.device));
}

void LoginScene::loginCallback(const std::string& token, const std::string& account) {
  // A slow sign-in can end after another one has already led on.
  if (find("LoginConfirmScene")) return;
  // Both are overwritten at each sign-in, so neither is left over from an earlier one.
  netcmd().setToken(token);
  netcmd().setAccount(account);
  child("Layout_Register").hide();
  addView<LoginConfirmScene>(*this);
  openDialog<AnnouncementScene>(app());
}

}  // namespace dw
