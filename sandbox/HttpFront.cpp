#include "sandbox/HttpFront.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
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
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <vector>

#include "sandbox/Server.h"

namespace dw::sandbox {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kMaxHeadBytes = 16 << 10;
constexpr size_t kMaxBodyBytes = 8 << 20;
// The forms of the account service and the pay page are a few fields; only game requests carry records.
constexpr size_t kMaxFormBytes = 16 << 10;
constexpr int kGameWorkers = 4;
// Each hash takes 64 MB for a good part of a second: two at once bound both.
constexpr int kHashWorkers = 2;
// Connections that arrive together are taken together, but not so many that those open wait long.
constexpr int kAcceptsPerTurn = 64;
// Of one connection, before the others have their turn: a body of megabytes that comes as fast as it is read
// would otherwise keep every other client waiting for it.
constexpr size_t kBytesPerTurn = 256 << 10;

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

std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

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
  bool lengthSeen = false;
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
      size_t length = 0;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), length);
      if (error != std::errc() || end != value.data() + value.size()) return {.status = 400};
      // Two that differ leave the body's end to whoever reads it: one that reads the other would see a second
      // request in it.
      if (lengthSeen && length != result.bodyLength) return {.status = 400};
      lengthSeen = true;
      result.bodyLength = length;
      const size_t bound = request.path == kGamePath ? kMaxBodyBytes : kMaxFormBytes;
      if (result.bodyLength > bound) return {.status = 413};
    }
    if (strcasecmp(name.c_str(), "Expect") == 0)
      result.expectsContinue = strcasecmp(std::string(value).c_str(), "100-continue") == 0;
    request.headers[name] = std::string(value);
  }
  return result;
}

/// One connection, from its first byte until it is closed.
struct Connection {
  enum class Stage { Head, Body, Waiting, Writing, Draining };

  uint64_t id = 0;
  int fd = -1;
  std::string address;
  Stage stage = Stage::Head;
  Clock::time_point deadline;
  /// Counted against the limits; a connection refused at its door is not.
  bool admitted = false;
  /// Of the waiting bytes, for the body.
  size_t reserved = 0;
  std::string bytes;
  size_t bodyStart = 0;
  size_t bodyLength = 0;
  Request request;
  /// Once the answer is in hand.
  std::string answer;
  size_t sent = 0;
  /// Of what the client sent after its answer.
  size_t drained = 0;
};

struct Job {
  uint64_t id = 0;
  Request request;
};

struct Done {
  uint64_t id = 0;
  std::string answer;
};

/// Workers and the requests that wait for them.
struct Lane {
  std::mutex lock;
  std::condition_variable queued;
  std::deque<Job> jobs;
  /// The addresses whose requests are in a worker's hands: one at a time from each, so that a client who
  /// sends many at once waits for its own, and the others take their turns between them.
  std::set<std::string> busy;
  std::vector<std::thread> workers;

  /// The first that waits from an address that no worker serves.
  std::deque<Job>::iterator next() {
    return std::ranges::find_if(jobs, [this](const Job& job) { return !busy.contains(job.request.address); });
  }
};

/// Taken in the order asked for. A mutex lets the thread that asks last go first as often as not, so that a
/// client who keeps requests coming could keep another's waiting behind all of them.
class Turn {
 public:
  /// A place in the line.
  uint64_t join() {
    const std::lock_guard guard(lock_);
    return next_++;
  }
  void wait(uint64_t place) {
    std::unique_lock guard(lock_);
    served_.wait(guard, [&] { return serving_ == place; });
  }
  void lock() { wait(join()); }
  void unlock() {
    {
      const std::lock_guard guard(lock_);
      ++serving_;
    }
    served_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable served_;
  uint64_t next_ = 0;
  uint64_t serving_ = 0;
};

struct Peer {
  size_t connections = 0;
  size_t bytes = 0;
};

}  // namespace

struct HttpFront::Listener {
  Server* server = nullptr;
  HttpLimits limits;
  HttpWatch watch;
  int socket = -1;
  int wake = -1;
  int port = 0;
  std::atomic<bool> stopping = false;
  std::thread reader;

  /// Whoever holds it answers a request: the server takes one at a time.
  Turn turn;
  /// The address of the request whose worker holds the turn.
  std::string turnHolder;
  Lane game;
  Lane hashing;
  std::mutex doneLock;
  std::vector<Done> done;

  // The reader's own.
  std::list<Connection> open;
  uint64_t nextId = 1;
  size_t admitted = 0;
  size_t waitingBytes = 0;
  std::map<std::string, Peer> peers;

