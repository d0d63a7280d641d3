/*
 * Queues each request the client sends and settles it in a later `poll`, where it passes the
 * trouble switches, then a possible refusal, then `intercept`, and at last the sandbox server. A
 * reply goes straight to its callback or waits in `late_` until the clock reaches its due time.
 * The driver must therefore keep calling `poll` and advancing the clock, or no exchange ends.
 */
#include "tools/drive/Loopback.h"

#include <utility>

#include "core/Strings.h"
#include "protocol/Pb.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "sandbox/Server.h"

namespace dw {

void Loopback::send(HttpRequest request, Callback callback) {
  waiting_.emplace_back(std::move(request), std::move(callback));
}

void Loopback::poll() {
  // The list is swapped out before the walk, so that entries not yet due can go back into `late_`
  // during the loop.
  for (auto& late : std::exchange(late_, {})) {
    if (clock_.now() < late.due) {
      late_.push_back(std::move(late));
    } else {
      late.callback(late.response ? *late.response : HttpResponse{.error = "timed out"});
    }
  }
  // Late replies that are due have still been delivered above; the stall holds back new requests
  // alone.
  if (stalled) return;
  // A request sent from a callback in this loop lands in the fresh queue and waits for the next
  // poll.
  for (const auto& [request, callback] : std::exchange(waiting_, {})) {
    if (watch) watch(request);
    if (hung) {
      late_.push_back({clock_.now() + kDeadline, callback});
      continue;
    }
    const bool spoilt = spoils_ && spoils_(request);
    HttpResponse response = answer(request);
    // A spoilt reply bypasses this delay. A delay equal to the deadline already counts as timed
    // out, and the reply is then discarded although the request was applied.
    if (!spoilt && slow > 0) {
      const bool inTime = slow < kDeadline;
      late_.push_back({clock_.now() + (inTime ? slow : kDeadline), callback,
                       inTime ? std::optional(std::move(response)) : std::nullopt});
      continue;
    }
    if (!spoilt) {
      callback(response);
      continue;
    }
    // Disarmed before the callback runs, so that one `spoil` ruins one reply and the callback may
    // arm another.
    spoils_ = nullptr;
    switch (fault_) {
      case Fault::Drop: callback({.error = "connection reset"}); break;
      case Fault::Cut:
        response.body.resize(response.body.size() / 2);
        callback(response);
        break;
      case Fault::Empty: callback({.status = 200}); break;
      case Fault::Late: late_.push_back({clock_.now() + kDeadline, callback}); break;
      case Fault::Kill:
        down = true;
        callback({.error = "connection reset"});
        break;
    }
  }
}

void Loopback::spoil(Fault fault, std::function<bool(const HttpRequest&)> picks) {
  fault_ = fault;
  spoils_ = std::move(picks);
}

void Loopback::refuse(std::function<bool(const HttpRequest&)> picks, std::string message) {
  refuses_ = std::move(picks);
  refusal_ = std::move(message);
}

// An unknown command name or a body that does not parse picks nothing.
std::function<bool(const HttpRequest&)> Loopback::carrying(std::string command) {
  return [command = std::move(command)](const HttpRequest& http) {
    pb::RequestCommand request;
    const auto* field = request.GetDescriptor()->FindFieldByName(command);
    return field && request.ParseFromString(http.body) && request.GetReflection()->HasField(request, field);
  };
}

HttpResponse Loopback::answer(const HttpRequest& request) {
  // Checked first, so that a pending refusal stays armed while the sandbox is down.
  if (down) return {.error = "connection refused"};
  if (refuses_ && refuses_(request)) {
    refuses_ = nullptr;
    pb::ResponseCommand refusal;
    refusal.mutable_head();
    refusal.mutable_errorcommand()->set_code(1001);
    refusal.mutable_errorcommand()->set_message(refusal_);
    return {.status = 200, .body = refusal.SerializeAsString()};
  }
  const auto answer = intercept ? intercept(request) : std::nullopt;
  return answer ? *answer : forward(request);
}

HttpResponse Loopback::forward(const HttpRequest& request) {
  if (!request.url.starts_with(kUrl)) return {.error = "no such host"};
  auto headers = request.headers;
  if (languageTag) headers.insert_or_assign(std::string(kLanguageHeader), *languageTag);
  sandbox::Reply reply = server_.handle({request.url.substr(kUrl.size()), std::move(headers), request.body});
  return {.status = reply.status, .body = std::move(reply.body)};
}

}  // namespace dw
