#include "sandbox/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <list>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "sandbox/Server.h"

namespace dw::sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kMaxHeadBytes = 16 << 10;
constexpr size_t kMaxBodyBytes = 8 << 20;
constexpr int kWorkers = 4;

std::string_view reasonOf(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 503: return "Service Unavailable";
    default: return "Unknown";
  }
}

std::string responseOf(int status, std::string_view path, std::string_view body) {
  const char* type = path == kGamePath ? "application/x-protobuf" : "application/json";
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      reasonOf(status), type, body.size(), body);
}

void closeSocket(int fd) {
  if (fd >= 0) ::close(fd);
}

/// Sends all of it within the time, or gives up.
void sendAll(int fd, std::string_view bytes, std::chrono::milliseconds time) {
  const int flags = fcntl(fd, F_GETFL);
  fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  const timeval limit{.tv_sec = time.count() / 1000, .tv_usec = time.count() % 1000 * 1000};
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

/// One connection while its request comes in.
struct Incoming {
  int fd = -1;
  std::string address;
  Clock::time_point deadline;
  std::string bytes;
  /// Set once the head is in.
  std::optional<size_t> bodyStart;
  size_t bodyLength = 0;
  Request request;
};

/// What the head of a request makes of it: an error status, or the length of the body to wait for.
struct Head {
  int status = 0;
  size_t bodyLength = 0;
  bool expectsContinue = false;
};

Head readHead(std::string_view head, Request& request) {
  const size_t lineEnd = std::min(head.find("\r\n"), head.size());
  const std::string_view line = head.substr(0, lineEnd);
  const size_t methodEnd = line.find(' ');
  const size_t targetEnd = line.find(' ', methodEnd + 1);
  if (methodEnd == std::string_view::npos || targetEnd == std::string_view::npos) return {.status = 400};
  const std::string_view method = line.substr(0, methodEnd);
  if (method != "GET" && method != "POST") return {.status = 501};
  const std::string_view target = line.substr(methodEnd + 1, targetEnd - methodEnd - 1);
  request.path = std::string(target.substr(0, target.find('?')));
  if (!request.path.starts_with('/')) return {.status = 400};

  Head result;
  for (size_t at = lineEnd + 2; at < head.size();) {
    const size_t end = std::min(head.find("\r\n", at), head.size());
    const std::string_view field = head.substr(at, end - at);
    at = end + 2;
    const size_t colon = field.find(':');
    if (colon == std::string_view::npos) return {.status = 400};
    const std::string name(trim(field.substr(0, colon)));
    const std::string_view value = trim(field.substr(colon + 1));
    if (strcasecmp(name.c_str(), "Transfer-Encoding") == 0) return {.status = 501};
    if (strcasecmp(name.c_str(), "Content-Length") == 0) {
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), result.bodyLength);
      if (error != std::errc() || end != value.data() + value.size()) return {.status = 400};
      if (result.bodyLength > kMaxBodyBytes) return {.status = 413};
    }
    if (strcasecmp(name.c_str(), "Expect") == 0)
      result.expectsContinue = strcasecmp(std::string(value).c_str(), "100-continue") == 0;
    request.headers[name] = std::string(value);
  }
  return result;
}

}  // namespace

struct HttpFront::Listener {
  Server* server = nullptr;
  HttpLimits limits;
  int socket = -1;
  int wake = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::thread reader;

  /// Whoever holds it answers a request: the server takes one at a time.
  std::mutex turn;
  std::mutex queueLock;
  std::condition_variable queued;
  std::deque<Incoming> ready;
  std::vector<std::thread> workers;

  void read();
  void work();
  /// Takes in what has arrived; false when the connection is done with, answered or not.
  bool receive(Incoming& connection);
  void finish(Incoming&& connection);
  void refuse(Incoming& connection, int status);
};

void HttpFront::Listener::refuse(Incoming& connection, int status) {
  sendAll(connection.fd, responseOf(status, "", ""), limits.write);
  // What the client has sent meanwhile is read away: closing over unread bytes would reset the connection and
  // could cost it the answer.
  ::shutdown(connection.fd, SHUT_WR);
  char unread[4096];
  while (::recv(connection.fd, unread, sizeof unread, MSG_DONTWAIT) > 0) {
  }
  closeSocket(std::exchange(connection.fd, -1));
}