  void read();
  void work(Lane& lane);
  void accept();
  /// Takes in what has arrived; false once the connection is done with.
  bool receive(Connection& connection);
  /// Sends what the socket takes; false once the connection is done with.
  bool write(Connection& connection);
  /// Reads away what the client sends after its answer; false once the connection is done with.
  bool drain(Connection& connection);
  void queue(Connection& connection);
  void collectAnswers();
  /// Starts sending a refusal; no more is read.
  void refuse(Connection& connection, int status);
  void answer(Connection& connection, std::string answer);
  /// Counts it against the limits no more.
  void release(Connection& connection);
  void drop(Connection& connection);
  /// When the front is full, a newcomer takes the place of what an address that holds more has sent least
  /// of; false when every address holds no more than the newcomer would.
  bool shedConnection(const std::string& newcomer);
  bool shedBytes(const std::string& newcomer, size_t wanted);
  bool shedJob(Lane& lane, const std::string& newcomer);
  /// Whether a request still waits for a worker; `withdraw` takes it out of the queue if it does.
  bool queued(uint64_t id);
  bool withdraw(uint64_t id);
  void wakeReader() const;
  void report(HttpStep step, const std::string& address) const {
    if (watch) watch(step, address);
  }
};

void HttpFront::Listener::wakeReader() const {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t woken = ::write(wake, &one, sizeof one);
}

void HttpFront::Listener::answer(Connection& connection, std::string text) {
  connection.answer = std::move(text);
  connection.sent = 0;
  connection.stage = Connection::Stage::Writing;
  connection.deadline = Clock::now() + limits.write;
}

void HttpFront::Listener::refuse(Connection& connection, int status) {
  answer(connection, responseOf(status, "", ""));
}

void HttpFront::Listener::release(Connection& connection) {
  if (!std::exchange(connection.admitted, false)) return;
  --admitted;
  Peer& peer = peers[connection.address];
  --peer.connections;
  peer.bytes -= connection.reserved;
  if (peer.connections == 0) peers.erase(connection.address);
  waitingBytes -= std::exchange(connection.reserved, 0);
}

void HttpFront::Listener::drop(Connection& connection) {
  release(connection);
  closeSocket(std::exchange(connection.fd, -1));
}

bool HttpFront::Listener::shedConnection(const std::string& newcomer) {
  const auto known = peers.find(newcomer);
  const size_t held = known == peers.end() ? 0 : known->second.connections;
  // The idle and the slow first, whose requests are not yet in or whose answers are, then a request that no
  // worker has taken. One whose answer is being sent is near its end.
  Connection* victim = nullptr;
  const auto rank = [&](const Connection& connection) {
    return std::tuple(peers[connection.address].connections, connection.stage != Connection::Stage::Waiting,
                      -std::ssize(connection.bytes));
  };
  for (Connection& connection : open) {
    if (!connection.admitted || connection.stage == Connection::Stage::Writing ||
        peers[connection.address].connections < held + 2)
      continue;
    if (connection.stage == Connection::Stage::Waiting && !queued(connection.id)) continue;
    if (!victim || rank(connection) > rank(*victim)) victim = &connection;
  }
  // A worker may have taken it meanwhile.
  if (!victim || (victim->stage == Connection::Stage::Waiting && !withdraw(victim->id))) return false;
  release(*victim);
  if (victim->stage == Connection::Stage::Draining) {
    closeSocket(std::exchange(victim->fd, -1));
  } else {
    refuse(*victim, 503);
  }
  return true;
}

bool HttpFront::Listener::shedBytes(const std::string& newcomer, size_t wanted) {
  while (waitingBytes + wanted > limits.waitingBytes) {
    const auto known = peers.find(newcomer);
    const size_t held = (known == peers.end() ? 0 : known->second.bytes) + wanted;
    // Of the bodies still coming, the one that has come least of, from the address that holds most.
    Connection* victim = nullptr;
    const auto rank = [&](const Connection& connection) {
      return std::pair(peers[connection.address].bytes,
                       static_cast<int64_t>(connection.bodyStart) - std::ssize(connection.bytes));
    };
    for (Connection& connection : open) {
      if (connection.stage != Connection::Stage::Body || connection.reserved == 0 ||
          peers[connection.address].bytes <= held)
        continue;
      if (!victim || rank(connection) > rank(*victim)) victim = &connection;
    }
    if (!victim) return false;
    release(*victim);
    refuse(*victim, 503);
  }
  return true;
}

bool HttpFront::Listener::queued(uint64_t id) {
  for (Lane* lane : {&game, &hashing}) {
    const std::lock_guard lock(lane->lock);
    if (std::ranges::find(lane->jobs, id, &Job::id) != lane->jobs.end()) return true;
  }
  return false;
}

bool HttpFront::Listener::withdraw(uint64_t id) {
  for (Lane* lane : {&game, &hashing}) {
    const std::lock_guard lock(lane->lock);
    if (std::erase_if(lane->jobs, [&](const Job& job) { return job.id == id; })) return true;
  }
  return false;
}

