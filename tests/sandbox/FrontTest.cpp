// The HTTP front under clients that misbehave.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <poll.h>
#include <algorithm>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>

#include "core/Files.h"
#include "protocol/boards.proto.h"
#include "sandbox/Context.h"
#include "sandbox/HttpFront.h"
#include "sandbox/state/fights.pb.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

using namespace std::chrono_literals;

// Only a front that hangs makes a test wait this long.
constexpr auto kPatience = 60s;
// A limit that no test reaches, for the tests that are not about it.
constexpr auto kNever = std::chrono::minutes(10);

/// The front's steps in the order that they happen; it can hold the requests of an address at a step.
class Steps {
 public:
  HttpWatch watch() {
    return [this](HttpStep step, const std::string& address) {
      std::unique_lock lock(lock_);
      log_.emplace_back(step, address);
      changed_.notify_all();
      if (step == heldStep_ && (heldAddress_.empty() || address == heldAddress_))
        changed_.wait_for(lock, kPatience, [&] { return !held_; });
    };
  }

  /// From the next request on, until `release`: any address when `address` is empty.
  void hold(HttpStep step, std::string address = "") {
    const std::lock_guard lock(lock_);
    heldStep_ = step;
    heldAddress_ = std::move(address);
    held_ = true;
  }
  void release() {
    const std::lock_guard lock(lock_);
    held_ = false;
    changed_.notify_all();
  }

  size_t count(HttpStep step, const std::string& address = "") {
    const std::lock_guard lock(lock_);
    return countLocked(step, address);
  }
  /// Until `count` such steps have happened; false when the patience runs out.
  bool await(HttpStep step, const std::string& address, size_t count) {
    std::unique_lock lock(lock_);
    return changed_.wait_for(lock, kPatience, [&] { return countLocked(step, address) >= count; });
  }
  /// How many of `address`'s requests the server answered between the other's steps `from` and `to`.
  size_t answeredBetween(const std::string& address, HttpStep from, HttpStep to, const std::string& other) {
    const std::lock_guard lock(lock_);
    const auto begin = std::ranges::find(log_, std::pair(from, other));
    const auto end = std::find(begin, log_.end(), std::pair(to, other));
    return static_cast<size_t>(std::count(begin, end, std::pair(HttpStep::Answered, address)));
  }

 private:
  size_t countLocked(HttpStep step, const std::string& address) const {
    return static_cast<size_t>(std::ranges::count_if(log_, [&](const auto& seen) {
      return seen.first == step && (address.empty() || seen.second == address);
    }));
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<std::pair<HttpStep, std::string>> log_;
  HttpStep heldStep_{};
  std::string heldAddress_;
  bool held_ = false;
};

/// A connection from a loopback address of its own, for a client that the front must tell apart.
int connectTo(int port, const char* from = "127.0.0.1") {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, from, &local.sin_addr);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
  const timeval patience{.tv_sec = kPatience.count(), .tv_usec = 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return fd;
}

/// What the server sends until it closes.
std::string readAll(int fd) {
  std::string text;
  char chunk[4096];
  for (ssize_t got; (got = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) text.append(chunk, got);
  return text;
}

std::string post(const std::string& path, const std::string& form) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n{}", path, form.size(), form);
}

/// A client that reads its answer as slowly as it pleases: the socket takes only a few kilobytes at a time.
int connectAsSlowReader(int port, const char* from) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  const int small = 4096;
  setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, from, &local.sin_addr);
  ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server);
  return fd;
}

/// Forgets the process's peak of resident memory, so that `peakResidentBytes` tells what came after.
void forgetPeakResident() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

size_t peakResidentBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stoull(line.substr(6)) << 10;
  }
  return 0;
}

/// Nothing has come from the server, and it has not closed.
bool silent(int fd) {
  char byte = 0;
  return ::recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
}

