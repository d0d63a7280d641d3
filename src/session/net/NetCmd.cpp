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
#include "session/models/RewardList.h"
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

/// What a question asks, whoever asks it and when.
std::string askedBy(const pb::RequestCommand& request) {
  pb::RequestCommand asked = request;
  asked.clear_head();
  asked.clear_submitzhanlicommand();
  return asked.SerializeAsString();
}

/// A question that only its askers hear, and that nothing holds back or makes moot.
bool joinable(const RequestOptions& options) {
  return options.kind == PostKind::Question && !options.gate && !options.stillApplies &&
         !options.spend.settle;
}

}  // namespace

NetCmd::NetCmd(Session& session) : session_(session) {}

NetCmd::~NetCmd() {
  // What never went has no reply to hide its loading layer.
  for (const Exchange& waiting : queue_) {
    if (waiting.hideLoading) waiting.hideLoading();
  }
}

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
  if (arriving || options.kind != PostKind::Tap) {
    // Behind the screen too, but a player who asked hears if the read fails.
    if (stale_ && !reading()) {
      readPlayer();
      toldFailure_ = false;
    }
    defer(std::move(request), owner.token(), std::move(options), std::move(handler));
    return true;
  }
  // A tap while the player is in doubt was chosen on what may be old numbers: it sends nothing, whoever
  // posts it, and the player sees what the read shows.
  holdBack();
  keepPowerReport(*request);
  log::info("dropped: the player is read again");
  endUnsent(owner.token(), options);
  return false;
}

bool NetCmd::readIfStale() {
  if (!stale_) return false;
  holdBack();
  return true;
}

bool NetCmd::awaitRead() {
  if (!stale_) return false;
  if (!reading()) readPlayer();
  toldFailure_ = false;
  if (!awaitingDue_) awaitingDue_ = session_.context.clock.now() + kQuietRead;
  return true;
}

void NetCmd::holdBack() {
  if (reading()) {
    // Else the tap would seem to do nothing at all.
    if (!checkingDue_) sayChecking();
    return;
  }
  readPlayer();
  checkingDue_ = session_.context.clock.now() + kQuietRead;
}

void NetCmd::sayChecking() {
  checkingDue_.reset();
  session_.context.feedback.toast(MY_STRING("network_rereading"));
  toldFailure_ = false;
}

void NetCmd::update() {
  const double now = session_.context.clock.now();
  if (checkingDue_ && now >= *checkingDue_) sayChecking();
  // A tap that the read carries out needs no second one, but one that waits long would seem lost.
  if (awaitingDue_ && (!reading() || now >= *awaitingDue_)) {
    if (reading()) session_.context.feedback.toast(MY_STRING("network_checking"));
    awaitingDue_.reset();
  }
  // A result must not wait for a tap: it goes once the server answers again.
  if (rereadDue_ && now >= *rereadDue_) {
    rereadDue_.reset();
    if (stale_ && !reading()) readPlayer();
  }
}

void NetCmd::defer(Request request, LifetimeToken owner, RequestOptions options, ReplyHandler handler) {
  if (joinAsked(*request, owner, options, handler)) return;
  const LifetimeToken gate = options.gate ? options.gate->token() : LifetimeToken();
  const bool result = options.kind == PostKind::Result;
  deferred_.push_back({std::move(request), std::move(owner), gate, std::move(options), std::move(handler)});
  if (result) session_.events.spendsInDoubtChanged.emit();
}

bool NetCmd::joinAsked(const pb::RequestCommand& request, const LifetimeToken& owner,
                       const RequestOptions& options, const ReplyHandler& handler) {
  if (!joinable(options)) return false;
  const std::string asked = askedBy(request);
  const auto same = std::ranges::find_if(deferred_, [&](const Deferred& waiting) {
    return joinable(waiting.options) && askedBy(*waiting.request) == asked;
  });
  if (same == deferred_.end()) return false;
  // Each asker hears the one reply, or its failure, as it asked, while it lives.
  const auto hears = [](LifetimeToken who, ReplyHandler what) {
    return [who, what](const pb::ResponseCommand& reply) {
      if (who.alive() && what.callback && (what.onError || !reply.has_errorcommand())) what.callback(reply);
    };
  };
  const auto fails = [](LifetimeToken who, std::function<void()> what) {
    return [who, what] {
      if (who.alive() && what) what();
    };
  };
  same->handler = onReply([first = hears(same->owner, same->handler),
                           second = hears(owner, handler)](const pb::ResponseCommand& reply) {
    first(reply);
    second(reply);
  });
  same->options.onFailure = [first = fails(same->owner, same->options.onFailure),
                             second = fails(owner, options.onFailure)] {
    first();
    second();
  };
  same->owner = session_.token();
  same->options.show_error |= options.show_error;
  same->options.need_loading |= options.need_loading;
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
  Feedback::Finisher hideLoading = options.need_loading ? session_.context.feedback.asyncProcess() : nullptr;
  print("postRequest:", *request);

  const bool foreignEvents = request->eventcommand().has_userid();
  const bool entering = request->has_logincommand() || request->has_registercommand();
  queue_.push_back({.request = std::move(request),
                    .owner = std::move(owner),
                    .options = std::move(options),
                    .handler = std::move(handler),
                    .hideLoading = std::move(hideLoading),
                    .gate = gate,
                    .foreignEvents = foreignEvents,
                    .entering = entering,
                    .fullRead = fullRead});
  if (!sending_) sendFirst();
  sendLoginLogOnNewDay(session_);
  return true;
}

