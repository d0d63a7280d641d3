#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "core/Lifetime.h"

namespace dw {

class HttpClient;

/// The transport to the game server: one POST at a time, so that the server applies commands in the order
/// sent. It never resends, since a request whose reply was lost may have been applied.
class NativeHttpClient {
 public:
  /// Runs exactly once, on a later frame; without a body when the exchange failed.
  using BodyCallback = std::function<void(const std::optional<std::string>& body)>;

  explicit NativeHttpClient(HttpClient& http) : http_(http) {}

  /// Requests that already wait keep the address they were made for.
  void setServerURL(std::string url) { url_ = std::move(url); }
  /// "" until a server is chosen.
  const std::string& serverURL() const { return url_; }

  void addNetCallBack(std::string bytes, BodyCallback callback);
  /// A record whose reply no one reads goes on a lane of its own, so that a slow or hung server never
  /// keeps a player's request waiting behind it. One goes at a time; beyond a few waiting, more are dropped.
  void addLog(std::string bytes);
  bool idle() const { return queue_.empty() && logs_.empty(); }

  static constexpr size_t kWaitingLogs = 8;

 private:
  struct Task {
    std::string url;
    std::string bytes;
    BodyCallback callback;
  };

  void post(Task& task, std::function<void(const std::optional<std::string>& body)> then);
  void sendFirst();
  void finishFirst(const std::optional<std::string>& body);
  void sendFirstLog();

  HttpClient& http_;
  std::string url_;
  std::deque<Task> queue_;  // The first is the one under way.
  std::deque<Task> logs_;   // Likewise.
  Lifetime lifetime_;
};

}  // namespace dw