/// What the server sends on each until it closes, read side by side.
std::vector<std::string> readAllOf(const std::vector<int>& fds) {
  std::vector<std::string> answers(fds.size());
  std::vector<pollfd> open;
  for (const int fd : fds) open.push_back({.fd = fd, .events = POLLIN});
  const int patience = static_cast<int>(std::chrono::milliseconds(kPatience).count());
  for (size_t left = fds.size(); left > 0 && ::poll(open.data(), open.size(), patience) > 0;) {
    for (size_t i = 0; i < open.size(); ++i) {
      if (open[i].fd < 0 || open[i].revents == 0) continue;
      char chunk[4096];
      const ssize_t got = ::recv(open[i].fd, chunk, sizeof chunk, MSG_DONTWAIT);
      if (got > 0) {
        answers[i].append(chunk, static_cast<size_t>(got));
      } else if (got == 0 || errno != EAGAIN) {
        open[i].fd = -1;
        --left;
      }
    }
  }
  return answers;
}

/// Until the server has sent something or closed; false when the patience runs out.
bool awaitReadable(int fd) {
  pollfd watched{.fd = fd, .events = POLLIN};
  return ::poll(&watched, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) == 1;
}

std::string headOf(const std::string& path, size_t length) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", path, length);
}

void sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

/// A game request of `size` bytes, nearly all of them one text.
std::string requestOfSize(size_t size) {
  pb::RequestCommand request;
  std::string& text = *request.mutable_logcommand()->mutable_model();
  text.resize(size);
  while (request.ByteSizeLong() > size) text.resize(text.size() - (request.ByteSizeLong() - size));
  return request.SerializeAsString();
}

/// Connects from `from`, sends `request`, and gives what the server sends until it closes.
std::string exchange(int port, const std::string& from, const std::string& request) {
  const int fd = connectTo(port, from.c_str());
  sendAll(fd, request);
  std::string answer = readAll(fd);
  close(fd);
  return answer;
}

int statusOf(int port, const std::string& request = headOf("/game", 0)) {
  const int fd = connectTo(port);
  sendAll(fd, request);
  const std::string answer = readAll(fd);
  close(fd);
  int status = 0;
  std::sscanf(answer.c_str(), "HTTP/1.1 %d", &status);
  return status;
}

TEST(HttpFront, ClientsWhoDawdleHoldOnlyTheirOwnPlaces) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0, {.head = kNever, .body = kNever, .connections = 6});

  // Each has sent a part of its head, as if to keep a worker for ever.
  std::vector<int> slow;
  for (int i = 0; i < 5; ++i) {
    slow.push_back(connectTo(front.port()));
    sendAll(slow.back(), "POST /game HTTP/1.1\r\nX-");
  }
  EXPECT_EQ(statusOf(front.port()), 200) << "an ordinary request waits for nobody";
  for (const int fd : slow) EXPECT_TRUE(silent(fd)) << "still held";

  slow.push_back(connectTo(front.port()));
  const int beyondTheCap = connectTo(front.port());
  EXPECT_THAT(readAll(beyondTheCap), testing::StartsWith("HTTP/1.1 503"));
  close(beyondTheCap);
  for (const int fd : slow) close(fd);
}

