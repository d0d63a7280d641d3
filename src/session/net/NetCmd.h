#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Lifetime.h"
#include "protocol/Pb.h"
#include "session/Feedback.h"
#include "session/net/Spend.h"

namespace dw {

class Session;

using Request = std::unique_ptr<pb::RequestCommand>;
using ReplyCallback = std::function<void(const pb::ResponseCommand&)>;

/// What runs when the reply comes. Make one with `onSuccess` or `onReply`, so that each post says which.
struct ReplyHandler {
  ReplyCallback callback;
  /// Whether a reply with an `errorCommand` reaches the callback too.
  bool onError = false;
};

/// The callback runs only on a reply without an `errorCommand`.
inline ReplyHandler onSuccess(ReplyCallback callback) {
  return {std::move(callback), false};
}
inline ReplyHandler onSuccess(std::function<void()> callback) {
  return {[callback = std::move(callback)](const pb::ResponseCommand&) { callback(); }, false};
}
/// The callback runs on any reply, a refusal included.
inline ReplyHandler onReply(ReplyCallback callback) {
  return {std::move(callback), true};
}
inline ReplyHandler onReply(std::function<void()> callback) {
  return {[callback = std::move(callback)](const pb::ResponseCommand&) { callback(); }, true};
}

/// What a post is to the command layer after a failure, until the player has been read again.
enum class PostKind {
  /// The player's own act, chosen on what may be old numbers: posted meanwhile, it sends nothing and the
  /// player is told to tap again; waiting behind the request that failed, it ends with it, unsent.
  Tap,
  /// It only asks (a list, a page): it waits, and goes after the read, so a screen opened meanwhile fills.
  Question,
  /// What must reach the server whatever the screen does, as a battle's result: the session's, not its
  /// owner's. Waiting behind the request that failed, or posted meanwhile, it goes once after the next read
  /// that arrives, however many reads fail first, unless `stillApplies` says that the read shows it moot.
  Result,
};

struct RequestOptions {
  /// The loading layer blocks touches until the exchange ends.
  bool need_loading = false;
  /// The message of an `errorCommand` is shown as a toast.
  bool show_error = true;
  /// Usually the owner: the post is dropped while another request through the same gate is in flight, so that
  /// a second tap sends nothing. The gate opens as the exchange ends, before the callback, on a failure too.
  const Lifetime* gate = nullptr;
  /// Runs in place of the callback when no whole reply came, and when the post was dropped: each post ends
  /// in exactly one of the two, so that what a screen changed before posting can be set right.
  std::function<void()> onFailure = nullptr;
  PostKind kind = PostKind::Tap;
  /// For a result that waited for a read: asked, while its owner lives, once the read has arrived. False
  /// drops it unsent, in `onFailure`, while `stale()` is false.
  std::function<bool()> stillApplies = nullptr;
  /// A spend's, so that what went through tells though its reply was lost. A post that sends nothing has
  /// spent nothing, and is forgotten.
  Spend spend = {};
};

/// The command layer, the only road to the game server.
///
///   auto request = netcmd.reset();
///   request->mutable_cdkeycommand()->set_key(key);
///   netcmd.postRequest(std::move(request), *this, {.gate = this}, onSuccess([this](const auto& reply) {
///     ...
///   }));
///
/// A reply updates the models, then the session's signals fire, then the callback runs (on an
/// `errorCommand` only if it was made with `onReply`), and last the line-up's power is worked out again.
class NetCmd {
 public:
  static constexpr int64_t kGameVersion = 13;
  /// Error code: the account has no player on this server. It shows no toast.
  static constexpr int64_t kNoPlayer = 1000;
  /// Error code: the account logged in elsewhere.
  static constexpr int64_t REPEAT_LOGIN = 3031;

  explicit NetCmd(Session& session);
  ~NetCmd();

  void setServerId(int64_t id);
  int64_t serverId() const { return serverId_; }
  void setToken(std::string token) { token_ = std::move(token); }
  void setAccount(std::string account) { account_ = std::move(account); }
  const std::string& getAccount() const { return account_; }

  /// A new request with its header. A pending power report rides on it, so do post it.
  [[nodiscard]] Request reset();

  /// `handler` and `options.onFailure` run only while `owner` lives. Pass the session as the owner of
  /// what must happen even when the screen is gone. False when the gate dropped the request, or when a tap
  /// is posted while the models are `stale()`: the player is told, and read unless a read is
  /// under way. A dropped post runs `options.onFailure` before this returns.
  bool postRequest(Request request, const Lifetime& owner, RequestOptions options, ReplyHandler handler = {});
  /// For a request whose reply matters to the models alone.
  void postRequest(Request request, RequestOptions options = {});
  /// Whether a request through `gate` is in flight.
  bool inFlight(const Lifetime& gate) const;

  /// For a callback: whether protagonist experience was taken out of its reply's reward, which may have left
  /// the reply without one.
  bool tookLeaderExp() const { return tookLeaderExp_; }

  /// Fire and forget: no reply handling and no toast, and never in line before a player's request. Dropped
  /// while no server is chosen.
  void sendLog(Request request);

  /// Whether the models may lag behind the server: an exchange failed after its request may have been
  /// applied, and no full read of the player has arrived since.
  bool stale() const { return stale_; }

