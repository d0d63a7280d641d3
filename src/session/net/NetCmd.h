#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/Lifetime.h"
#include "protocol/Pb.h"

namespace dw {

class Session;

using Request = std::unique_ptr<pb::RequestCommand>;
using ReplyCallback = std::function<void(const pb::ResponseCommand&)>;

struct RequestOptions {
  /// The loading layer blocks touches until the exchange ends.
  bool need_loading = false;
  /// The message of an `errorCommand` is shown as a toast.
  bool show_error = true;
  /// Runs in place of the callback when no usable reply came, so that a screen can release a guard.
  std::function<void()> onFailure = nullptr;
};

/// The command layer, the only road to the game server.
///
///   auto request = netcmd.reset();
///   request->mutable_cdkeycommand()->set_key(key);
///   netcmd.postRequest(std::move(request), *this, {.need_loading = true}, [this](const auto& reply) { ...
///   });
///
/// A reply updates the models, then the session's signals fire, then the callback runs (on an
/// `errorCommand` too), and last the line-up's power is worked out again.
class NetCmd {
 public:
  static constexpr int64_t kGameVersion = 13;
  /// Error code: the account has no player on this server. It shows no toast.
  static constexpr int64_t kNoPlayer = 1000;
  /// Error code: the account logged in elsewhere.
  static constexpr int64_t REPEAT_LOGIN = 3031;

  explicit NetCmd(Session& session) : session_(session) {}

  void setServerId(int64_t id);
  int64_t serverId() const { return serverId_; }
  void setToken(std::string token) { token_ = std::move(token); }
  void setAccount(std::string account) { account_ = std::move(account); }
  const std::string& getAccount() const { return account_; }

  /// A new request with its header. A pending power report rides on it, so do post it.
  [[nodiscard]] Request reset();

  /// `callback` and `options.onFailure` run only while `owner` lives. Pass the session as the owner of
  /// what must happen even when the screen is gone.
  void postRequest(Request request, const Lifetime& owner, RequestOptions options, ReplyCallback callback);
  /// For a request whose reply matters to the models alone.
  void postRequest(Request request, RequestOptions options = {});

  /// For a callback: whether protagonist experience was taken out of its reply's reward, which may have left
  /// the reply without one.
  bool tookLeaderExp() const { return tookLeaderExp_; }

  /// Fire and forget: no reply handling and no toast. Dropped while no server is chosen.
  void sendLog(Request request);

 private:
  struct Exchange {
    LifetimeToken owner;
    RequestOptions options;
    ReplyCallback callback;
    /// The request asked for another player's events, which are not the player's own.
    bool foreignEvents = false;
  };

  void parseResponse(const std::optional<std::string>& body, const Exchange& exchange);
  void deliver(pb::ResponseCommand& reply, const Exchange& exchange);
  void print(const char* tag, const google::protobuf::Message& message) const;

  Session& session_;
  int64_t serverId_ = 1;
  std::string token_;
  std::string account_;
  bool tookLeaderExp_ = false;
};

}  // namespace dw
