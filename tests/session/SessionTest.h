#pragma once

#include <gmock/gmock.h>

#include "core/Files.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/net/NativeHttpClient.h"
#include "session/net/Telemetry.h"
#include "tests/session/Fakes.h"
#include "version/BuildConfig.h"

namespace dw::test {

/// A session on the shipped tables, whose server is the test. Messages are written in protobuf's text form.
class SessionTest : public testing::Test {
 protected:
  SessionTest();

  /// With a header, whether the text has one or not.
  static std::string replyBytes(const std::string& text);
  /// Answers the oldest request.
  void answer(const std::string& text) { http.answer(replyBytes(text)); }
  /// One whole exchange.
  void receive(const std::string& text);
  /// The oldest unanswered request.
  pb::RequestCommand sent() const;
  /// Its commands, without the header and the power report.
  std::string sentCommands() const;
  /// Sets the clock to a time of day, such as "12:00:00", on the server's calendar.
  void setTimeOfDay(const std::string& time);

  /// The test's own copy: it may put other rows in.
  GameData data;
  BuildConfig config;
  DeviceInfo device{"LINUX", "device-1", "PC", "", "2.0"};
  ManualClock clock;
  TemporaryDir dir;
  WritableDir files{dir.path()};
  FakeHttp http;
  NativeHttpClient transport{http};
  TelemetryState telemetry;
  FakeFeedback feedback;
  Session session{{data, config, device, clock, files, transport, telemetry, feedback}};
  Lifetime screen;
};

}  // namespace dw::test
