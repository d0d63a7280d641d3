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
  bool idle() const { return queue_.empty(); }

 private:
  struct Task {
    std::string url;
    std::string bytes;
    BodyCallback callback;
  };

  void sendFirst();
  void finishFirst(const std::optional<std::string>& body);

  HttpClient& http_;
  std::string url_;
  std::deque<Task> queue_;  // The first is the one under way.
  Lifetime lifetime_;
};

}  // namespace dw
