/*
 * Plays a session against a sandbox in the same process by pumping the wire by hand. `send` posts
 * a request and then flushes, so its exchange is over when it returns. The `Feedback` overrides
 * throw where a player would be told something, so a refusal surfaces in the caller.
 */
#include "tools/drive/BareClient.h"

#include "protocol/envelope.proto.h"
#include "tools/drive/DriveError.h"

namespace dw {

BareClient::BareClient(const GameData& data, uint64_t seed)
    : server_(data, clock_, {.seed = seed}),
      session_({data, config_, device_, clock_, files_, transport_, telemetry_, *this}) {
  transport_.setServerURL(std::string(Loopback::kUrl).append(sandbox::kGamePath));
  session_.netcmd.setAccount("bare-guest");
}

void BareClient::send(const Fill& fill, ReplyCallback answered) {
  Request request = session_.netcmd.reset();
  fill(*request);
  session_.netcmd.postRequest(std::move(request), session_, {}, onReply(std::move(answered)));
  flush();
}

// Polls until nothing is left, including what a reply's handler posts in turn.
void BareClient::flush() {
  while (!wire_.idle()) wire_.poll();
}

void BareClient::toast(const std::string& text) {
  throw DriveError("the player was told: " + text);
}

Feedback::Finisher BareClient::asyncProcess() {
  return [] {};
}

void BareClient::showVersionGate() {
  throw DriveError("the sandbox wants a newer client");
}

bool BareClient::forceLogout(const std::string& message) {
  throw DriveError("logged out: " + message);
}

}  // namespace dw