bool HttpFront::Listener::shedJob(Lane& lane, const std::string& newcomer) {
  // Under the lane's lock: the newest request of the address with most waiting.
  std::map<std::string, size_t> waiting;
  for (const Job& job : lane.jobs) ++waiting[job.request.address];
  const size_t held = waiting[newcomer];
  const auto most = std::ranges::max_element(waiting, {}, [](const auto& entry) { return entry.second; });
  if (most->second < held + 2) return false;
  const auto newest = std::ranges::find(lane.jobs.rbegin(), lane.jobs.rend(), most->first,
                                        [](const Job& job) { return job.request.address; });
  const auto connection = std::ranges::find(open, newest->id, &Connection::id);
  lane.jobs.erase(std::next(newest).base());
  if (connection == open.end()) return true;
  release(*connection);
  refuse(*connection, 503);
  return true;
}

bool HttpFront::Listener::receive(Connection& connection) {
  char chunk[16 << 10];
  for (size_t taken = 0; taken < kBytesPerTurn; taken += sizeof chunk) {
    const ssize_t got = ::recv(connection.fd, chunk, sizeof chunk, 0);
    if (got == 0) return false;
    if (got < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    connection.bytes.append(chunk, static_cast<size_t>(got));
    if (connection.stage == Connection::Stage::Head) {
      const size_t headEnd = connection.bytes.find("\r\n\r\n");
      if (headEnd == std::string::npos) {
        if (connection.bytes.size() > kMaxHeadBytes) return refuse(connection, 400), true;
        continue;
      }
      if (headEnd > kMaxHeadBytes) return refuse(connection, 400), true;
      const Head head = readHead(std::string_view(connection.bytes).substr(0, headEnd), connection.request);
      if (head.status) return refuse(connection, head.status), true;
      // The body's room is taken before it comes, so that what is waiting never outgrows the bound.
      if (peers[connection.address].bytes + head.bodyLength > limits.waitingBytes / 8 ||
          !shedBytes(connection.address, head.bodyLength)) {
        return refuse(connection, 503), true;
      }
      Peer& peer = peers[connection.address];
      connection.reserved = head.bodyLength;
      waitingBytes += head.bodyLength;
      peer.bytes += head.bodyLength;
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
      connection.bytes.erase(0, connection.bodyStart);
      connection.request.body = std::move(connection.bytes);
      connection.request.address = connection.address;
      queue(connection);
      return true;
    }
  }
  return true;
}

void HttpFront::Listener::queue(Connection& connection) {
  Lane& lane = Server::hashesPassword(connection.request) ? hashing : game;
  {
    const std::lock_guard lock(lane.lock);
    if (&lane == &game || lane.jobs.size() < limits.waitingHashes || shedJob(lane, connection.address)) {
      lane.jobs.push_back({connection.id, std::move(connection.request)});
      connection.stage = Connection::Stage::Waiting;
      connection.deadline = Clock::time_point::max();
      report(HttpStep::Queued, connection.address);
    }
  }
  if (connection.stage == Connection::Stage::Waiting) return lane.queued.notify_one();
  connection.request = {};
  refuse(connection, 503);
}

bool HttpFront::Listener::write(Connection& connection) {
  while (connection.sent < connection.answer.size()) {
    const ssize_t sent = ::send(connection.fd, connection.answer.data() + connection.sent,
                                connection.answer.size() - connection.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
    connection.sent += static_cast<size_t>(sent);
  }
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
    if (connection.drained > kMaxBodyBytes) return false;
  }
  return true;
}

void HttpFront::Listener::collectAnswers() {
  std::vector<Done> answered;
  {
    const std::lock_guard lock(doneLock);
    answered.swap(done);
  }
  for (Done& one : answered) {
    const auto connection = std::ranges::find(open, one.id, &Connection::id);
    if (connection == open.end() || connection->stage != Connection::Stage::Waiting) continue;
    // The body is gone with the request: its room is free again.
    waitingBytes -= connection->reserved;
    peers[connection->address].bytes -= connection->reserved;
    connection->reserved = 0;
    answer(*connection, std::move(one.answer));
  }
}

void HttpFront::Listener::accept() {
  for (int taken = 0; taken < kAcceptsPerTurn; ++taken) {
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    const int fd =
        ::accept4(socket, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    char address[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &peer.sin_addr, address, sizeof address);
    Connection& connection = open.emplace_back();
    connection.id = nextId++;
    connection.fd = fd;
    connection.address = address;
    connection.deadline = Clock::now() + limits.head;
    const auto known = peers.find(connection.address);
    if ((known != peers.end() && known->second.connections >= limits.connectionsPerPeer) ||
        (admitted >= limits.connections && !shedConnection(connection.address))) {
      refuse(connection, 503);
      continue;
    }
    connection.admitted = true;
    ++admitted;
    ++peers[connection.address].connections;
  }
}

void HttpFront::Listener::read() {
  std::vector<pollfd> watched;
  std::vector<Connection*> watchedConnections;
  while (!stopping) {
    watched.assign({{.fd = wake, .events = POLLIN}, {.fd = socket, .events = POLLIN}});
    watchedConnections.clear();
    auto soonest = Clock::now() + 1s;
    for (Connection& connection : open) {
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

    std::vector<Connection*> finished;
    for (size_t i = 0; i < watchedConnections.size(); ++i) {
      Connection& connection = *watchedConnections[i];
      if (watched[i + 2].revents == 0) continue;
      const bool done = connection.stage == Connection::Stage::Writing    ? !write(connection)
                        : connection.stage == Connection::Stage::Draining ? !drain(connection)
                                                                          : !receive(connection);
      if (done) finished.push_back(&connection);
    }
    const auto now = Clock::now();
    for (Connection& connection : open) {
      if (now < connection.deadline || std::ranges::count(finished, &connection)) continue;
      if (connection.stage == Connection::Stage::Draining) {
        finished.push_back(&connection);
      } else if (connection.stage == Connection::Stage::Writing) {
        finished.push_back(&connection);
        report(HttpStep::CutOff, connection.address);
      } else {
        refuse(connection, 408);
      }
    }
    for (Connection* connection : finished) drop(*connection);
    open.remove_if([](const Connection& connection) { return connection.fd < 0; });

    collectAnswers();
    if (watched[1].revents & POLLIN) accept();
  }
}

void HttpFront::Listener::work(Lane& lane) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(lane.lock);
      lane.queued.wait(lock, [&] { return stopping || lane.next() != lane.jobs.end(); });
      if (stopping) return;
      const auto taken = lane.next();
      job = std::move(*taken);
      lane.jobs.erase(taken);
      lane.busy.insert(job.request.address);
    }
    const uint64_t place = turn.join();
    report(HttpStep::InLine, job.request.address);
    turn.wait(place);
    Reply reply;
    {
      const std::lock_guard lock(turn, std::adopt_lock);
      turnHolder = job.request.address;
      reply = server->handle(job.request);
      report(HttpStep::Answered, job.request.address);
    }
    {
      const std::lock_guard lock(lane.lock);
      lane.busy.erase(job.request.address);
    }
    lane.queued.notify_all();
    std::string text = responseOf(reply.status, job.request.path, reply.body);
    job.request = {};
    {
      const std::lock_guard lock(doneLock);
      done.push_back({job.id, std::move(text)});
    }
    wakeReader();
  }
}

