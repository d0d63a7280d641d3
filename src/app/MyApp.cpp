/*
 * Builds the client from a Setup, connects its signals and drives it from login to logout. The
 * constructor registers the views and makes the first Session, so start() only has to bring up the
 * account and then the ads before it enters the login scene. Each frame goes through beginFrame(),
 * which polls the web, the session's commands and the notifications. Leaving the game replaces the
 * Session, and the old one is kept until the change of scene is over.
 */
#include "app/MyApp.h"

#include "areas/activities/ActivityViews.h"
#include "areas/battle/BattleViews.h"
#include "areas/campaign/CampaignViews.h"
#include "areas/guide/GuideViews.h"
#include "areas/heroes/HeroViews.h"
#include "areas/inventory/InventoryViews.h"
#include "areas/login/AccountScreens.h"
#include "areas/login/LoginScene.h"
#include "areas/login/LoginViews.h"
#include "areas/pvp/PvpViews.h"
#include "areas/social/SocialViews.h"
#include "areas/teams/TeamViews.h"
#include "common/Constants.h"
#include "core/Log.h"
#include "kit/KitViews.h"
#include "platform/services/Device.h"
#include "platform/text/Text.h"
#include "session/Session.h"
#include "session/net/AddressLookup.h"
#include "session/rules/Reminders.h"
#include "shell/LoadScene.h"
#include "shell/MsgScene.h"
#include "shell/routes/LoginRoutes.h"

namespace dw {

constexpr const char* kTitle = "Dawnward";
const char* const MyApp::kVersion = DAWNWARD_VERSION;

// Members are built in the order the header declares them, whatever the order here. So
// setup_.data(), which may wait for the loading thread, comes after the window and the sound, and
// store_ exists before describeDevice() reads it.
MyApp::MyApp(Setup setup)
    : setup_(std::move(setup)),
      director_({.resources = setup_.resources,
                 .title = kTitle,
                 .design = {kDesignWidth, kDesignHeight},
                 .frame = setup_.frame,
                 .headless = setup_.headless,
                 .rasterCache = setup_.rasterCache}),
      audio_(setup_.resources, setup_.headless ? Audio::Output::None : Audio::Output::Device),
      data_(setup_.data()),
      random_(setup_.seed),
      settings_(setup_.files),
      store_(setup_.files),
      device_(describeDevice(store_, kVersion)),
      sound_(audio_, settings_),
      notifications_(kTitle, setup_.clock),
      http_(setup_.http),
      transport_(http_),
      accountSdk_(*this, http_),
      account_({setup_.config, http_, accountSdk_, store_, setup_.credentials, *this}),
      adMediation_(setup_.config, adSdk_, *this),
      SCENE_MANAGER(*this) {
  director_.setShowStats(config().SHOW_FPS);
  log::showDebug(config().DEBUG > 1);
  director_.onFrame([this](float) { beginFrame(); });
  director_.onButtonClick([this] { sound_.playSoundClick(); });
  notifications_.sdk_setCheckNotificationHandler([this] { checkGameNotification(); });
  // lifetime_ is the last member and so the first destroyed, before the members that these
  // callbacks reach through `this`.
  account_.showLoginScene.connect(lifetime_, [this](auto callback) { showLoginScene(*this, callback); });
  account_.showAuthScene.connect(lifetime_, [this] { showAuthScene(*this); });
  // Texts from layouts follow at once; views that write their own connect to the same signal.
  stringStore().languageChanged.connect(lifetime_, [this] { relabel(director_.nextScene()); });
  registerViews();
  startSession();
}

MyApp::~MyApp() {
  // Done in the body, while every member still lives: director_ is declared early and would
  // otherwise take its scene down after session_ is gone.
  director_.clearScene();
}

void MyApp::registerViews() {
  registerKitViews(*this);
  registerLoginViews(*this);
  registerBattleViews(*this);
  registerCampaignViews(*this);
  registerActivityViews(*this);
  registerGuideViews(*this);
  registerHeroViews(*this);
  registerTeamViews(*this);
  registerPvpViews(*this);
  registerInventoryViews(*this);
  registerSocialViews(*this);
}

void MyApp::start() {
  // Login does not wait for this answer; LOCAL_IP is filled in whenever it comes.
  lookUpPublicAddress(setup_.http, config().addressLookup,
                      lifetime_.guard([this](const std::string& address) { telemetry_.LOCAL_IP = address; }));
  const auto enterLogin = [this] {
    sendLoginLog(*session_, LoginStep::FirstLoginScreen);
    enterScene("LoginScene");
  };
  // The two steps are chained: the ads start when the account calls back, and the login scene
  // follows when the ads do.
  account_.create([this, enterLogin] { adMediation_.create(enterLogin); });
}

void MyApp::startSession() {
  session_ = std::make_unique<Session>(
      SessionContext{data(), config(), device_, clock(), setup_.files, transport_, telemetry_, *this});
}

void MyApp::beginFrame() {
  // The two differ while one scene gives way to another, and the outgoing screens may still use
  // their session.
  if (&director_.scene() == &director_.nextScene()) endedSessions_.clear();
  setup_.http.poll();
  session_->netcmd.update();
  notifications_.poll();
}

void MyApp::logout() {
  returnToLogin();
}

// The order matters. The old session ends but is parked in endedSessions_, and the new one is in
// place before the login scene is entered, since session() is dereferenced unchecked.
LoginScene& MyApp::returnToLogin() {
  SCENE_MANAGER.closeAll();
  account_.sdk_logout();
  session_->endLifetime();
  endedSessions_.push_back(std::move(session_));
  startSession();
  return static_cast<LoginScene&>(enterScene("LoginScene"));
}

bool MyApp::forceLogout(const std::string& message) {
  // Before the player has got into the game there is nothing to leave, so false tells the caller
  // that the message was not shown.
  const bool hasPlayed = mainScene() || viewCounts().contains("MainFightScene");
  if (!hasPlayed) return false;
  returnToLogin().showError(message);
  return true;
}

void MyApp::toast(const std::string& text) {
  showMsg(text);
}

void MyApp::notOpenYet() {
  showMsg(MY_STRING("notopenyet"));
}

Feedback::Finisher MyApp::asyncProcess() {
  // The qualifier is needed: without it the method would call itself without end.
  return dw::asyncProcess();
}

void MyApp::showVersionGate() {
  open(route::VersionGate{});
}

void MyApp::checkGameNotification() {
  if (!settings_.loadSetting(setting::PUSH_CONTROL)) return;
  for (const Reminder& reminder : dw::checkGameNotification(*session_)) {
    notifications_.createLocalNotification(static_cast<double>(reminder.delay), reminder.text);
  }
}

}  // namespace dw
