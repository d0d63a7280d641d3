#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/Clock.h"

union SDL_Event;

namespace dw {

/// Desktop notifications for a player who has put the window away. They are asked for when the window is
/// minimised, and dropped when it comes back.
class Notifications {
 public:
  Notifications(std::string title, const Clock& clock);
  ~Notifications();
  Notifications(const Notifications&) = delete;
  Notifications& operator=(const Notifications&) = delete;

  /// The handler answers by calling `createLocalNotification`.
  void sdk_setCheckNotificationHandler(std::function<void()> handler) { check_ = std::move(handler); }
  void createLocalNotification(double delay, std::string text);
  /// Called once a frame: shows what is due.
  void poll();

 private:
  static int watch(void* self, SDL_Event* event);

  std::string title_;
  const Clock& clock_;
  std::function<void()> check_;
  std::multimap<double, std::string> due_;
  bool minimised_ = false;
  bool checked_ = false;
};

}  // namespace dw
