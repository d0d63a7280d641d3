#pragma once

#include <functional>

#include "core/Clock.h"
#include "core/Files.h"
#include "sandbox/Server.h"
#include "session/Feedback.h"
#include "session/Session.h"
#include "session/net/NativeHttpClient.h"
#include "session/net/Telemetry.h"
#include "tools/drive/Loopback.h"
#include "version/BuildConfig.h"

namespace dw {

/// A guest's session and a sandbox in memory, without any screen: days of play take seconds.
/// What would be a toast, such as a refusal, throws `DriveError`.
class BareClient : private Feedback {
 public:
  using Fill = std::function<void(pb::RequestCommand&)>;

  BareClient(const GameData& data, uint64_t seed);

  Session& session() { return session_; }
  ManualClock& clock() { return clock_; }

  /// One whole exchange, which takes no time.
  void send(const Fill& fill, ReplyCallback onReply = nullptr);
  /// Finishes what was posted through the session itself.
  void flush();

 private:
  void toast(const std::string& text) override;
  Finisher asyncProcess() override;
  void showVersionGate() override;
  bool forceLogout(const std::string& message) override;

  ManualClock clock_;
  sandbox::Server server_;
  Loopback wire_{server_, clock_};
  NativeHttpClient transport_{wire_};
  BuildConfig config_;
  DeviceInfo device_;
  TemporaryDir folder_;
  WritableDir files_{folder_.path()};
  TelemetryState telemetry_;
  Session session_;
};

}  // namespace dw