TEST(HttpFront, AClientWhoDawdlesIsCutOffAtItsDeadlineHoweverOftenItSendsAByte) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0, {.head = 200ms, .body = 200ms});
  const struct {
    const char* what;
    std::string first;
    bool dribbles;
  } cases[] = {
      {"a head, a byte at a time", "POST /game HTTP/1.1\r\nX-", true},
      {"a body, a byte at a time", headOf("/game", 100'000), true},
      {"a head that promises a body that never comes", headOf("/game", 10), false},
  };
  for (const auto& [what, first, dribbles] : cases) {
    SCOPED_TRACE(what);
    const int fd = connectTo(front.port());
    sendAll(fd, first);
    // A byte every 20 ms, far within the deadline: only the deadline of the whole can cut it.
    pollfd watched{.fd = fd, .events = POLLIN};
    bool cut = false;
    for (int tick = 0; !cut && tick < kPatience / 20ms; ++tick) {
      if (dribbles) ::send(fd, "a", 1, MSG_NOSIGNAL);
      cut = ::poll(&watched, 1, 20) == 1;
    }
    ASSERT_TRUE(cut);
    const std::string answer = readAll(fd);
    EXPECT_TRUE(answer.empty() || answer.starts_with("HTTP/1.1 408")) << answer;
    close(fd);
  }
  EXPECT_EQ(statusOf(front.port()), 200);
}

TEST(HttpFront, RefusesAHeadOrBodyBeyondItsBounds) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0);
  const struct {
    std::string request;
    const char* status;
  } cases[] = {
      {post("/account/user/login", "identifier=a&password=b"), "HTTP/1.1 200"},
      {"POST /game HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413"},
      {headOf("/account/user/login", 20'000), "HTTP/1.1 413"},
      {"POST /game HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", "HTTP/1.1 400"},
      {"POST /game HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 501"},
      {"POST /game HTTP/1.1\r\n" + std::string(20'000, 'X') + "\r\n\r\n", "HTTP/1.1 400"},
      {"POST /account/user/login HTTP/1.1\r\nContent-Length: 0\r\ncontent-length: 5\r\n\r\na=b&c",
       "HTTP/1.1 400"},
      {"POST /account/user/login HTTP/1.1\r\nContent-Length: 3\r\nContent-Length: 3\r\n\r\na=b",
       "HTTP/1.1 200"},
      {"DELETE /game HTTP/1.1\r\n\r\n", "HTTP/1.1 501"},
      {"nonsense\r\n\r\n", "HTTP/1.1 400"},
  };
  for (const auto& [request, status] : cases) {
    SCOPED_TRACE(request.substr(0, 60));
    const int fd = connectTo(front.port());
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    EXPECT_THAT(readAll(fd), testing::StartsWith(status));
    close(fd);
  }
}

TEST(HttpFront, OnePeersIdleConnectionsLockNobodyOut) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0, {.body = kNever});
  // Heads that promise a body that never comes. The first eight are the address's share.
  std::vector<int> idle;
  for (int i = 0; i < 64; ++i) {
    idle.push_back(connectTo(front.port(), "127.0.0.2"));
    sendAll(idle.back(), headOf("/game", 10));
  }
  const auto answers = readAllOf({idle.begin() + 8, idle.end()});
  EXPECT_EQ(
      std::ranges::count_if(answers, [](const auto& answer) { return answer.starts_with("HTTP/1.1 503"); }),
      56);
  EXPECT_EQ(statusOf(front.port()), 200);
  for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(silent(idle[i])) << "still held";
  for (const int fd : idle) close(fd);
}

TEST(HttpFront, ABodyTakesItsRoomBeforeItComesAndBeyondThePeersShareIsRefusedAtOnce) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  // An eighth of it, 4 MB, for each peer.
  const HttpFront front(server, 0, {.body = kNever, .waitingBytes = 32 << 20});
  constexpr size_t kBody = 3 << 20;
  const int first = connectTo(front.port(), "127.0.0.2");
  sendAll(first, headOf("/game", kBody));
  // Refused without a byte of its body: no deadline comes near.
  const int second = connectTo(front.port(), "127.0.0.2");
  sendAll(second, headOf("/game", kBody));
  EXPECT_THAT(readAll(second), testing::StartsWith("HTTP/1.1 503"));
  close(second);

  const int other = connectTo(front.port(), "127.0.0.3");
  sendAll(other, headOf("/game", kBody) + requestOfSize(kBody));
  EXPECT_THAT(readAll(other), testing::StartsWith("HTTP/1.1 200"));
  close(other);
  sendAll(first, requestOfSize(kBody));
  EXPECT_THAT(readAll(first), testing::StartsWith("HTTP/1.1 200")) << "what was taken in is answered";
  close(first);
}

