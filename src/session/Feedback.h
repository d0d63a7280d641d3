#pragma once

#include <functional>
#include <string>

namespace dw {

/// What the logic asks of whatever scene is running. The application implements it.
class Feedback {
 public:
  using Finisher = std::function<void()>;

  virtual ~Feedback() = default;

  virtual void toast(const std::string& text) = 0;
  /// Shows the loading layer and returns what hides it, which must stay callable after its scene is gone.
  [[nodiscard]] virtual Finisher asyncProcess() = 0;
  /// The server wants a newer client. Called for every such reply; a scene needs only one box.
  virtual void showVersionGate() = 0;
  /// The account logged in elsewhere: log out and show `message` on the login screen. The session must
  /// be ended at once but live until the frame ends. False when there is no game to leave yet.
  virtual bool forceLogout(const std::string& message) = 0;
};

}  // namespace dw
