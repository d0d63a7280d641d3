#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "areas/login/SdkStandIns.h"
#include "common/Settings.h"
#include "core/Random.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Director.h"
#include "platform/services/FileKeyValueStore.h"
#include "platform/services/Notifications.h"
#include "session/Feedback.h"
#include "session/account/AccountClient.h"
#include "session/account/AdMediation.h"
#include "session/net/LanguageTaggedHttp.h"
#include "session/net/NativeHttpClient.h"
#include "session/net/Telemetry.h"
#include "shell/AppBase.h"
#include "shell/GuideRegistry.h"
#include "shell/SceneManager.h"
#include "shell/Sound.h"
#include "version/BuildConfig.h"

namespace dw {

class LoginScene;

/// The client: the one place that owns the layers and wires them together.
class MyApp final : public AppBase, private Feedback {
 public:
  /// What differs between the game on a desktop and the game in a test.
  struct Setup {
    /// Asked once the window and the sound have started, so that the data may load meanwhile.
    std::function<std::shared_ptr<const GameData>()> data;
    BuildConfig config;
    SearchPaths resources;
    const WritableDir& files;
    const Clock& clock;
    HttpClient& http;
    CredentialStore& credentials;
    uint64_t seed;
    std::optional<Size> frame;
    bool headless = false;
    std::optional<Path> rasterCache = {};
  };

  static const char* const kVersion;
  /// The name of the game's folders.
  static constexpr const char* kApplication = "dawnward";

  /// Opens the window; throws when it cannot.
  explicit MyApp(Setup setup);
  ~MyApp() override;

  /// Starts the SDKs, and enters the login screen once they answer.
  void start();
  /// Returns when the player has closed the window.
  void run() { director_.run(); }

  const GameData& data() const override { return *data_; }
  const BuildConfig& config() const override { return setup_.config; }
  const Clock& clock() const override { return setup_.clock; }
  Settings& settings() override { return settings_; }
  Session& session() override { return *session_; }
  AccountClient& account() override { return account_; }
  AdMediation& adMediation() override { return adMediation_; }
  Sound& sound() override { return sound_; }
  Random& random() override { return random_; }
  SceneManager& sceneManager() override { return SCENE_MANAGER; }
  GuideRegistry& guide() override { return guide_; }
  KeyValueStore& keyValueStore() override { return store_; }
  void logout() override;

 private:
  void notOpenYet() override;
  void toast(const std::string& text) override;
  Finisher asyncProcess() override;
  void showVersionGate() override;
  bool forceLogout(const std::string& message) override;

  void registerViews();
  void startSession();
  LoginScene& returnToLogin();
  void beginFrame();
  void checkGameNotification();

  Setup setup_;
  Director director_;
  Audio audio_;
  std::shared_ptr<const GameData> data_;
  Random random_;
  Settings settings_;
  FileKeyValueStore store_;
  DeviceInfo device_;
  Sound sound_;
  Notifications notifications_;
  /// What the game's own servers are asked through.
  LanguageTaggedHttp http_;
  NativeHttpClient transport_;
  TelemetryState telemetry_;
  AccountSdkStandIn accountSdk_;
  AdSdkStandIn adSdk_;
  AccountClient account_;
  AdMediation adMediation_;
  SceneManager SCENE_MANAGER;
  GuideRegistry guide_;
  std::unique_ptr<Session> session_;
  /// Sessions whose screens are still to be destroyed.
  std::vector<std::unique_ptr<Session>> endedSessions_;
  Lifetime lifetime_;
};

}  // namespace dw
