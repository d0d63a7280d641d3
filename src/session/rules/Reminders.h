#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dw {

class Session;

struct Reminder {
  /// In seconds from now.
  int64_t delay = 0;
  std::string text;
};

/// The local notifications to schedule when the player leaves the game; none while nobody is logged in.
/// Whether the player wants them is for the caller to check.
std::vector<Reminder> checkGameNotification(const Session& session);

}  // namespace dw
