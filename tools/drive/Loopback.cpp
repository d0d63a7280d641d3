#include "tools/drive/Loopback.h"

#include <utility>

#include "sandbox/Server.h"

namespace dw {

void Loopback::send(HttpRequest request, Callback callback) {
  waiting_.emplace_back(std::move(request), std::move(callback));
}

void Loopback::poll() {
  if (stalled) return;
  for (const auto& [request, callback] : std::exchange(waiting_, {})) {
    if (const auto answer = intercept ? intercept(request) : std::nullopt) {
      callback(*answer);
    } else if (!request.url.starts_with(kUrl)) {
      callback({.error = "no such host"});
    } else {
      sandbox::Reply reply = server_.handle({request.url.substr(kUrl.size()), request.headers, request.body});
      callback({.status = reply.status, .body = std::move(reply.body)});
    }
  }
}

}  // namespace dw
