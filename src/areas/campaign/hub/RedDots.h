#pragma once

namespace dw {

class Session;

/// Where the main screen shows that something waits.
struct RedDots {
  bool menu = false;
  bool mails = false;
  bool activity = false;
  bool missions = false;
  bool sign = false;
  bool sevenDays = false;
  bool vip = false;

  bool operator==(const RedDots&) const = default;
};

/// Cheap enough for every frame, which the sign-in hours need.
RedDots redDots(const Session& session);

/// Whether a gift of the seven-day login is still to come.
bool offersSevenDayGift(const Session& session);

}  // namespace dw
