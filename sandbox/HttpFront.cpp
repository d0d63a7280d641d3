#include "sandbox/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "sandbox/HttpHead.h"
#include "sandbox/HttpLanes.h"
#include "sandbox/HttpPlaces.h"
#include "sandbox/Server.h"

namespace dw::sandbox {
namespace {

using http::Clock;
using http::Connection;
using namespace std::chrono_literals;

// Connections that arrive together are taken together, but not so many that those open wait long.
constexpr int kAcceptsPerTurn = 64;
// The kernel's own buffer for an answer. Left to grow, it would take megabytes for each slow reader, and an
// answer that it holds would look sent while the client has read little of it.
constexpr int kSendBuffer = 256 << 10;
// Of one connection, before the others have their turn: a body of megabytes that comes as fast as it is read
// would otherwise keep every other client waiting for it.
constexpr size_t kBytesPerTurn = 256 << 10;

void closeSocket(int fd) {
  if (fd >= 0) ::close(fd);
}

/// As many places as the process may open sockets for, with as many again for those refused at the door
/// while their refusal goes out. A desktop's soft limit is often 1024, well below what it allows: it is
/// raised as far as the places need.
HttpLimits withinDescriptors(HttpLimits limits) {
  rlimit descriptors{};
  if (getrlimit(RLIMIT_NOFILE, &descriptors) != 0 || descriptors.rlim_cur == RLIM_INFINITY) return limits;
  const rlim_t wanted = limits.connections * 2 + 64;
  if (descriptors.rlim_cur < wanted) {
    rlimit raised = descriptors;
    raised.rlim_cur = descriptors.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, descriptors.rlim_max);
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) descriptors = raised;
  }
  limits.connections = std::min<size_t>(limits.connections, descriptors.rlim_cur / 2);
  return limits;
}

}  // namespace

struct HttpFront::Listener {
  explicit Listener(Server& server, HttpLimits limits, HttpWatch watch)
      : limits(withinDescriptors(limits)),
        places(this->limits),
        lanes(server, std::move(watch), limits.hashPatience, [this] { wakeReader(); }) {}

  const HttpLimits limits;
  int socket = -1;
  int wake = -1;
  // Kept for a connection that comes when no descriptor is free: see `accept`.
  int spare = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::thread reader;
  // The reader's own.
  http::Places places;
  std::vector<Connection*> shed;
  /// A request that no worker has started, taken back to make way.
  const http::Places::Withdraw withdraw = [this](const Connection& waiting) {
    return lanes.withdraw(waiting.id);
  };
  // Last, so that its workers end before what they call.
  http::Lanes lanes;

  void read();
  void accept();
  /// Takes in what has arrived; false once the connection is done with.
  bool receive(Connection& connection);
  /// Sends what the socket takes; false once the connection is done with.
  bool write(Connection& connection);
  /// Reads away what the client sends after its answer; false once the connection is done with.
  bool drain(Connection& connection);
  void collectAnswers();
  /// Starts sending a refusal; no more is read.
  void refuse(Connection& connection, int status);
  void answer(Connection& connection, std::string answer);
  /// Ends what made way for another: a request not yet in is refused, an answer is cut.
  void endShed();
  void drop(Connection& connection);
  void wakeReader() const;
};

void HttpFront::Listener::wakeReader() const {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t woken = ::write(wake, &one, sizeof one);
}

void HttpFront::Listener::answer(Connection& connection, std::string text) {
  connection.answer = std::move(text);
  connection.sent = 0;
  connection.stage = Connection::Stage::Writing;
  connection.writing = Clock::now();
  connection.deadline = connection.writing + limits.write;
}

void HttpFront::Listener::refuse(Connection& connection, int status) {
  answer(connection, http::responseOf(status, "", ""));
}

void HttpFront::Listener::endShed() {
  for (Connection* connection : std::exchange(shed, {})) {
    // A request that no worker started is refused as one that never came whole: nothing of it was done.
    const bool unanswered = connection->stage == Connection::Stage::Head ||
                            connection->stage == Connection::Stage::Body ||
                            connection->stage == Connection::Stage::Waiting;
    if (unanswered && places.mayRefuse()) {
      refuse(*connection, 503);
    } else {
      closeSocket(std::exchange(connection->fd, -1));
    }
  }
}

void HttpFront::Listener::drop(Connection& connection) {
  places.release(connection);
  closeSocket(std::exchange(connection.fd, -1));
}

