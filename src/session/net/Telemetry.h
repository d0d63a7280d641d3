#pragma once

#include <string>

namespace dw {

class Session;
struct PayInfo;

/// What the telemetry keeps for the whole run, across logouts.
struct TelemetryState {
  /// The device's day of the month at the last completed login; -1 before the first.
  int LOGIN_DAY = -1;
  /// The device's public address, "" until the lookup answers.
  std::string LOCAL_IP;
};

enum class LoginStep {
  FirstLoginScreen = 0,
  Completed = 1,
  AccountSignIn = 2,
  ServerConfirmed = 3,
  NameConfirmed = 4,
  NewDay = 101,
};

enum class RechargeStep { Started = 1, Failed = 3 };

void sendLoginLog(Session& session, LoginStep step);
/// Sends `LoginStep::NewDay` when the device's day has changed since the last completed login.
void sendLoginLogOnNewDay(Session& session);
void sendRechargeLog(Session& session, const PayInfo& payInfo, RechargeStep step);

}  // namespace dw
