#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// What the game's logic needs from the device. The platform implements these; tests bring their own.
namespace dw {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Post;
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
};

struct HttpResponse {
  /// 0 when no whole reply came: refused, timed out, cut short or too large. `error` then says which.
  int status = 0;
  std::string body;
  std::string error;
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  virtual ~HttpClient() = default;
  /// Never blocks and never resends. The callback runs exactly once, inside a later `poll`.
  /// Requests may overtake each other.
  virtual void send(HttpRequest request, Callback callback) = 0;
  /// Called once a frame.
  virtual void poll() = 0;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<std::string> get(std::string_view key) const = 0;
  virtual void set(std::string_view key, std::string_view value) = 0;
};

class CredentialStore {
 public:
  enum class Secret { Token, Password };

  virtual ~CredentialStore() = default;
  /// "" when none is stored.
  virtual std::string get(Secret secret) const = 0;
  /// "" forgets it. Where the device has no protected storage, a password is not kept.
  virtual void set(Secret secret, std::string_view value) = 0;
};

struct DeviceInfo {
  std::string platform;
  std::string deviceId;
  std::string model;
  std::string advertisingId;
  std::string appVersion;
};

}  // namespace dw