  /// While the models are stale, makes sure that a read is under way and tells the player so: an action of
  /// the player's that it holds back sends nothing.
  bool readIfStale();
  /// For a tap that the read carries out, as a free draw whose lost reply the read shows given or not: while
  /// the models are stale, makes sure that a read is under way, and that the player hears if it fails, and
  /// that the data is being checked if it is still under way after `kQuietRead`.
  bool awaitRead();
  /// The spends in doubt that a restart before the read would forget, as the device notes them.
  std::vector<SpendNote> notesInDoubt() const;
  /// Right after the login that began the session, which has none of its own in doubt: settles the spends
  /// that an earlier run noted, as a read settles its own.
  void settleNoted(std::vector<Spend> spends);
  /// Whether a full read of the player is under way or about to go.
  bool reading() const { return reading_ || readDue_; }
  /// The results that wait for a read, in order, without their headers: what a restart must not forget.
  std::vector<pb::RequestCommand> resultsWaiting() const;
  /// Once the player has logged in: sends the results that an earlier run left waiting, each once. What one
  /// gave shows over whatever screen is up, unless `shownElsewhere` says that its own screen shows it.
  void sendNoted(std::vector<pb::RequestCommand> results,
                 const std::function<bool(const pb::RequestCommand&)>& shownElsewhere);

  /// Once a frame: says what a tap was told to wait for.
  void update();

  /// Full reads of the player sent for one failure before the client gives up until the next post.
  static constexpr int kFullReadAttempts = 2;
  /// A tap that starts a read is told to tap again only once the read has taken so long, so that a read that
  /// fails at once leaves the player one message: that the connection failed.
  static constexpr double kQuietRead = 0.5;
  /// While a result waits and the reads have given up, the player is read again so long after, with no tap.
  static constexpr double kResultReread = 10;

 private:
  struct Exchange {
    /// Until it is handed to the transport.
    Request request;
    LifetimeToken owner;
    RequestOptions options;
    ReplyHandler handler;
    Feedback::Finisher hideLoading;
    /// Its entry in `gated_`, or 0.
    uint64_t gate = 0;
    /// The request asked for another player's events, which are not the player's own.
    bool foreignEvents = false;
    /// A login or a registration, which no full read follows when it fails.
    bool entering = false;
    /// What a login reads, sent after a failure; it replaces the possessions.
    bool fullRead = false;
  };

  /// Waits while the player is read; sent once a read has arrived.
  struct Deferred {
    Request request;
    LifetimeToken owner;
    LifetimeToken gate;
    RequestOptions options;
    ReplyHandler handler;
  };

  /// A gate that has ended is open, so that a new one at the same address starts open.
  struct Gated {
    uint64_t exchange;
    const Lifetime* gate;
    LifetimeToken alive;
  };

  bool send(Request request, LifetimeToken owner, RequestOptions options, ReplyHandler handler,
            bool fullRead);
  /// Hands the first queued exchange to the transport.
  void sendFirst();
  void finishFirst(const std::optional<std::string>& body);
  /// What waited behind a request that failed: taps end, unsent, questions and results wait for the read,
  /// and the read goes.
  void endQueued();
  void defer(Request request, LifetimeToken owner, RequestOptions options, ReplyHandler handler);
  /// A question that asks what one waiting for the read already asks joins it, so that it goes once: a
  /// screen that fills on the read and a spend that the read settles often ask the same.
  bool joinAsked(const pb::RequestCommand& request, const LifetimeToken& owner, const RequestOptions& options,
                 const ReplyHandler& handler);
  /// A tap that sends nothing while the player is in doubt.
  void holdBack();
  void sayChecking();
  /// For a request that does not go: the next one reports the power.
  void keepPowerReport(const pb::RequestCommand& request);
  /// Ends a post that sent nothing.
  void endUnsent(const LifetimeToken& owner, const RequestOptions& options);
  void release(uint64_t exchange);
  void readPlayer();
  void endRead(bool arrived);
  /// After a whole read: tells what each spend in doubt gave, or asks first where the read cannot tell.
  void settleSpends(const pb::ResponseCommand& read);
  void tell(const Spend& spend, const pb::ResponseCommand& reply);
  /// Whether the exchange failed in a way that leaves the player in doubt.
  bool parseResponse(const std::optional<std::string>& body, const Exchange& exchange);
  void deliver(pb::ResponseCommand& reply, const Exchange& exchange);
  void print(const char* tag, const google::protobuf::Message& message) const;

  Session& session_;
  int64_t serverId_ = 1;
  std::string token_;
  std::string account_;
  bool tookLeaderExp_ = false;
  std::vector<Gated> gated_;
  uint64_t lastGated_ = 0;

  bool stale_ = false;
  /// Set by a failure, acted on once that exchange has ended.
  bool readDue_ = false;
  bool reading_ = false;
  int readAttempts_ = 0;
  /// Whether the last word to the player on the network was that it failed, not to tap again.
  bool toldFailure_ = false;
  /// When a tap that started a read is told to tap again, unless the read ends first.
  std::optional<double> checkingDue_;
  /// When a tap that waits for the read to carry it out is told that the player is being checked.
  std::optional<double> awaitingDue_;
  /// When the player is read again for the results that wait, however the server answers meanwhile.
  std::optional<double> rereadDue_;
  std::vector<Deferred> deferred_;
  /// Spends whose reply was lost, until a read tells.
  std::vector<Spend> spendsInDoubt_;
  /// Posted and not yet answered, in order; the first is with the transport once `sending_`.
  std::deque<Exchange> queue_;
  bool sending_ = false;
};

}  // namespace dw
