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
    if (watch) watch(request);
    const auto answer = intercept ? intercept(request) : std::nullopt;
    callback(answer ? *answer : forward(request));
  }
}

HttpResponse Loopback::forward(const HttpRequest& request) {
  if (!request.url.starts_with(kUrl)) return {.error = "no such host"};
  sandbox::Reply reply = server_.handle({request.url.substr(kUrl.size()), request.headers, request.body});
  return {.status = reply.status, .body = std::move(reply.body)};
}

}  // namespace dw