TEST(HttpFront, AFewAddressesThatFillTheFrontMakeWayForANewcomerWithAWholeSmallRequest) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const auto from = [](int address) { return fmt::format("127.0.3.{}", address + 1); };
  const struct {
    const char* what;
    int addresses;
    int each;
    std::string sent;
  } cases[] = {
      {"idle heads fill every connection", 8, 8, headOf("/game", 10)},
      {"bodies that come slowly fill the room for bodies", 8, 1, headOf("/game", 8 << 20) + "x"},
      {"two such bodies from each of four addresses", 4, 2, headOf("/game", 8 << 20) + "x"},
      {"whole requests fill the queue while the server is busy", 16, 3, headOf("/game", 0)},
  };
  for (const auto& [what, addresses, each, sent] : cases) {
    SCOPED_TRACE(what);
    Steps steps;
    const HttpFront front(server, 0, {.head = kNever, .body = kNever}, steps.watch());
    steps.hold(HttpStep::Answered, "127.0.0.2");
    std::jthread busy([&] { exchange(front.port(), "127.0.0.2", headOf("/game", 0)); });
    ASSERT_TRUE(steps.await(HttpStep::Answered, "127.0.0.2", 1));
    std::vector<int> crowd;
    for (int address = 0; address < addresses; ++address) {
      for (int i = 0; i < each; ++i) {
        crowd.push_back(connectTo(front.port(), from(address).c_str()));
        sendAll(crowd.back(), sent);
      }
    }
    // Until the front has taken in what they sent: it answers the newcomer's own connection in the order that
    // they came.
    const int probe = connectTo(front.port(), "127.0.0.4");
    sendAll(probe, "nonsense\r\n\r\n");
    readAll(probe);
    close(probe);

    std::jthread newcomer([&] {
      EXPECT_THAT(exchange(front.port(), "127.0.0.1", headOf("/game", 1000) + requestOfSize(1000)),
                  testing::StartsWith("HTTP/1.1 200"));
    });
    EXPECT_TRUE(steps.await(HttpStep::Queued, "127.0.0.1", 1));
    steps.release();
    newcomer.join();
    EXPECT_TRUE(std::ranges::any_of(crowd, [](int fd) { return !silent(fd); })) << "what made way was theirs";
    for (const int fd : crowd) close(fd);
  }
}

/// On disk, so that passwords are hashed at full strength.
struct ServerOnDisk {
  /// With the password "right".
  void signUp(const std::string& name, const std::string& mobile) {
    server.handle({"/account/user/vacode/register", {}, "mobile=" + mobile});
    server.handle({"/account/user/register",
                   {},
                   fmt::format("mobile={}&username={}&password=right&vacode={}", mobile, name, code)});
  }

  /// A request of a new veteran that changes nothing.
  std::string gameRequestOf(const std::string& guest) {
    server.addPlayer(guest, Preset::Veteran);
    Client client(server, guest);
    client.login();
    pb::RequestCommand request;
    *request.mutable_head() = client.head;
    return request.SerializeAsString();
  }
  /// A request for the guest's fights, which it is given first: 4 MB of them.
  std::string bulkyRequestOf(const std::string& guest) {
    pb::RequestCommand request;
    request.ParseFromString(gameRequestOf(guest));
    server.edit(guest, [](Context& context) {
      for (int fight = 0; fight < 16; ++fight)
        context.state<state::Fights>().add_records()->set_fightinfo(std::string(250 << 10, 'x'));
    });
    request.mutable_getfightinfocommand();
    return request.SerializeAsString();
  }

  const TemporaryDir folder;
  ManualClock clock;
  std::string code;
  Server server{
      test::shippedData(),
      clock,
      {.dataDir = folder.path(), .sendCode = [this](const auto&, const auto& sent) { code = sent; }}};
};

TEST(HttpFront, PasswordGuessesDoNotHoldUpOtherPlayers) {
  ServerOnDisk disk;
  constexpr int kGuessers = 6;
  for (int account = 0; account < kGuessers; ++account)
    disk.signUp(fmt::format("u{}", account), fmt::format("1380000000{}", account));
  Steps steps;
  const HttpFront front(disk.server, 0, {}, steps.watch());

  // The hashes wait until the others have been answered.
  steps.hold(HttpStep::Unlocked);
  std::vector<std::jthread> guessers;
  for (int account = 0; account < kGuessers; ++account) {
    guessers.emplace_back([&, account] {
      const std::string guess =
          post("/account/user/login", fmt::format("identifier=u{}&password=wrong", account));
      EXPECT_THAT(exchange(front.port(), fmt::format("127.0.0.{}", 2 + account), guess),
                  testing::HasSubstr(R"("code":1)"));
    });
  }
  ASSERT_TRUE(steps.await(HttpStep::Unlocked, "", 2)) << "both hashing workers hash";
  // A request that needs the server's turn and nothing else, and a game request.
  EXPECT_THAT(exchange(front.port(), "127.0.0.1", post("/account/user/certification/fetch", "")),
              testing::StartsWith("HTTP/1.1 200"));
  EXPECT_EQ(statusOf(front.port()), 200);
  steps.release();
}