void NetCmd::sendFirst() {
  sending_ = true;
  Exchange& first = queue_.front();
  const std::string bytes = first.request->SerializePartialAsString();
  first.request.reset();
  // Hidden however the exchange ends, also when the session has ended meanwhile.
  session_.context.transport.addNetCallBack(
      bytes, [this, session = session_.token(), hideLoading = std::exchange(first.hideLoading, nullptr)](
                 const std::optional<std::string>& body) {
        if (session.alive()) finishFirst(body);
        if (hideLoading) hideLoading();
      });
}

void NetCmd::finishFirst(const std::optional<std::string>& body) {
  const Exchange exchange = std::move(queue_.front());
  queue_.pop_front();
  // Open before the callback, which may post the next request.
  if (exchange.gate) release(exchange.gate);
  bool doubt = false;
  runProtected([&] { doubt = parseResponse(body, exchange); });
  if (!session_.token().alive()) return;
  // What a failure leaves in doubt costs no deadline of its own.
  if (doubt) endQueued();
  // The read goes behind the screen, which is the player's again.
  if (std::exchange(readDue_, false)) readPlayer();
  runProtected([&] { updateUsingTeam(session_); });
  sending_ = false;
  if (!queue_.empty()) sendFirst();
}

void NetCmd::endQueued() {
  std::deque<Exchange> reads;
  for (Exchange& waiting : std::exchange(queue_, {})) {
    if (waiting.fullRead) {
      reads.push_back(std::move(waiting));
      continue;
    }
    if (waiting.gate) release(waiting.gate);
    if (waiting.hideLoading) waiting.hideLoading();
    keepPowerReport(*waiting.request);
    // Sent now, each would wait out the deadline that the one before it has just cost.
    if (waiting.options.kind != PostKind::Tap) {
      waiting.options.gate = nullptr;
      defer(std::move(waiting.request), std::move(waiting.owner), std::move(waiting.options),
            std::move(waiting.handler));
      continue;
    }
    log::info("ended unsent: the request before it failed");
    endUnsent(waiting.owner, waiting.options);
  }
  queue_ = std::move(reads);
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
  // The tap that began the read was not carried out. A read that arrives before the player is told so
  // needs no word: the screen shows what it brought, and the next tap goes.
  const bool owed = std::exchange(checkingDue_, std::nullopt).has_value();
  // Behind the screen, only a player who was told to tap again, or is owed a word, hears that it failed.
  if (!arrived && (owed || !toldFailure_)) session_.context.feedback.toast(MY_STRING("network_error"));
  if (!arrived) toldFailure_ = true;
  if (!session_.token().alive()) return;

  const PlayerProfile& profile = session_.myCommon;
  std::vector<Deferred> kept;
  bool resultsWent = false;
  for (Deferred& waiting : std::exchange(deferred_, {})) {
    const bool result = waiting.options.kind == PostKind::Result;
    // Still stale: a result waits for the next read that arrives; the rest end as failures.
    if (!arrived && result) {
      kept.push_back(std::move(waiting));
      continue;
    }
    // Its screen closed meanwhile: nobody asks any more. A result is the session's.
    const bool asked = waiting.owner.alive() || result;
    const bool moot =
        arrived && waiting.owner.alive() && waiting.options.stillApplies && !waiting.options.stillApplies();
    resultsWent |= result;
    if (!arrived || !asked || moot) {
      if (moot) log::info("dropped: the read shows that it no longer applies");
      keepPowerReport(*waiting.request);
      endUnsent(waiting.owner, waiting.options);
      continue;
    }
    // A gate that has ended is open, and none drops a result.
    if (!waiting.gate.alive() || result) waiting.options.gate = nullptr;
    // The login began a new session.
    waiting.request->mutable_head()->set_session(profile._session);
    send(std::move(waiting.request), std::move(waiting.owner), std::move(waiting.options),
         std::move(waiting.handler), false);
  }
  // Posted by what ran above, as a failure's handler: they stay behind the older ones.
  deferred_.insert(deferred_.begin(), std::make_move_iterator(kept.begin()),
                   std::make_move_iterator(kept.end()));
  // None waits for a tap.
  const bool resultWaits = std::ranges::any_of(
      deferred_, [](const Deferred& waiting) { return waiting.options.kind == PostKind::Result; });
  rereadDue_.reset();
  if (stale_ && resultWaits) rereadDue_ = session_.context.clock.now() + kResultReread;
  if (resultsWent) session_.events.spendsInDoubtChanged.emit();
}

