#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "shell/Router.h"

namespace dw {

class AccountClient;
class AdMediation;
class Clock;
class GuideRegistry;
class KeyValueStore;
class Host;
class Random;
class SceneManager;
class Session;
class Settings;
class Sound;
class ViewBase;
struct BuildConfig;
struct GameData;

/// The application as its views see it. `MyApp` is the one implementation, and owns all that is handed out.
class AppBase {
 public:
  virtual ~AppBase() = default;

  virtual const GameData& data() const = 0;
  virtual const BuildConfig& config() const = 0;
  /// The device's clock; the server's is the session's.
  virtual const Clock& clock() const = 0;
  virtual Settings& settings() = 0;
  /// Replaced at logout.
  virtual Session& session() = 0;
  virtual AccountClient& account() = 0;
  virtual AdMediation& adMediation() = 0;
  virtual Sound& sound() = 0;
  /// For looks and seeds. A battle draws from a generator of its own.
  virtual Random& random() = 0;
  virtual SceneManager& sceneManager() = 0;
  virtual GuideRegistry& guide() = 0;
  /// Small texts that stay on the device, such as the names that the player gives line-ups.
  virtual KeyValueStore& keyValueStore() = 0;
  /// Ends everything that belongs to the account and goes to the login screen.
  virtual void logout() = 0;

  /// `MAIN_SCENE`: the main screen, or the first battle standing in for it; null while neither runs.
  Host* mainScene() const { return hostNode_ ? host_ : nullptr; }
  template <class HostView>
  void setMainScene(HostView& host) {
    hostNode_ = host;
    host_ = &host;
  }

  /// Constructs a view and runs its `onCreate`; it is not attached to anything yet.
  template <class View, class... Args>
  std::unique_ptr<View> createView(Args&&... args) {
    auto view = std::make_unique<View>(std::forward<Args>(args)...);
    build(*view, typeid(View));
    return view;
  }

  /// Makes a whole scene known by its class's name.
  template <class View>
  void addScene() {
    scenes_[viewName(typeid(View))] = [this] { return createView<View>(); };
  }
  /// Builds that scene now; it replaces the running one at the end of the frame.
  ViewBase& enterScene(const std::string& name);

  Router& routes() { return routes_; }
  /// Opens another area's view. A route that has no view yet shows a toast and gives null.
  template <class Route>
  Node* open(const Route& route) {
    if (routes_.has<Route>()) return routes_.open(route);
    notOpenYet();
    return nullptr;
  }

  /// How often each view was created.
  const std::map<std::string, int>& viewCounts() const { return viewCounts_; }

 protected:
  /// Tells the player that a route has no view yet.
  virtual void notOpenYet() = 0;

 private:
  static std::string viewName(const std::type_info& type);
  void build(ViewBase& view, const std::type_info& type);

  Router routes_;
  std::map<std::string, std::function<std::unique_ptr<ViewBase>()>> scenes_;
  std::map<std::string, int> viewCounts_;
  NodeRef<> hostNode_;
  Host* host_ = nullptr;
};

}  // namespace dw
