#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Services.h"
#include "platform/services/CurlHttpClient.h"

namespace dw {

namespace sandbox {
class Server;
}

/// Carries the client's HTTP to a sandbox in the same process: what is sent in one frame is answered in the
/// next.
class Loopback final : public HttpClient {
 public:
  static constexpr std::string_view kUrl = "http://sandbox";
  /// How long the client waits for a whole reply: as long as the game's own transport does.
  static constexpr double kDeadline = std::chrono::duration<double>(CurlHttpClient::Limits{}.timeout).count();

  /// What becomes of a reply after the sandbox has applied its request.
  enum class Fault {
    Drop,
    /// Half of it comes.
    Cut,
    /// It comes whole, and empty.
    Empty,
    /// It comes after the client's deadline, which ends the exchange first.
    Late,
    /// The sandbox stops before it answers, and stays `down`.
    Kill,
  };

  Loopback(sandbox::Server& server, const Clock& clock) : server_(server), clock_(clock) {}

  void send(HttpRequest request, Callback callback) override;
  void poll() override;
  bool idle() const { return waiting_.empty() && late_.empty(); }
  /// What the sandbox answers, at once; what `poll` gives a request that `intercept` leaves alone.
  HttpResponse forward(const HttpRequest& request);

  /// The first request from now on that `picks` chooses is applied and its reply spoilt.
  void spoil(Fault fault, std::function<bool(const HttpRequest&)> picks);
  /// The first request from now on that `picks` chooses does not reach the sandbox: it is refused.
  void refuse(std::function<bool(const HttpRequest&)> picks, std::string message = "no");
  /// Chooses the game requests that carry the command, named as in the request: "lockHeroCommand".
  static std::function<bool(const HttpRequest&)> carrying(std::string command);

  /// While it is on, requests wait.
  bool stalled = false;
  /// While it is on, the sandbox is not there: requests fail without reaching it.
  bool down = false;
  /// While it is on, the sandbox takes requests and never answers: each fails at the client's deadline.
  bool hung = false;
  /// While above 0, the sandbox applies each request at once and answers so many seconds later; past the
  /// client's deadline, the exchange fails first.
  double slow = 0;
  /// Sees every request as it goes out of the wait, before `intercept`.
  std::function<void(const HttpRequest&)> watch;
  /// Given one, the sandbox reads this language tag in every request, whatever the client asked.
  std::optional<std::string> languageTag;
  /// Sees every request first. One that it answers does not reach the sandbox.
  std::function<std::optional<HttpResponse>(const HttpRequest&)> intercept;

 private:
  struct Late {
    double due;
    Callback callback;
    /// Without one, the client's deadline has ended the exchange.
    std::optional<HttpResponse> response{};
  };

  HttpResponse answer(const HttpRequest& request);

  sandbox::Server& server_;
  const Clock& clock_;
  std::deque<std::pair<HttpRequest, Callback>> waiting_;
  std::vector<Late> late_;
  Fault fault_ = Fault::Drop;
  std::function<bool(const HttpRequest&)> spoils_;
  std::function<bool(const HttpRequest&)> refuses_;
  std::string refusal_;
};

}  // namespace dw