bool HttpFront::Listener::receive(Connection& connection) {
  char chunk[16 << 10];
  for (size_t taken = 0; taken < kBytesPerTurn; taken += sizeof chunk) {
    const ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, 0);
    if (got == 0) return false;
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    connection.bytes.append(chunk, static_cast<size_t>(got));
    connection.progressed = Clock::now();
    if (connection.stage == Connection::Stage::Head) {
      const size_t headEnd = connection.bytes.find("\r\n\r\n");
      if (headEnd == std::string::npos) {
        if (connection.bytes.size() > http::kMaxHeadBytes) return refuse(connection, 400), true;
        continue;
      }
      if (headEnd > http::kMaxHeadBytes) return refuse(connection, 400), true;
      const http::Head head =
          http::readHead(std::string_view(connection.bytes).substr(0, headEnd), connection.request);
      if (head.status) return refuse(connection, head.status), true;
      // The body's room is taken before it comes, so that what is waiting never outgrows the bound.
      const bool room = places.reserve(connection, head.bodyLength, shed);
      endShed();
      if (!room) return refuse(connection, 503), true;
      connection.stage = Connection::Stage::Body;
      connection.bodyStart = headEnd + 4;
      connection.bodyLength = head.bodyLength;
      connection.bytes.reserve(connection.bodyStart + head.bodyLength);
      connection.deadline = Clock::now() + limits.body;
      if (head.expectsContinue) {
        constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
        // Small enough for any socket: it is sent now or the client does without.
        ::send(connection.fd, kContinue.data(), kContinue.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      }
    }
    const size_t bodyBytes = connection.bytes.size() - connection.bodyStart;
    if (bodyBytes > connection.bodyLength) return refuse(connection, 400), true;
    if (bodyBytes == connection.bodyLength) {
      // Past the bound of unread answers, with every reader in time, no request is started whose answer, as
      // large as its address's last, would have nowhere to wait.
      const bool room = places.makeRoom(connection.peer, Clock::now(), shed);
      endShed();
      if (!room) {
        places.unreserve(connection);
        return refuse(connection, 503), true;
      }
      connection.bytes.erase(0, connection.bodyStart);
      connection.request.body = std::move(connection.bytes);
      connection.request.address = connection.address;
      connection.stage = Connection::Stage::Waiting;
      // A hash that waits past its client's patience is taken back at once, whoever it waits behind.
      connection.deadline = Server::hashesPassword(connection.request) ? Clock::now() + limits.hashPatience
                                                                       : Clock::time_point::max();
      lanes.queue({.id = connection.id, .peer = connection.peer, .request = std::move(connection.request)});
      return true;
    }
  }
  return true;
}