TEST(HttpFront, AnAnswerReadSlowlyHoldsNoWorkerAndIsCutOffAtItsDeadline) {
  ServerOnDisk disk;
  const std::string played = disk.gameRequestOf("player");
  const std::string bulky = disk.bulkyRequestOf("guest");
  const std::string bulkyRequest = headOf("/game", bulky.size()) + bulky;
  size_t whole = 0;
  {
    const HttpFront front(disk.server, 0, {.write = kNever});
    whole = exchange(front.port(), "127.0.0.1", bulkyRequest).size();
    ASSERT_GT(whole, 4'000'000u);

    // More than there are workers, each with its answer begun and never read.
    std::vector<int> slow;
    for (int i = 0; i < 6; ++i) {
      slow.push_back(connectAsSlowReader(front.port(), "127.0.0.2"));
      sendAll(slow.back(), bulkyRequest);
    }
    for (const int fd : slow) ASSERT_TRUE(awaitReadable(fd));
    EXPECT_THAT(exchange(front.port(), "127.0.0.3", headOf("/game", played.size()) + played),
                testing::StartsWith("HTTP/1.1 200"));
    for (const int fd : slow) close(fd);
  }

  Steps steps;
  const HttpFront front(disk.server, 0, {.write = 300ms}, steps.watch());
  const int reader = connectAsSlowReader(front.port(), "127.0.0.2");
  sendAll(reader, bulkyRequest);
  ASSERT_TRUE(steps.await(HttpStep::CutOff, "127.0.0.2", 1));
  EXPECT_LT(readAll(reader).size(), whole) << "cut off before the end";
  close(reader);
}

TEST(HttpFront, AClientWhoSendsManyRequestsAtOnceWaitsForItsOwnAndNotTheOthers) {
  ServerOnDisk disk;
  const std::string played = disk.gameRequestOf("player");
  const std::string bulky = disk.bulkyRequestOf("guest");
  Steps steps;
  const HttpFront front(disk.server, 0, {.connectionsPerPeer = 16}, steps.watch());
  constexpr const char* kGuest = "127.0.0.2";

  // Another request keeps the server busy until the guest's and then the player's are all in.
  steps.hold(HttpStep::Answered, "127.0.0.3");
  std::jthread busy([&] { exchange(front.port(), "127.0.0.3", headOf("/game", 0)); });
  ASSERT_TRUE(steps.await(HttpStep::Answered, "127.0.0.3", 1));
  std::vector<std::jthread> guest;
  for (int request = 0; request < 16; ++request) {
    guest.emplace_back([&] {
      EXPECT_THAT(exchange(front.port(), kGuest, headOf("/game", bulky.size()) + bulky),
                  testing::StartsWith("HTTP/1.1 200"));
    });
  }
  ASSERT_TRUE(steps.await(HttpStep::Queued, kGuest, 16));
  std::jthread player([&] {
    EXPECT_THAT(exchange(front.port(), "127.0.0.1", headOf("/game", played.size()) + played),
                testing::StartsWith("HTTP/1.1 200"));
  });
  EXPECT_TRUE(steps.await(HttpStep::InLine, "127.0.0.1", 1)) << "the player's request has a worker";
  steps.release();
  player.join();
  guest.clear();
  EXPECT_LE(steps.answeredBetween(kGuest, HttpStep::Queued, HttpStep::Answered, "127.0.0.1"), 1u)
      << "the guest's requests that were answered while the player waited";
}

TEST(HttpFront, SignInsFromManyAddressesNeverHoldUpAGameRequest) {
  ServerOnDisk disk;
  disk.signUp("u", "13800000000");
  const std::string played = disk.gameRequestOf("player");
  Steps steps;
  const HttpFront front(disk.server, 0, {}, steps.watch());
  steps.hold(HttpStep::Unlocked);
  std::atomic<bool> over = false;
  std::vector<std::jthread> signIns;
  for (int address = 0; address < 40; ++address) {
    signIns.emplace_back([&, from = fmt::format("127.0.1.{}", address + 1)] {
      const std::string request = post("/account/user/login", "identifier=u&password=right");
      while (!over) exchange(front.port(), from, request);
    });
  }
  // Two in the hashing workers' hands and 32 waiting for them.
  ASSERT_TRUE(steps.await(HttpStep::Queued, "", 34));
  ASSERT_TRUE(steps.await(HttpStep::Unlocked, "", 2));
  for (int request = 0; request < 15; ++request) {
    EXPECT_THAT(exchange(front.port(), "127.0.0.1", headOf("/game", played.size()) + played),
                testing::StartsWith("HTTP/1.1 200"));
  }
  over = true;
  steps.release();
}

