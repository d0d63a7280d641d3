#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

namespace dw::sandbox {

class Server;

/// A client on loopback sends a whole request in milliseconds; one that dawdles is dropped, so that a few
/// slow connections cannot hold up everybody else.
struct HttpLimits {
  std::chrono::milliseconds head{5'000};
  std::chrono::milliseconds body{20'000};
  std::chrono::milliseconds write{5'000};
  size_t connections = 64;
};

/// Serves a Server over HTTP/1.1 on loopback. One thread takes in requests, each within a few seconds or
/// dropped, and a few workers answer them one at a time, each connection for one request.
class HttpFront {
 public:
  /// Port 0 takes a free one. Throws when the port is taken.
  HttpFront(Server& server, int port, HttpLimits limits = {});
  /// Finishes the request in hand.
  ~HttpFront();

  int port() const;

 private:
  struct Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace dw::sandbox
