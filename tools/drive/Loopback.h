#pragma once

#include <deque>
#include <functional>

#include "core/Services.h"

namespace dw {

namespace sandbox {
class Server;
}

/// Carries the client's HTTP to a sandbox in the same process: what is sent in one frame is answered in the
/// next.
class Loopback final : public HttpClient {
 public:
  static constexpr std::string_view kUrl = "http://sandbox";

  explicit Loopback(sandbox::Server& server) : server_(server) {}

  void send(HttpRequest request, Callback callback) override;
  void poll() override;
  bool idle() const { return waiting_.empty(); }
  /// What the sandbox answers, at once; what `poll` gives a request that `intercept` leaves alone.
  HttpResponse forward(const HttpRequest& request);

  /// While it is on, requests wait.
  bool stalled = false;
  /// Sees every request as it goes out of the wait, before `intercept`.
  std::function<void(const HttpRequest&)> watch;
  /// Sees every request first. One that it answers does not reach the sandbox.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;

 private:
  sandbox::Server& server_;
  std::deque<std::pair<HttpRequest, Callback>> waiting_;
};

}  // namespace dw