bool HttpFront::Listener::receive(Incoming& connection) {
  char chunk[16 << 10];
  for (;;) {
    const ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, 0);
    if (got == 0) {
      closeSocket(std::exchange(connection.fd, -1));
      return false;
    }
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    connection.bytes.append(chunk, static_cast<size_t>(got));
    if (!connection.bodyStart) {
      const size_t headEnd = connection.bytes.find("\r\n\r\n");
      if (headEnd == std::string::npos) {
        if (connection.bytes.size() > kMaxHeadBytes) return refuse(connection, 400), false;
        continue;
      }
      if (headEnd > kMaxHeadBytes) return refuse(connection, 400), false;
      const Head head = readHead(std::string_view(connection.bytes).substr(0, headEnd), connection.request);
      if (head.status) return refuse(connection, head.status), false;
      connection.bodyStart = headEnd + 4;
      connection.bodyLength = head.bodyLength;
      connection.deadline = Clock::now() + limits.body;
      if (head.expectsContinue) sendAll(connection.fd, "HTTP/1.1 100 Continue\r\n\r\n", limits.write);
    }
    if (connection.bytes.size() - *connection.bodyStart > connection.bodyLength) {
      return refuse(connection, 400), false;
    }
    if (connection.bytes.size() - *connection.bodyStart == connection.bodyLength) {
      connection.request.body = connection.bytes.substr(*connection.bodyStart);
      connection.request.address = connection.address;
      connection.bytes.clear();
      finish(std::move(connection));
      return false;
    }
  }
}

void HttpFront::Listener::finish(Incoming&& connection) {
  {
    const std::lock_guard lock(queueLock);
    ready.push_back(std::move(connection));
  }
  connection.fd = -1;
  queued.notify_one();
}

void HttpFront::Listener::read() {
  std::list<Incoming> open;
  while (!stopping) {
    std::vector<pollfd> watched{{.fd = wake, .events = POLLIN}, {.fd = socket, .events = POLLIN}};
    auto soonest = Clock::now() + 1s;
    for (const Incoming& connection : open) {
      watched.push_back({.fd = connection.fd, .events = POLLIN});
      soonest = std::min(soonest, connection.deadline);
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
    ::poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(0, wait.count())));
    if (stopping) break;

    auto polled = watched.begin() + 2;
    for (auto connection = open.begin(); connection != open.end(); ++polled) {
      const bool keep = (polled->revents == 0 || receive(*connection)) && Clock::now() < connection->deadline;
      if (!keep && connection->fd >= 0) refuse(*connection, 408);
      connection = keep ? std::next(connection) : open.erase(connection);
    }
    if (watched[1].revents & POLLIN) {
      sockaddr_in peer{};
      socklen_t length = sizeof peer;
      const int fd =
          ::accept4(socket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (fd < 0) continue;
      char address[INET_ADDRSTRLEN] = "";
      inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
      Incoming connection{.fd = fd, .address = address, .deadline = Clock::now() + limits.head};
      if (open.size() >= limits.connections) {
        refuse(connection, 503);
      } else {
        open.push_back(std::move(connection));
      }
    }
  }
  for (Incoming& connection : open) closeSocket(connection.fd);
}

void HttpFront::Listener::work() {
  for (;;) {
    Incoming connection;
    {
      std::unique_lock lock(queueLock);
      queued.wait(lock, [this] { return stopping || !ready.empty(); });
      if (ready.empty()) return;
      connection = std::move(ready.front());
      ready.pop_front();
    }
    Reply reply;
    {
      const std::lock_guard lock(turn);
      reply = server->handle(connection.request);
    }
    sendAll(connection.fd, responseOf(reply.status, connection.request.path, reply.body), limits.write);
    closeSocket(connection.fd);
  }
}

HttpFront::HttpFront(Server& server, int port, HttpLimits limits) : listener_(std::make_unique<Listener>()) {
  Listener& listener = *listener_;
  listener.server = &server;
  listener.limits = limits;
  listener.socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  // Only the address is shared, not the port: a second sandbox would otherwise take half the requests.
  const int yes = 1;
  setsockopt(listener.socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  socklen_t length = sizeof address;
  if (listener.socket < 0 || ::bind(listener.socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener.socket, SOMAXCONN) != 0 ||
      ::getsockname(listener.socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    closeSocket(listener.socket);
    throw std::runtime_error(fmt::format("port {} is in use", port));
  }
  listener.port = ntohs(address.sin_port);
  listener.wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);

  // A password check lets go of the turn while it hashes.
  server.setUnlocked([&turn = listener.turn](const std::function<void()>& work) {
    turn.unlock();
    try {
      work();
    } catch (...) {
      turn.lock();
      throw;
    }
    turn.lock();
  });
  for (int worker = 0; worker < kWorkers; ++worker)
    listener.workers.emplace_back([&listener] { listener.work(); });
  listener.reader = std::thread([&listener] { listener.read(); });
}

HttpFront::~HttpFront() {
  Listener& listener = *listener_;
  listener.stopping = true;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t woken = ::write(listener.wake, &one, sizeof one);
  listener.reader.join();
  {
    const std::lock_guard lock(listener.queueLock);
    for (Incoming& connection : listener.ready) closeSocket(connection.fd);
    listener.ready.clear();
  }
  listener.queued.notify_all();
  for (std::thread& worker : listener.workers) worker.join();
  listener.server->setUnlocked({});
  closeSocket(listener.wake);
  closeSocket(listener.socket);
}

int HttpFront::port() const {
  return listener_->port;
}

}  // namespace dw::sandbox
