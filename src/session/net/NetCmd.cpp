#include "session/net/NetCmd.h"

#include <algorithm>

#include "core/Log.h"
#include "core/Services.h"
#include "core/Strings.h"
#include "protocol/Printer.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/items.proto.h"
#include "session/Feedback.h"
#include "session/Session.h"
#include "session/net/NativeHttpClient.h"
#include "session/net/Telemetry.h"
#include "session/replies/Replies.h"
#include "session/rules/LineUps.h"
#include "version/BuildConfig.h"

namespace dw {
namespace {

/// A fault in one reply's handling must not leave the loading layer up or stop later replies.
template <class Step>
void runProtected(const Step& step) {
  try {
    step();
  } catch (const std::exception& error) {
    log::error("while handling a reply: {}", error.what());
  } catch (...) {
    log::error("while handling a reply: an exception of unknown type");
  }
}

}  // namespace

NetCmd::NetCmd(Session& session) : session_(session) {}

NetCmd::~NetCmd() = default;

void NetCmd::setServerId(int64_t id) {
  serverId_ = id;
  session_.myCommon._serverId = id;
}

Request NetCmd::reset() {
  PlayerProfile& profile = session_.myCommon;
  auto request = std::make_unique<pb::RequestCommand>();

  pb::HeadInfo& head = *request->mutable_head();
  head.set_version(session_.context.device.appVersion);
  head.set_datetime(session_.context.clock.seconds());
  head.set_gameversion(kGameVersion);
  head.set_serverid(serverId_);
  head.set_account(account_);
  head.set_userid(profile._id);
  if (!token_.empty()) head.set_token(token_);
  if (!profile._session.empty()) head.set_session(profile._session);

  if (profile.need_update_zhanli && profile._zhanli > 0) {
    log::info("update zhanli to server");
    profile.need_update_zhanli = false;
    request->mutable_submitzhanlicommand()->set_zhanli(profile._zhanli);
  }
  return request;
}

bool NetCmd::postRequest(Request request, const Lifetime& owner, RequestOptions options,
                         ReplyHandler handler) {
  // Posted by the screens that hear of an arriving read: they go after what waited for it.
  const bool arriving = reading_ && !stale_;
  if (!stale_ && !arriving) {
    return send(std::move(request), owner.token(), std::move(options), std::move(handler), false);
  }
  // A screen's post while the player is unread was chosen on what may be old numbers: it sends nothing, and
  // the player sees what holds first. What the session posts must go out, after the read.
  if (stale_ && &owner != &session_) {
    readIfStale();
    keepPowerReport(*request);
    log::info("dropped: the player is read again");
    endUnsent(owner.token(), options);
    return false;
  }
  if (stale_ && !reading_ && !readDue_) readPlayer();
  const LifetimeToken gate = options.gate ? options.gate->token() : LifetimeToken();
  deferred_.push_back({std::move(request), owner.token(), gate, std::move(options), std::move(handler)});
  return true;
}

bool NetCmd::readIfStale() {
  if (!stale_) return false;
  if (!reading_ && !readDue_) readPlayer();
  // Else the tap would seem to do nothing at all.
  session_.context.feedback.toast(MY_STRING("network_rereading"));
  toldFailure_ = false;
  return true;
}

bool NetCmd::send(Request request, LifetimeToken owner, RequestOptions options, ReplyHandler handler,
                  bool fullRead) {
  if (options.gate && inFlight(*options.gate)) {
    log::info("dropped: the request before it is in flight");
    keepPowerReport(*request);
    endUnsent(owner, options);
    return false;
  }
  const uint64_t gate = options.gate ? ++lastGated_ : 0;
  if (gate) gated_.push_back({gate, options.gate, options.gate->token()});
  const SessionContext& context = session_.context;
  Feedback::Finisher hideLoading = options.need_loading ? context.feedback.asyncProcess() : nullptr;
  print("postRequest:", *request);

  Exchange exchange{.owner = std::move(owner),
                    .options = std::move(options),
                    .handler = std::move(handler),
                    .foreignEvents = request->eventcommand().has_userid(),
                    .entering = request->has_logincommand() || request->has_registercommand(),
                    .fullRead = fullRead};
  context.transport.addNetCallBack(
      request->SerializePartialAsString(),
      [this, session = session_.token(), exchange = std::move(exchange), gate,
       hideLoading = std::move(hideLoading)](const std::optional<std::string>& body) {
        // Open before the callback, which may post the next request.
        if (session.alive() && gate) release(gate);
        if (session.alive()) runProtected([&] { parseResponse(body, exchange); });
        if (hideLoading) hideLoading();
        // The read goes behind the screen, which is the player's again.
        if (session.alive() && std::exchange(readDue_, false)) readPlayer();
        if (session.alive()) runProtected([&] { updateUsingTeam(session_); });
      });

  sendLoginLogOnNewDay(session_);
  return true;
}

void NetCmd::postRequest(Request request, RequestOptions options) {
  postRequest(std::move(request), session_, std::move(options));
}

bool NetCmd::inFlight(const Lifetime& gate) const {
  return std::ranges::any_of(gated_,
                             [&](const Gated& entry) { return entry.gate == &gate && entry.alive.alive(); });
}

void NetCmd::release(uint64_t exchange) {
  std::erase_if(gated_,
                [&](const Gated& entry) { return entry.exchange == exchange || !entry.alive.alive(); });
}

void NetCmd::sendLog(Request request) {
  print("sendLog:", *request);
  NativeHttpClient& transport = session_.context.transport;
  if (!transport.serverURL().empty()) transport.addLog(request->SerializePartialAsString());
}

void NetCmd::readPlayer() {
  reading_ = true;
  ++readAttempts_;
  PlayerProfile& profile = session_.myCommon;
  const bool reportDue = profile.need_update_zhanli;
  Request request = reset();
  // A login drops a power report, so the next request carries it.
  request->clear_submitzhanlicommand();
  profile.need_update_zhanli = reportDue;
  request->mutable_logincommand();
  // Its refusal is said once, as its failure is, when the reads give up.
  send(std::move(request), session_.token(), {.show_error = false}, {}, true);
}

void NetCmd::endUnsent(const LifetimeToken& owner, const RequestOptions& options) {
  if (options.onFailure && owner.alive()) runProtected(options.onFailure);
}

void NetCmd::keepPowerReport(const pb::RequestCommand& request) {
  if (request.has_submitzhanlicommand()) session_.myCommon.need_update_zhanli = true;
}

void NetCmd::endRead(bool arrived) {
  reading_ = false;
  if (!arrived && readAttempts_ < kFullReadAttempts) {
    readDue_ = true;
    return;
  }
  readAttempts_ = 0;
  stale_ = !arrived;
  // Behind the screen, only a player who was told to tap again needs to hear that the read failed.
  if (!arrived && !std::exchange(toldFailure_, true))
    session_.context.feedback.toast(MY_STRING("network_error"));
  if (!session_.token().alive()) return;

  const PlayerProfile& profile = session_.myCommon;
  for (Deferred& waiting : std::exchange(deferred_, {})) {
    // A gate that has ended is open.
    if (!waiting.gate.alive()) waiting.options.gate = nullptr;
    if (arrived) {
      // The login began a new session.
      waiting.request->mutable_head()->set_session(profile._session);
      send(std::move(waiting.request), std::move(waiting.owner), std::move(waiting.options),
           std::move(waiting.handler), false);
      continue;
    }
    // Still stale: these end as failures, and the next post reads again.
    keepPowerReport(*waiting.request);
    endUnsent(waiting.owner, waiting.options);
  }
}

void NetCmd::parseResponse(const std::optional<std::string>& body, const Exchange& exchange) {
  pb::ResponseCommand reply;
  // Every reply of the server begins with its header: a body without one, an empty one included, is not a
  // whole reply, and the server may have applied the request all the same.
  const bool failed = !body || !reply.ParsePartialFromString(*body) || !reply.has_head();
  if (!failed) {
    deliver(reply, exchange);
  } else {
    // A read goes on behind the screen: the failure that began it has said so already.
    if (!exchange.fullRead) {
      session_.context.feedback.toast(MY_STRING("network_error"));
      toldFailure_ = true;
    }
    if (exchange.options.onFailure && exchange.owner.alive()) exchange.options.onFailure();
  }

  // A refused read has read nothing: what the models show may still be old.
  if (exchange.fullRead) return endRead(!failed && !reply.has_errorcommand());
  // The server may have applied the request and its reply is lost: until the player is read again,
  // the models may show what is no longer so.
  if (failed && !exchange.entering && session_.myCommon._id > 0) {
    stale_ = true;
    if (!reading_) readDue_ = true;
  }
}

void NetCmd::deliver(pb::ResponseCommand& reply, const Exchange& exchange) {
  Feedback& feedback = session_.context.feedback;
  const pb::ErrorCommand& error = reply.errorcommand();
  const bool repeatLogin = error.code() == REPEAT_LOGIN;

  print("responseCmd:", reply);
  if (reply.head().gameversion() > kGameVersion) feedback.showVersionGate();
  if (reply.has_errorcommand() && error.code() != kNoPlayer && !repeatLogin && exchange.options.show_error) {
    feedback.toast(error.message());
  }

  runProtected([&] {
    // The models never see another player's events; the callback does.
    std::unique_ptr<pb::ResponseEventCommand> foreign(
        exchange.foreignEvents && reply.has_eventcommand() ? reply.release_eventcommand() : nullptr);
    // A full read lists these whole, and what it leaves out is gone.
    const bool readWhole = exchange.fullRead && !reply.has_errorcommand();
    if (readWhole) {
      stale_ = false;
      forgetListedWhole(session_);
    }
    tookLeaderExp_ = applyReply(session_, reply);
    if (readWhole) session_.events.playerRead.emit();
    if (foreign) reply.set_allocated_eventcommand(foreign.release());
    const ReplyHandler& handler = exchange.handler;
    const bool wanted = handler.onError || !reply.has_errorcommand();
    if (handler.callback && wanted && exchange.owner.alive()) handler.callback(reply);
  });

  // Last, because logging out closes the screen that waits for this very reply.
  if (repeatLogin && !feedback.forceLogout(error.message())) feedback.toast(error.message());
}

void NetCmd::print(const char* tag, const google::protobuf::Message& message) const {
  if (session_.context.config.DEBUG > 1) print_pb(tag, message);
}

}  // namespace dw
