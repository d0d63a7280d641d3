#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace dw::sandbox {

class Server;

/// A client on loopback sends a whole request in milliseconds; one that dawdles is dropped, so that a few
/// slow connections cannot hold up everybody else.
struct HttpLimits {
  std::chrono::milliseconds head{5'000};
  /// From the end of the head.
  std::chrono::milliseconds body{3'000};
  /// For the whole answer, however slowly the client reads it.
  std::chrono::milliseconds write{5'000};
  /// Open at once, those waiting for or being given their answer included. An idle place costs a socket and
  /// a few hundred bytes; when all are taken, the one that has done least for longest makes way.
  size_t connections = 1024;
  size_t connectionsPerPeer = 8;
  /// Of the bodies that are coming in or wait for an answer; a peer may hold an eighth of it.
  size_t waitingBytes = 64 << 20;
  /// Of the answers that wait to be read, in all and of one peer.
  size_t unreadBytes = 256 << 20;
  size_t unreadBytesPerPeer = 32 << 20;
  /// How long a request that hashes a password may wait for a hashing worker: a client gives up after as
  /// long, so the front then takes it back and refuses it, whoever it waits behind.
  std::chrono::milliseconds hashPatience{15'000};
};

/// The steps of a request that the front has taken in, for tests that check who waits for whom.
enum class HttpStep {
  /// Taken in whole; it waits for a worker.
  Queued,
  /// A worker holds it and waits for the server's turn.
  InLine,
  /// The server works on it without the turn, as when it hashes a password; others are answered meanwhile.
  Unlocked,
  /// The server has answered it, and still holds the turn.
  Answered,
  /// Its answer was not taken in time: the connection is closed.
  CutOff,
};
/// Called on the front's own threads as each step happens. One that blocks holds the front up at that step.
using HttpWatch = std::function<void(HttpStep, const std::string& address)>;

/// Serves a Server over HTTP/1.1 on loopback. One thread takes in requests and sends the answers, each
/// within a few seconds or dropped; four workers answer game requests, and two others the requests that hash
/// a password, so that game requests never wait behind a hash. Each connection carries one request.
class HttpFront {
 public:
  /// Port 0 takes a free one. Throws when the port is taken.
  HttpFront(Server& server, int port, HttpLimits limits = {}, HttpWatch watch = {});
  /// Finishes the requests in hand, and answers them if the client is listening.
  ~HttpFront();

  int port() const;

 private:
  struct Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace dw::sandbox