HttpFront::HttpFront(Server& server, int port, HttpLimits limits, HttpWatch watch)
    : listener_(std::make_unique<Listener>()) {
  Listener& listener = *listener_;
  listener.server = &server;
  listener.limits = limits;
  listener.watch = std::move(watch);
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
  server.setUnlocked([&listener, &turn = listener.turn](const std::function<void()>& work) {
    const std::string holder = listener.turnHolder;
    turn.unlock();
    try {
      listener.report(HttpStep::Unlocked, holder);
      work();
    } catch (...) {
      turn.lock();
      listener.turnHolder = holder;
      throw;
    }
    turn.lock();
    listener.turnHolder = holder;
  });
  for (int worker = 0; worker < kGameWorkers; ++worker)
    listener.game.workers.emplace_back([&listener] { listener.work(listener.game); });
  for (int worker = 0; worker < kHashWorkers; ++worker)
    listener.hashing.workers.emplace_back([&listener] { listener.work(listener.hashing); });
  listener.reader = std::thread([&listener] { listener.read(); });
}

HttpFront::~HttpFront() {
  Listener& listener = *listener_;
  listener.stopping = true;
  listener.wakeReader();
  listener.reader.join();
  for (Lane* lane : {&listener.game, &listener.hashing}) {
    {
      const std::lock_guard lock(lane->lock);
      lane->jobs.clear();
    }
    lane->queued.notify_all();
  }
  for (Lane* lane : {&listener.game, &listener.hashing}) {
    for (std::thread& worker : lane->workers) worker.join();
  }
  // The answers of the requests in hand go out if the socket takes them at once.
  listener.collectAnswers();
  for (Connection& connection : listener.open) {
    if (connection.stage == Connection::Stage::Writing && !connection.answer.empty())
      listener.write(connection);
    closeSocket(connection.fd);
  }
  listener.server->setUnlocked({});
  closeSocket(listener.wake);
  closeSocket(listener.socket);
}

int HttpFront::port() const {
  return listener_->port;
}

}  // namespace dw::sandbox
