#include "sandbox/HttpFront.h"

#include <fmt/format.h>
#include <httplib.h>

#include <mutex>
#include <thread>

#include "sandbox/Server.h"

namespace dw::sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxBodyBytes = 8 << 20;

// The library's default also shares the port, which would let a second sandbox take half the requests.
void reuseAddressOnly(socket_t socket) {
  const int yes = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

struct HttpFront::Listener {
  httplib::Server http;
  std::mutex turn;
  int port = 0;
  std::thread thread;
};

HttpFront::HttpFront(Server& server, int port) : listener_(std::make_unique<Listener>()) {
  auto& http = listener_->http;
  const auto answer = [&server, &turn = listener_->turn](const httplib::Request& in, std::string body,
                                                         httplib::Response& out) {
    const std::lock_guard lock(turn);
    const Reply reply = server.handle({in.path, {in.headers.begin(), in.headers.end()}, std::move(body)});
    out.status = reply.status;
    out.set_content(reply.body, in.path == kGamePath ? "application/x-protobuf" : "application/json");
  };
  http.Get(".*", [answer](const httplib::Request& in, httplib::Response& out) { answer(in, "", out); });
  // Read by hand: the library would refuse a long body that is labelled as a form.
  http.Post(".*",
            [answer](const httplib::Request& in, httplib::Response& out, const httplib::ContentReader& read) {
              std::string body;
              const bool whole = !in.is_multipart_form_data() && read([&](const char* bytes, size_t size) {
                body.append(bytes, size);
                return body.size() <= kMaxBodyBytes;
              });
              if (whole) {
                answer(in, std::move(body), out);
              } else {
                out.status = 400;
              }
            });
  http.set_socket_options(reuseAddressOnly);
  http.set_tcp_nodelay(true);
  // An idle connection would hold up a stop, and a new one costs nothing on loopback.
  http.set_keep_alive_max_count(1);

  listener_->port = port == 0                            ? http.bind_to_any_port(kLoopback)
                    : http.bind_to_port(kLoopback, port) ? port
                                                         : -1;
  if (listener_->port < 0) throw std::runtime_error(fmt::format("port {} is in use", port));
  listener_->thread = std::thread([&http] { http.listen_after_bind(); });
  // A stop that comes before the start is lost.
  while (!http.is_running()) std::this_thread::yield();
}

HttpFront::~HttpFront() {
  listener_->http.stop();
  listener_->thread.join();
}

int HttpFront::port() const {
  return listener_->port;
}

}  // namespace dw::sandbox