bool HttpFront::Listener::write(Connection& connection) {
  while (connection.sent < connection.answer.size()) {
    const ssize_t sent = ::send(connection.fd, connection.answer.data() + connection.sent,
                                connection.answer.size() - connection.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    connection.tried = true;
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    places.wrote(connection, static_cast<size_t>(sent), Clock::now());
  }
  places.sent(connection);
  // What the client has sent meanwhile is read away: closing over unread bytes would reset the connection and
  // could cost it the answer.
  ::shutdown(connection.fd, SHUT_WR);
  connection.stage = Connection::Stage::Draining;
  return drain(connection);
}

bool HttpFront::Listener::drain(Connection& connection) {
  // As much a turn as any other reading, and no more than a body: a refused body of megabytes that comes as
  // fast as it is read would otherwise keep the reader from everybody else.
  char unread[16 << 10];
  for (size_t taken = 0; taken < kBytesPerTurn; taken += sizeof unread) {
    const ssize_t got = ::recv(connection.fd, unread, sizeof unread, MSG_DONTWAIT);
    if (got <= 0) return false;
    connection.drained += static_cast<size_t>(got);
    if (connection.drained > http::kMaxBodyBytes) return false;
  }
  return true;
}

void HttpFront::Listener::collectAnswers() {
  for (http::Done& one : lanes.collect()) {
    Connection* connection = places.find(one.id);
    if (!connection || connection->stage != Connection::Stage::Waiting) continue;
    // The body is gone with the request: its room is free again.
    places.unreserve(*connection);
    answer(*connection, std::move(one.answer));
    const bool kept = places.hold(*connection, Clock::now(), shed, withdraw);
    endShed();
    // Past the bound, an answer that does not fit its address's share: the client asks again later.
    if (!kept) refuse(*connection, 503);
  }
}

void HttpFront::Listener::accept() {
  if (spare < 0) spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  for (int taken = 0; taken < kAcceptsPerTurn; ++taken) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int fd =
        ::accept4(socket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      // With no descriptor free, the connection would stay in the backlog and the listener readable, and the
      // reader would spin: the spare descriptor makes room to take it and refuse it.
      if ((errno != EMFILE && errno != ENFILE) || spare < 0) return;
      closeSocket(std::exchange(spare, -1));
      const int refused = ::accept4(socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (refused >= 0) {
        const std::string refusal = http::responseOf(503, "", "");
        [[maybe_unused]] const ssize_t sent =
            ::send(refused, refusal.data(), refusal.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        closeSocket(refused);
      }
      spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
      if (refused < 0) return;
      continue;
    }
    setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &kSendBuffer, sizeof kSendBuffer);
    char address[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
    const auto now = Clock::now();
    Connection& connection = places.add(fd, peer.sin_addr.s_addr, address, now);
    const bool admitted = places.admit(connection, now, shed, withdraw);
    endShed();
    if (admitted) continue;
    if (places.mayRefuse()) {
      refuse(connection, 503);
    } else {
      closeSocket(std::exchange(connection.fd, -1));
    }
  }
}

void HttpFront::Listener::read() {
  std::vector<pollfd> watched;
  std::vector<Connection*> watchedConnections;
  while (!stopping) {
    watched.assign({{.fd = wake, .events = POLLIN}, {.fd = socket, .events = POLLIN}});
    watchedConnections.clear();
    auto soonest = Clock::now() + 1s;
    for (Connection& connection : places.all()) {
      soonest = std::min(soonest, connection.deadline);
      if (connection.stage == Connection::Stage::Waiting) continue;
      const short events = connection.stage == Connection::Stage::Writing ? POLLOUT : POLLIN;
      watched.push_back({.fd = connection.fd, .events = events});
      watchedConnections.push_back(&connection);
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Clock::now());
    ::poll(watched.data(), watched.size(), static_cast<int>(std::max<int64_t>(0, wait.count())));
    if (stopping) break;
    if (watched[0].revents & POLLIN) {
      uint64_t count = 0;
      [[maybe_unused]] const ssize_t read = ::read(wake, &count, sizeof count);
    }

    for (size_t i = 0; i < watchedConnections.size(); ++i) {
      Connection& connection = *watchedConnections[i];
      connection.watched = true;
      // One that made way for another meanwhile is closed, or has its refusal to send.
      if (watched[i + 2].revents == 0 || connection.fd < 0) continue;
      const bool done = connection.stage == Connection::Stage::Writing    ? !write(connection)
                        : connection.stage == Connection::Stage::Draining ? !drain(connection)
                                                                          : !receive(connection);
      if (done) drop(connection);
    }
    const auto now = Clock::now();
    for (Connection& connection : places.all()) {
      if (now < connection.deadline || connection.fd < 0) continue;
      if (connection.stage == Connection::Stage::Draining) {
        drop(connection);
      } else if (connection.stage == Connection::Stage::Writing) {
        drop(connection);
        lanes.report(HttpStep::CutOff, connection.address);
      } else if (connection.stage == Connection::Stage::Waiting) {
        // Once a worker has it, its answer comes as soon as it can.
        connection.deadline = Clock::time_point::max();
        if (lanes.withdraw(connection.id)) {
          places.unreserve(connection);
          refuse(connection, 503);
        }
      } else {
        refuse(connection, 408);
      }
    }
    places.removeClosed();

    collectAnswers();
    if (watched[1].revents & POLLIN) accept();
  }
}

HttpFront::HttpFront(Server& server, int port, HttpLimits limits, HttpWatch watch)
    : listener_(std::make_unique<Listener>(server, limits, std::move(watch))) {
  Listener& listener = *listener_;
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
  listener.spare = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  listener.reader = std::thread([&listener] { listener.read(); });
}

HttpFront::~HttpFront() {
  Listener& listener = *listener_;
  listener.stopping = true;
  listener.wakeReader();
  listener.reader.join();
  listener.lanes.stop();
  // The answers of the requests in hand go out if the socket takes them at once.
  listener.collectAnswers();
  for (Connection& connection : listener.places.all()) {
    if (connection.stage == Connection::Stage::Writing && !connection.answer.empty())
      listener.write(connection);
    closeSocket(connection.fd);
  }
  closeSocket(listener.wake);
  closeSocket(listener.spare);
  closeSocket(listener.socket);
}

int HttpFront::port() const {
  return listener_->port;
}

}  // namespace dw::sandbox