// One guest, from one address, tries every flood at once; another player keeps playing meanwhile.
TEST(HttpFront, OneGuestWhoTriesEveryFloodAtOnceLeavesOtherPlayersServed) {
  ServerOnDisk disk;
  Server& server = disk.server;
  disk.signUp("u", "13800000000");
  const std::string played = disk.gameRequestOf("player");
  const std::string bulky = disk.bulkyRequestOf("guest");
  const std::string bigSignIn = [] {
    const std::string form = "identifier=u&password=right&padding=" + std::string(8'000'000, 'x');
    return headOf("/account/user/login", form.size()) + form;
  }();
  // Fields, each of a byte or two.
  const std::string bigGameRequest = headOf("/game", 8 << 20) + std::string(8 << 20, 'x');
  const std::string signIn = post("/account/user/login", "identifier=u&password=right");
  const std::string guess = post("/account/user/login", "identifier=u&password=wrong");

  const HttpFront front(server, 0);
  const int port = front.port();
  constexpr const char* kGuest = "127.0.0.2";
  forgetPeakResident();
  const size_t before = peakResidentBytes();
  std::atomic<bool> over = false;
  // Each flood counts itself in once it has gone round once.
  std::atomic<int> running = 0;
  const auto started = [&](int round) {
    if (round > 0) return;
    ++running;
    running.notify_all();
  };
  std::vector<std::jthread> guest;
  // Whole 8 MB sign-ins and game requests, closed at once.
  for (int thread = 0; thread < 6; ++thread) {
    guest.emplace_back([&, thread] {
      for (int round = 0; !over; ++round) {
        const int fd = connectTo(port, kGuest);
        sendAll(fd, thread % 2 ? bigSignIn : bigGameRequest);
        close(fd);
        started(round);
      }
    });
  }
  // Heads whose bodies never come, a new one whenever the server refuses or cuts one.
  guest.emplace_back([&] {
    std::vector<pollfd> idle;
    const auto open = [&] {
      const int fd = connectTo(port, kGuest);
      sendAll(fd, headOf("/game", 10));
      return pollfd{.fd = fd, .events = POLLIN};
    };
    for (int i = 0; i < 64; ++i) idle.push_back(open());
    for (int round = 0; !over; ++round) {
      started(round);
      ::poll(idle.data(), idle.size(), 100);
      for (pollfd& one : idle) {
        if (one.revents == 0) continue;
        close(one.fd);
        one = open();
      }
    }
    for (const pollfd& one : idle) close(one.fd);
  });
  // Readers of a large answer, 4 KB every 300 ms.
  for (int thread = 0; thread < 4; ++thread) {
    guest.emplace_back([&] {
      for (int round = 0; !over; ++round) {
        const int fd = connectAsSlowReader(port, kGuest);
        sendAll(fd, headOf("/game", bulky.size()) + bulky);
        started(round);
        char chunk[4096];
        while (!over && ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT) != 0)
          std::this_thread::sleep_for(300ms);
        close(fd);
      }
    });
  }
  // Sign-ins with the right password and with a wrong one, in loops.
  for (int thread = 0; thread < 10; ++thread) {
    guest.emplace_back([&, thread] {
      for (int round = 0; !over; ++round) {
        exchange(port, kGuest, thread < 8 ? signIn : guess);
        started(round);
      }
    });
  }

  const int floods = static_cast<int>(guest.size());
  for (int now = 0; (now = running) < floods;) running.wait(now);
  int failed = 0;
  for (int request = 0; request < 30; ++request)
    failed +=
        !exchange(port, "127.0.0.3", headOf("/game", played.size()) + played).starts_with("HTTP/1.1 200");
  over = true;
  guest.clear();
  EXPECT_EQ(failed, 0);
  EXPECT_LT((peakResidentBytes() - before) >> 20, 512u) << "MB that the server grew by";
}

}  // namespace
}  // namespace dw::sandbox
