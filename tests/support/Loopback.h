#pragma once

// Clients of the sandbox's HTTP front on loopback, each from an address of its own, and a sandbox on disk for
// them to misbehave against.

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/Files.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "sandbox/state/fights.pb.h"

namespace dw::test {

/// A client's socket, closed when it goes: a test that stops early leaves no connection for the front's end
/// to wait on.
class Socket {
 public:
  Socket() = default;
  explicit Socket(int fd) : fd_(fd) {}
  Socket(Socket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Socket& operator=(Socket&& other) noexcept {
    if (this != &other) {
      close();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  ~Socket() { close(); }

  int fd() const { return fd_; }
  void close() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  int fd_ = -1;
};

/// Threads that loop until they are told that it is over, which they are however the test ends.
class Loops {
 public:
  ~Loops() { stop(); }
  void add(std::function<void(const std::atomic<bool>& over)> loop) {
    threads_.emplace_back([this, loop = std::move(loop)] { loop(over_); });
  }
  void stop() {
    over_ = true;
    threads_.clear();
  }
  size_t size() const { return threads_.size(); }

 private:
  std::atomic<bool> over_ = false;
  std::vector<std::jthread> threads_;
};

/// A connection from the loopback address `from`; a small receive buffer makes a slow reader, which takes
/// only a few kilobytes of its answer at a time. A read gives up after `patience`.
inline Socket connectFrom(int port, const std::string& from, int receiveBuffer = 0,
                          std::chrono::seconds patience = std::chrono::seconds(60)) {
  Socket socket(::socket(AF_INET, SOCK_STREAM, 0));
  if (receiveBuffer) setsockopt(socket.fd(), SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  if (::bind(socket.fd(), reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      ::connect(socket.fd(), reinterpret_cast<sockaddr*>(&server), sizeof server) != 0)
    return Socket();
  const timeval wait{.tv_sec = patience.count(), .tv_usec = 0};
  setsockopt(socket.fd(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  return socket;
}

inline void sendAll(const Socket& socket, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(socket.fd(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

/// What the server sends until it closes.
inline std::string readAll(const Socket& socket) {
  std::string text;
  char chunk[16 << 10];
  for (ssize_t got; (got = ::recv(socket.fd(), chunk, sizeof chunk, 0)) > 0;)
    text.append(chunk, static_cast<size_t>(got));
  return text;
}

/// Connects from `from`, sends `request`, and gives what the server sends until it closes.
inline std::string exchange(int port, const std::string& from, std::string_view request) {
  const Socket socket = connectFrom(port, from);
  sendAll(socket, request);
  return readAll(socket);
}

inline std::string headOf(std::string_view path, size_t length) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", path, length);
}

inline std::string post(std::string_view path, std::string_view body) {
  return headOf(path, body.size()) + std::string(body);
}

/// Asks for `request` again and again, and takes its answer 4 KB every 300 ms, as a reader on a poor line
/// would; `started` is called once the first request is sent.
inline void readSlowly(int port, const std::string& from, const std::string& request,
                       const std::atomic<bool>& over, const std::function<void()>& started = {}) {
  for (bool first = true; !over; first = false) {
    const Socket socket = connectFrom(port, from, 4096);
    sendAll(socket, request);
    if (first && started) started();
    char chunk[4096];
    while (!over && ::recv(socket.fd(), chunk, sizeof chunk, MSG_DONTWAIT) != 0)
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
  }
}

/// Keeps `count` connections from `from` open with what `sent` begins, opening another as each is refused or
/// cut; `started` is called once the first `count` are open.
inline void holdOpen(int port, const std::string& from, int count, const std::string& sent,
                     const std::atomic<bool>& over, const std::function<void()>& started = {}) {
  std::vector<Socket> held;
  std::vector<pollfd> watched;
  const auto open = [&] {
    Socket socket = connectFrom(port, from);
    sendAll(socket, sent);
    return socket;
  };
  for (int i = 0; i < count; ++i) held.push_back(open());
  if (started) started();
  while (!over) {
    watched.clear();
    for (const Socket& socket : held) watched.push_back({.fd = socket.fd(), .events = POLLIN});
    ::poll(watched.data(), watched.size(), 50);
    for (size_t i = 0; i < held.size(); ++i) {
      if (watched[i].revents != 0) held[i] = open();
    }
  }
}

/// On disk, so that passwords are hashed at full strength.
struct SandboxOnDisk {
  explicit SandboxOnDisk(const GameData& data)
      : server(data, clock, {.dataDir = folder.path(), .sendCode = [this](const auto&, const auto& sent) {
                               code = sent;
                             }}) {}

  /// With the password "right".
  void signUp(const std::string& name, const std::string& mobile) {
    server.handle({"/account/user/vacode/register", {}, "mobile=" + mobile});
    server.handle({"/account/user/register",
                   {},
                   fmt::format("mobile={}&username={}&password=right&vacode={}", mobile, name, code)});
  }

  /// A request of a new veteran that changes nothing, signed in.
  pb::RequestCommand requestOf(const std::string& guest) {
    server.addPlayer(guest, sandbox::Preset::Veteran);
    pb::RequestCommand login;
    login.mutable_head()->set_account(guest);
    login.mutable_logincommand();
    pb::ResponseCommand reply;
    reply.ParseFromString(
        server.handle({std::string(sandbox::kGamePath), {}, login.SerializeAsString()}).body);
    pb::RequestCommand request;
    request.mutable_head()->set_account(guest);
    request.mutable_head()->set_session(reply.userinfocommand().user().session());
    request.mutable_head()->set_userid(reply.userinfocommand().user().id());
    return request;
  }
  /// The whole HTTP request of `requestOf`.
  std::string gameRequestOf(const std::string& guest) {
    return post(sandbox::kGamePath, requestOf(guest).SerializeAsString());
  }
  /// For the guest's fights, which it is given first: 250 KB each, 4 MB of sixteen.
  std::string bulkyRequestOf(const std::string& guest, int fights = 16) {
    pb::RequestCommand request = requestOf(guest);
    server.edit(guest, [fights](sandbox::Context& context) {
      for (int fight = 0; fight < fights; ++fight)
        context.state<sandbox::state::Fights>().add_records()->set_fightinfo(std::string(250 << 10, 'x'));
    });
    request.mutable_getfightinfocommand();
    return post(sandbox::kGamePath, request.SerializeAsString());
  }

  const TemporaryDir folder;
  ManualClock clock;
  std::string code;
  sandbox::Server server;
};

}  // namespace dw::test
