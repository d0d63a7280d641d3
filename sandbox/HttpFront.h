#pragma once

#include <memory>

namespace dw::sandbox {

class Server;

/// Serves a Server over HTTP on loopback, from its own threads but one request at a time.
class HttpFront {
 public:
  /// Port 0 takes a free one. Throws when the port is taken.
  HttpFront(Server& server, int port);
  /// Finishes the request in hand.
  ~HttpFront();

  int port() const;

 private:
  struct Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace dw::sandbox