std::vector<pb::RequestCommand> NetCmd::resultsWaiting() const {
  std::vector<pb::RequestCommand> results;
  for (const Deferred& waiting : deferred_) {
    if (waiting.options.kind != PostKind::Result) continue;
    // The head holds the login's secrets; sent again, a result gets a new one.
    pb::RequestCommand& result = results.emplace_back(*waiting.request);
    result.clear_head();
    result.clear_submitzhanlicommand();
  }
  return results;
}

void NetCmd::sendNoted(std::vector<pb::RequestCommand> results,
                       const std::function<bool(const pb::RequestCommand&)>& shownElsewhere) {
  for (pb::RequestCommand& noted : results) {
    Request request = reset();
    noted.clear_head();
    request->MergeFrom(noted);
    // No screen's handler outlives the run: what it gave shows over whatever screen is up, as a settled
    // spend does.
    const bool shown = shownElsewhere(noted);
    // What the server refuses no longer applies, and the player never asked again: nothing to say.
    postRequest(std::move(request), session_, {.show_error = false, .kind = PostKind::Result},
                onSuccess([this, shown](const pb::ResponseCommand& reply) {
                  const RewardList gave = MultiReward(reply);
                  if (!shown && !gave.loot.empty()) session_.events.spendGave.emit(gave, "");
                }));
  }
}

bool NetCmd::parseResponse(const std::optional<std::string>& body, const Exchange& exchange) {
  pb::ResponseCommand reply;
  // Every reply of the server begins with its header: a body without one, an empty one included, is not a
  // whole reply, and the server may have applied the request all the same.
  const bool failed = !body || !reply.ParsePartialFromString(*body) || !reply.has_head();
  // The server may have applied the request and its reply is lost: until the player is read again,
  // the models may show what is no longer so. What the failure's own handler posts sees it.
  const bool doubt = failed && !exchange.fullRead && !exchange.entering && session_.myCommon._id > 0;
  if (doubt) {
    stale_ = true;
    if (!reading_) readDue_ = true;
    // Kept by the session, so that what went through tells wherever the player is by then.
    if (exchange.options.spend.settle) {
      spendsInDoubt_.push_back(exchange.options.spend);
      session_.events.spendsInDoubtChanged.emit();
    }
  }
  if (!failed) {
    deliver(reply, exchange);
  } else {
    // A read goes on behind the screen: the failure that began it has said so already.
    if (!exchange.fullRead) {
      // A result goes again, or the read shows it counted: nobody is asked to try it again.
      const bool result = doubt && exchange.options.kind == PostKind::Result;
      session_.context.feedback.toast(MY_STRING(result ? "network_checking" : "network_error"));
      toldFailure_ = !result;
    }
    if (exchange.options.onFailure && exchange.owner.alive()) exchange.options.onFailure();
  }

  // A refused read has read nothing: what the models show may still be old.
  if (exchange.fullRead) endRead(!failed && !reply.has_errorcommand());
  return doubt;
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
    if (readWhole) {
      session_.events.playerRead.emit();
      settleSpends(reply);
    }
    if (foreign) reply.set_allocated_eventcommand(foreign.release());
    const ReplyHandler& handler = exchange.handler;
    const bool wanted = handler.onError || !reply.has_errorcommand();
    if (handler.callback && wanted && exchange.owner.alive()) handler.callback(reply);
  });

  // Last, because logging out closes the screen that waits for this very reply.
  if (repeatLogin && !feedback.forceLogout(error.message())) feedback.toast(error.message());
}

std::vector<SpendNote> NetCmd::notesInDoubt() const {
  std::vector<SpendNote> notes;
  for (const Spend& spend : spendsInDoubt_) {
    if (spend.note) notes.push_back(*spend.note);
  }
  return notes;
}

void NetCmd::settleNoted(std::vector<Spend> spends) {
  spendsInDoubt_ = std::move(spends);
  // The login has read the player; what it does not tell is asked for now.
  settleSpends(pb::ResponseCommand());
}

void NetCmd::settleSpends(const pb::ResponseCommand& read) {
  if (spendsInDoubt_.empty()) return;
  const std::vector<Spend> settling = std::exchange(spendsInDoubt_, {});
  session_.events.spendsInDoubtChanged.emit();
  for (const Spend& spend : settling) {
    if (!spend.ask) {
      runProtected([&] { tell(spend, read); });
      continue;
    }
    // Goes after the read, as the questions of the screens that heard of it. Lost too, the next read asks.
    Request request = reset();
    spend.ask(*request);
    postRequest(std::move(request), session_,
                {.show_error = false,
                 .onFailure =
                     [this, spend] {
                       spendsInDoubt_.push_back(spend);
                       session_.events.spendsInDoubtChanged.emit();
                     },
                 .kind = PostKind::Question},
                onSuccess([this, spend](const pb::ResponseCommand& reply) { tell(spend, reply); }));
  }
}

void NetCmd::tell(const Spend& spend, const pb::ResponseCommand& reply) {
  const std::optional<RewardList> gave = spend.settle(session_, reply);
  if (gave && !gave->loot.empty()) session_.events.spendGave.emit(*gave, spend.chest);
}

void NetCmd::print(const char* tag, const google::protobuf::Message& message) const {
  if (session_.context.config.DEBUG > 1) print_pb(tag, message);
}

}  // namespace dw
