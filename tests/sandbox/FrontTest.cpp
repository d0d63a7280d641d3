// The HTTP front under clients that misbehave.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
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
#include <span>
#include <thread>

#include "core/Files.h"
#include "protocol/boards.proto.h"
#include "sandbox/Context.h"
#include "sandbox/HttpFront.h"
#include "sandbox/state/fights.pb.h"
#include "tests/sandbox/Client.h"
#include "tests/support/Loopback.h"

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
  /// How many of `address`'s requests took the step `counted` between the other's steps `from` and `to`.
  size_t between(HttpStep counted, const std::string& address, HttpStep from, HttpStep to,
                 const std::string& other) {
    const std::lock_guard lock(lock_);
    const auto begin = std::ranges::find(log_, std::pair(from, other));
    const auto end = std::find(begin, log_.end(), std::pair(to, other));
    return static_cast<size_t>(std::count(begin, end, std::pair(counted, address)));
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

using test::connectFrom;
using test::exchange;
using test::headOf;
using test::post;
using test::readAll;
using test::sendAll;
using test::Socket;

Socket connectTo(int port, const std::string& from = "127.0.0.1") {
  Socket socket = connectFrom(port, from);
  EXPECT_GE(socket.fd(), 0) << "connected from " << from;
  return socket;
}

/// A client that reads its answer as slowly as it pleases: the socket takes only a few kilobytes at a time.
Socket connectAsSlowReader(int port, const std::string& from) {
  return connectFrom(port, from, 4096);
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
bool silent(const Socket& socket) {
  char byte = 0;
  return ::recv(socket.fd(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
}

/// What the server sends on each until it closes, read side by side.
std::vector<std::string> readAllOf(std::span<const Socket> sockets) {
  std::vector<std::string> answers(sockets.size());
  std::vector<pollfd> open;
  for (const Socket& socket : sockets) open.push_back({.fd = socket.fd(), .events = POLLIN});
  const int patience = static_cast<int>(std::chrono::milliseconds(kPatience).count());
  for (size_t left = sockets.size(); left > 0 && ::poll(open.data(), open.size(), patience) > 0;) {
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
bool awaitReadable(const Socket& socket) {
  pollfd watched{.fd = socket.fd(), .events = POLLIN};
  return ::poll(&watched, 1, static_cast<int>(std::chrono::milliseconds(kPatience).count())) == 1;
}

/// A game request of `size` bytes, nearly all of them one text.
std::string requestOfSize(size_t size) {
  pb::RequestCommand request;
  std::string& text = *request.mutable_logcommand()->mutable_model();
  text.resize(size);
  while (request.ByteSizeLong() > size) text.resize(text.size() - (request.ByteSizeLong() - size));
  return request.SerializeAsString();
}

int statusOf(int port, const std::string& request = headOf("/game", 0)) {
  const std::string answer = exchange(port, "127.0.0.1", request);
  int status = 0;
  std::sscanf(answer.c_str(), "HTTP/1.1 %d", &status);
  return status;
}

/// The address of a crowd's `index`th.
std::string crowdAddress(int index) {
  return fmt::format("127.0.1.{}", index + 1);
}

/// A crowd of addresses, each signing in to `account` with the right password again and again, `each` at a
/// time.
void signInAgainAndAgain(test::Loops& loops, int port, int addresses, const std::string& account = "u",
                         int each = 1) {
  const std::string request =
      post("/account/user/login", fmt::format("identifier={}&password=right", account));
  for (int address = 0; address < addresses; ++address) {
    for (int i = 0; i < each; ++i) {
      loops.add([port, address, request](const std::atomic<bool>& over) {
        while (!over) exchange(port, crowdAddress(address), request);
      });
    }
  }
}

/// How many of a crowd's requests a worker took while `other`'s waited for one.
size_t crowdAhead(Steps& steps, int addresses, const std::string& other) {
  size_t ahead = 0;
  for (int address = 0; address < addresses; ++address)
    ahead +=
        steps.between(HttpStep::InLine, crowdAddress(address), HttpStep::Queued, HttpStep::InLine, other);
  return ahead;
}

std::string ownersSignIn() {
  return post("/account/user/login", "identifier=owner&password=right");
}

/// Signs up "u", to which crowds sign in, and "owner", which has signed in once from 127.0.0.1 when `known`.
void signUpCrowdsAndOwners(test::SandboxOnDisk& disk, bool known) {
  disk.signUp("u", "13800000000");
  disk.signUp("owner", "13800000001");
  if (!known) return;
  const HttpFront front(disk.server, 0);
  ASSERT_THAT(exchange(front.port(), "127.0.0.1", ownersSignIn()), testing::HasSubstr(R"("code":0)"));
}

TEST(HttpFront, ClientsWhoDawdleHoldOnlyTheirOwnPlacesAndTheLongestIdleMakesWay) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0, {.head = kNever, .body = kNever, .connections = 6});

  // Each has sent a part of its head, as if to keep a worker for ever.
  std::vector<Socket> slow;
  for (int i = 0; i < 5; ++i) {
    slow.push_back(connectTo(front.port()));
    sendAll(slow.back(), "POST /game HTTP/1.1\r\nX-");
  }
  EXPECT_EQ(statusOf(front.port()), 200) << "an ordinary request waits for nobody";
  for (const Socket& socket : slow) EXPECT_TRUE(silent(socket)) << "still held";

  slow.push_back(connectTo(front.port()));
  sendAll(slow.back(), "POST /game HTTP/1.1\r\nX-");
  const Socket beyondTheCap = connectTo(front.port());
  sendAll(beyondTheCap, headOf("/game", 0));
  EXPECT_THAT(readAll(slow.front()), testing::StartsWith("HTTP/1.1 503")) << "idle for longest";
  EXPECT_THAT(readAll(beyondTheCap), testing::StartsWith("HTTP/1.1 200"));
  for (size_t i = 1; i < slow.size(); ++i) EXPECT_TRUE(silent(slow[i])) << i;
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
    const Socket socket = connectTo(front.port());
    sendAll(socket, first);
    // A byte every 20 ms, far within the deadline: only the deadline of the whole can cut it.
    pollfd watched{.fd = socket.fd(), .events = POLLIN};
    bool cut = false;
    for (int tick = 0; !cut && tick < kPatience / 20ms; ++tick) {
      if (dribbles) ::send(socket.fd(), "a", 1, MSG_NOSIGNAL);
      cut = ::poll(&watched, 1, 20) == 1;
    }
    ASSERT_TRUE(cut);
    const std::string answer = readAll(socket);
    EXPECT_TRUE(answer.empty() || answer.starts_with("HTTP/1.1 408")) << answer;
  }
  EXPECT_EQ(statusOf(front.port()), 200);
}

TEST(HttpFront, AnswersEachHeadByTheRulesOfHttp) {
  using namespace std::string_literals;
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0);
  const std::string form = "identifier=a&password=b";
  const std::string signIn = "POST /account/user/login HTTP/1.1\r\n";
  const std::string length = fmt::format("Content-Length: {}\r\n", form.size());
  const struct {
    std::string request;
    const char* status;
  } cases[] = {
      {post("/account/user/login", form), "HTTP/1.1 200"},
      {signIn + length + "X-Note: a\tb \xc3\xa9\r\n\r\n" + form, "HTTP/1.1 200"},
      {"POST /game HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n", "HTTP/1.1 413"},
      {headOf("/account/user/login", 20'000), "HTTP/1.1 413"},
      {"POST /game HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", "HTTP/1.1 400"},
      {"POST /game HTTP/1.1\r\nContent-Length: \r\n\r\n", "HTTP/1.1 400"},
      {"POST /game HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 501"},
      {"POST /game HTTP/1.1\r\n" + std::string(20'000, 'X') + "\r\n\r\n", "HTTP/1.1 400"},
      {signIn + "Content-Length: 0\r\ncontent-length: 5\r\n\r\na=b&c", "HTTP/1.1 400"},
      {signIn + "Content-Length: 3\r\nContent-Length: 3\r\n\r\na=b", "HTTP/1.1 200"},
      {signIn + fmt::format("Content-Length : {}\r\n\r\n", form.size()) + form, "HTTP/1.1 400"},
      {signIn + fmt::format("Content-Length\t: {}\r\n\r\n", form.size()) + form, "HTTP/1.1 400"},
      {signIn + length + "X-Note: a\0b\r\n\r\n"s + form, "HTTP/1.1 400"},
      {signIn + length + "X-Note: a\x01z\r\n\r\n" + form, "HTTP/1.1 400"},
      {signIn + length + "X-Note: a\x7fz\r\n\r\n" + form, "HTTP/1.1 400"},
      {signIn + length + "X-Note: a\rz\r\n\r\n" + form, "HTTP/1.1 400"},
      {signIn + length + "X-Note: a\nContent-Length: 0\r\n\r\n" + form, "HTTP/1.1 400"},
      {signIn + length + "X-Note: a\r\n folded\r\n\r\n" + form, "HTTP/1.1 400"},
      {signIn + length + "X Note: a\r\n\r\n" + form, "HTTP/1.1 400"},
      {signIn + length + ": a\r\n\r\n" + form, "HTTP/1.1 400"},
      {signIn + length + "X-N\0te: a\r\n\r\n"s + form, "HTTP/1.1 400"},
      {"POST /account/user/login\x01 HTTP/1.1\r\n" + length + "\r\n" + form, "HTTP/1.1 400"},
      {"POST /account/user/login HTTP/9\r\n" + length + "\r\n" + form, "HTTP/1.1 400"},
      {"POST  /account/user/login HTTP/1.1\r\n" + length + "\r\n" + form, "HTTP/1.1 400"},
      {"DELETE /game HTTP/1.1\r\n\r\n", "HTTP/1.1 501"},
      {"nonsense\r\n\r\n", "HTTP/1.1 400"},
  };
  for (const auto& [request, status] : cases) {
    SCOPED_TRACE(testing::PrintToString(request.substr(0, 80)));
    EXPECT_THAT(exchange(front.port(), "127.0.0.1", request), testing::StartsWith(status));
  }
}

TEST(HttpFront, OnePeersIdleConnectionsLockNobodyOut) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0, {.body = kNever});
  // Heads that promise a body that never comes. The first eight are the address's share.
  std::vector<Socket> idle;
  for (int i = 0; i < 64; ++i) {
    idle.push_back(connectTo(front.port(), "127.0.0.2"));
    sendAll(idle.back(), headOf("/game", 10));
  }
  const auto answers = readAllOf(std::span(idle).subspan(8));
  EXPECT_EQ(
      std::ranges::count_if(answers, [](const auto& answer) { return answer.starts_with("HTTP/1.1 503"); }),
      56);
  EXPECT_EQ(statusOf(front.port()), 200);
  for (size_t i = 0; i < 8; ++i) EXPECT_TRUE(silent(idle[i])) << "still held";
}

TEST(HttpFront, ABodyTakesItsRoomBeforeItComesAndBeyondThePeersShareIsRefusedAtOnce) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  // An eighth of it, 4 MB, for each peer.
  const HttpFront front(server, 0, {.body = kNever, .waitingBytes = 32 << 20});
  constexpr size_t kBody = 3 << 20;
  const Socket first = connectTo(front.port(), "127.0.0.2");
  sendAll(first, headOf("/game", kBody));
  // Refused without a byte of its body: no deadline comes near.
  const Socket second = connectTo(front.port(), "127.0.0.2");
  sendAll(second, headOf("/game", kBody));
  EXPECT_THAT(readAll(second), testing::StartsWith("HTTP/1.1 503"));

  EXPECT_THAT(exchange(front.port(), "127.0.0.3", headOf("/game", kBody) + requestOfSize(kBody)),
              testing::StartsWith("HTTP/1.1 200"));
  sendAll(first, requestOfSize(kBody));
  EXPECT_THAT(readAll(first), testing::StartsWith("HTTP/1.1 200")) << "what was taken in is answered";
}

TEST(HttpFront, WhatHasDoneLeastForLongestMakesWayForANewcomerWithAWholeSmallRequest) {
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
      {"idle heads, one an address, fill every connection", 64, 1, headOf("/game", 10)},
      {"bodies that come slowly fill the room for bodies", 8, 1, headOf("/game", 8 << 20) + "x"},
      {"bodies that come slowly, from many addresses", 64, 1, headOf("/game", 1 << 20) + "x"},
  };
  for (const auto& [what, addresses, each, sent] : cases) {
    SCOPED_TRACE(what);
    Steps steps;
    const HttpFront front(server, 0, {.head = kNever, .body = kNever, .connections = 64}, steps.watch());
    // The server is busy, and a bystander's two whole requests wait for it: neither makes way.
    steps.hold(HttpStep::Answered, "127.0.0.2");
    std::jthread busy([&] { exchange(front.port(), "127.0.0.2", headOf("/game", 0)); });
    ASSERT_TRUE(steps.await(HttpStep::Answered, "127.0.0.2", 1));
    std::vector<Socket> bystander;
    for (int i = 0; i < 2; ++i) {
      bystander.push_back(connectTo(front.port(), "127.0.0.5"));
      sendAll(bystander.back(), headOf("/game", 0));
    }
    ASSERT_TRUE(steps.await(HttpStep::Queued, "127.0.0.5", 2));
    std::vector<Socket> crowd;
    for (int address = 0; address < addresses; ++address) {
      for (int i = 0; i < each; ++i) {
        crowd.push_back(connectTo(front.port(), from(address)));
        sendAll(crowd.back(), sent);
      }
    }
    std::jthread newcomer([&] {
      EXPECT_THAT(exchange(front.port(), "127.0.0.1", headOf("/game", 1000) + requestOfSize(1000)),
                  testing::StartsWith("HTTP/1.1 200"));
    });
    EXPECT_TRUE(steps.await(HttpStep::Queued, "127.0.0.1", 1));
    steps.release();
    newcomer.join();
    for (const Socket& socket : bystander) EXPECT_THAT(readAll(socket), testing::StartsWith("HTTP/1.1 200"));
    EXPECT_FALSE(silent(crowd.front())) << "the one that came first has waited longest";
    EXPECT_TRUE(silent(crowd.back())) << "the last to come is still held";
  }
}

TEST(HttpFront, AFullFrontStillServesABystander) {
  test::SandboxOnDisk disk(test::shippedData());
  const std::string played = disk.gameRequestOf("player");
  const std::string bulky = disk.bulkyRequestOf("guest");
  const struct {
    const char* what;
    int addresses;
    int each;
    std::string sent;
    /// The crowd holds its places once each has begun to read its answer.
    bool readsSlowly;
  } cases[] = {
      {"64 addresses holding an idle head each", 64, 1, "POST /game HTTP/1.1\r\nX-", false},
      {"8 addresses with 8 slow readers of 4 MB answers each", 8, 8, bulky, true},
  };
  for (const auto& [what, addresses, each, sent, readsSlowly] : cases) {
    SCOPED_TRACE(what);
    const HttpFront front(disk.server, 0, {.head = kNever, .body = kNever, .write = kNever});
    std::vector<Socket> crowd;
    for (int address = 0; address < addresses; ++address) {
      for (int i = 0; i < each; ++i) {
        crowd.push_back(
            connectFrom(front.port(), fmt::format("127.0.5.{}", address + 1), readsSlowly ? 4096 : 0));
        sendAll(crowd.back(), sent);
      }
    }
    if (readsSlowly) {
      for (const Socket& socket : crowd) ASSERT_TRUE(awaitReadable(socket));
    }
    int served = 0;
    for (int request = 0; request < 10; ++request)
      served += exchange(front.port(), "127.0.0.1", played).starts_with("HTTP/1.1 200");
    EXPECT_EQ(served, 10);
    for (const Socket& socket : crowd) EXPECT_TRUE(readsSlowly || silent(socket)) << "nobody made way";
  }
}

TEST(HttpFront, AFrontFullOfWholeRequestsMakesRoomFromTheAddressHoldingMostBeyondItsShare) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const std::string request = headOf("/game", 0);
  const auto from = [](size_t address) { return fmt::format("127.0.3.{}", address + 1); };
  const struct {
    const char* what;
    /// Whole requests of each address, sent one after another; with the busy one, every place.
    std::vector<size_t> held;
    std::string newcomer;
    bool admitted;
  } cases[] = {
      {"an address beyond its share gives way its newest", {3}, "127.0.0.1", true},
      {"every address within its share", {1, 1, 1}, "127.0.0.1", false},
      {"the newcomer's own address holds most", {3}, from(0), false},
  };
  for (const auto& [what, held, newcomer, admitted] : cases) {
    SCOPED_TRACE(what);
    Steps steps;
    const HttpFront front(server, 0, {.head = kNever, .body = kNever, .connections = 4}, steps.watch());
    // The server is busy: every request waits for it, and the first of each address has a worker.
    steps.hold(HttpStep::Answered, "127.0.0.2");
    std::jthread busy([&] { exchange(front.port(), "127.0.0.2", request); });
    ASSERT_TRUE(steps.await(HttpStep::Answered, "127.0.0.2", 1));
    std::vector<Socket> crowd;
    for (size_t address = 0; address < held.size(); ++address) {
      for (size_t i = 0; i < held[address]; ++i) {
        crowd.push_back(connectTo(front.port(), from(address)));
        sendAll(crowd.back(), request);
        ASSERT_TRUE(steps.await(HttpStep::Queued, from(address), i + 1));
      }
      ASSERT_TRUE(steps.await(HttpStep::InLine, from(address), 1));
    }
    const Socket late = connectTo(front.port(), newcomer);
    sendAll(late, request);
    if (admitted) {
      ASSERT_TRUE(steps.await(HttpStep::Queued, newcomer, 1));
    } else {
      EXPECT_THAT(readAll(late), testing::StartsWith("HTTP/1.1 503"));
    }
    steps.release();
    if (admitted) {
      EXPECT_THAT(readAll(late), testing::StartsWith("HTTP/1.1 200"));
    }
    const auto answers = readAllOf(crowd);
    for (size_t i = 0; i < answers.size(); ++i) {
      const bool gaveWay = admitted && i + 1 == held.front();
      EXPECT_THAT(answers[i], testing::StartsWith(gaveWay ? "HTTP/1.1 503" : "HTTP/1.1 200")) << i;
    }
  }
}

TEST(HttpFront, AnswersReadInTimeNeverGiveWayAndPastTheirBoundAnAddressBeyondItsShareIsRefused) {
  test::SandboxOnDisk disk(test::shippedData());
  const std::string bulky = disk.bulkyRequestOf("guest");
  const std::string played = disk.gameRequestOf("player");
  size_t whole = 0;
  {
    const HttpFront front(disk.server, 0);
    whole = exchange(front.port(), "127.0.0.1", bulky).size();
    ASSERT_GT(whole, 4'000'000u);
  }
  const auto from = [](size_t address) { return fmt::format("127.0.5.{}", address + 1); };
  const struct {
    const char* what;
    size_t all;
    size_t perPeer;
    /// Readers of each address, begun one after another; in ten minutes each is in time.
    std::vector<size_t> readers;
    std::string refused;
    std::string served;
  } cases[] = {
      {"an address past its share", size_t{1} << 30, 10 << 20, {3}, from(0), "127.0.0.1"},
      {"past the bound of all, the address beyond its share of it and not a bystander who holds none",
       18 << 20,
       size_t{1} << 30,
       {3, 1, 1},
       from(0),
       "127.0.0.1"},
  };
  for (const auto& [what, all, perPeer, readers, refused, served] : cases) {
    SCOPED_TRACE(what);
    const HttpFront front(disk.server, 0,
                          {.write = kNever, .unreadBytes = all, .unreadBytesPerPeer = perPeer});
    std::vector<Socket> slow;
    for (size_t address = 0; address < readers.size(); ++address) {
      for (size_t i = 0; i < readers[address]; ++i) {
        slow.push_back(connectAsSlowReader(front.port(), from(address)));
        sendAll(slow.back(), bulky);
        // Its answer has begun to go out.
        ASSERT_TRUE(awaitReadable(slow.back()));
      }
    }
    EXPECT_THAT(exchange(front.port(), refused, played), testing::StartsWith("HTTP/1.1 503"));
    if (!served.empty()) {
      EXPECT_THAT(exchange(front.port(), served, played), testing::StartsWith("HTTP/1.1 200"));
    }
    for (const std::string& answer : readAllOf(slow)) EXPECT_GE(answer.size(), whole) << "given whole";
    EXPECT_THAT(exchange(front.port(), refused, played), testing::StartsWith("HTTP/1.1 200"))
        << "once they are read";
  }
}

// Two addresses hold answers of 4 MB that they read in time, up to the bound; each other address holds
// nothing, and its share of the bound is smaller than such an answer.
TEST(HttpFront, PastTheBoundAnAnswerThatDoesNotFitItsAddresssShareIsRefusedAndNoneIsMadeForItAgain) {
  test::SandboxOnDisk disk(test::shippedData());
  const std::string bulky = disk.bulkyRequestOf("guest");
  const std::string played = disk.gameRequestOf("player");
  Steps steps;
  const HttpFront front(disk.server, 0, {.write = kNever, .unreadBytes = 10 << 20}, steps.watch());
  std::vector<Socket> slow;
  for (const char* from : {"127.0.5.1", "127.0.5.2"}) {
    slow.push_back(connectAsSlowReader(front.port(), from));
    sendAll(slow.back(), bulky);
    ASSERT_TRUE(awaitReadable(slow.back()));
  }
  EXPECT_THAT(exchange(front.port(), "127.0.5.3", bulky), testing::StartsWith("HTTP/1.1 503"))
      << "made, and refused whoever asks";
  EXPECT_THAT(exchange(front.port(), "127.0.5.3", bulky), testing::StartsWith("HTTP/1.1 503"));
  EXPECT_EQ(steps.count(HttpStep::Queued, "127.0.5.3"), 1u) << "the second was refused before it was made";
  EXPECT_THAT(exchange(front.port(), "127.0.0.1", played), testing::StartsWith("HTTP/1.1 200"))
      << "a small answer fits";
  for (const std::string& answer : readAllOf(slow)) EXPECT_GT(answer.size(), 4'000'000u) << "given whole";
  EXPECT_THAT(exchange(front.port(), "127.0.5.3", bulky), testing::StartsWith("HTTP/1.1 200"))
      << "once they are read";
}

TEST(HttpFront, RefusalsAtTheDoorHoldNoMoreSocketsThanThereArePlaces) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  Steps steps;
  const HttpFront front(server, 0, {.connections = 2, .connectionsPerPeer = 1}, steps.watch());
  // The reader is held while the others arrive, so that it takes them all in at once.
  steps.hold(HttpStep::Queued, "127.0.0.3");
  const Socket holder = connectTo(front.port(), "127.0.0.3");
  sendAll(holder, headOf("/game", 0));
  ASSERT_TRUE(steps.await(HttpStep::Queued, "127.0.0.3", 1));
  std::vector<Socket> crowd;
  for (int i = 0; i < 10; ++i) {
    crowd.push_back(connectTo(front.port(), "127.0.0.2"));
    sendAll(crowd.back(), headOf("/game", 0));
  }
  steps.release();
  const auto answers = readAllOf(std::span(crowd).subspan(1));
  EXPECT_EQ(
      std::ranges::count_if(answers, [](const auto& answer) { return answer.starts_with("HTTP/1.1 503"); }),
      2)
      << "as many refusals as there are places go out; the rest are closed at once";
  EXPECT_THAT(readAll(crowd.front()), testing::StartsWith("HTTP/1.1 200"));
  EXPECT_EQ(statusOf(front.port()), 200);
}

/// Until it goes, the process can open no descriptor: the lowest free one is beyond the limit.
class NoFreeDescriptors {
 public:
  NoFreeDescriptors() {
    getrlimit(RLIMIT_NOFILE, &before_);
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ::close(lowestFree);
    rlimit lowered = before_;
    lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
    setrlimit(RLIMIT_NOFILE, &lowered);
  }
  ~NoFreeDescriptors() { setrlimit(RLIMIT_NOFILE, &before_); }
  NoFreeDescriptors(const NoFreeDescriptors&) = delete;
  NoFreeDescriptors& operator=(const NoFreeDescriptors&) = delete;

 private:
  rlimit before_{};
};

TEST(HttpFront, AConnectionThatFindsNoDescriptorFreeIsRefusedAndTheFrontGoesOn) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0);
  // Made while a descriptor is free; it connects once none is.
  const Socket client(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(front.port()))};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  {
    const NoFreeDescriptors full;
    ASSERT_EQ(::connect(client.fd(), reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_TRUE(awaitReadable(client)) << "the front answered it, having no place for it";
  }
  EXPECT_THAT(readAll(client), testing::StartsWith("HTTP/1.1 503"));
  EXPECT_EQ(statusOf(front.port()), 200);
}

TEST(HttpFront, ASignInFromAnAddressThatSignedInBeforeGoesAheadOfAddressesThatNeverDid) {
  test::SandboxOnDisk disk(test::shippedData());
  signUpCrowdsAndOwners(disk, true);
  const std::string owners = ownersSignIn();
  constexpr int kAddresses = 80;
  // Ended after the front, which answers none of those that wait then.
  test::Loops signIns;
  Steps steps;
  const HttpFront front(disk.server, 0, {.hashPatience = kNever}, steps.watch());
  steps.hold(HttpStep::Unlocked);
  signInAgainAndAgain(signIns, front.port(), kAddresses);
  ASSERT_TRUE(steps.await(HttpStep::Queued, "", kAddresses));
  std::jthread owner(
      [&] { EXPECT_THAT(exchange(front.port(), "127.0.0.1", owners), testing::HasSubstr(R"("code":0)")); });
  ASSERT_TRUE(steps.await(HttpStep::Queued, "127.0.0.1", 1));
  steps.release();
  owner.join();
  EXPECT_EQ(crowdAhead(steps, kAddresses, "127.0.0.1"), 0u)
      << "sign-ins taken by a worker while the owner's waited";
}

TEST(HttpFront, PasswordGuessesDoNotHoldUpOtherPlayers) {
  test::SandboxOnDisk disk(test::shippedData());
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
  test::SandboxOnDisk disk(test::shippedData());
  const std::string played = disk.gameRequestOf("player");
  const std::string bulky = disk.bulkyRequestOf("guest");
  size_t whole = 0;
  {
    const HttpFront front(disk.server, 0, {.write = kNever});
    whole = exchange(front.port(), "127.0.0.1", bulky).size();
    ASSERT_GT(whole, 4'000'000u);

    // More than there are workers, each with its answer begun and never read; closed before the front ends,
    // however the test ends.
    std::vector<Socket> slow;
    for (int i = 0; i < 6; ++i) {
      slow.push_back(connectAsSlowReader(front.port(), "127.0.0.2"));
      sendAll(slow.back(), bulky);
    }
    for (const Socket& socket : slow) ASSERT_TRUE(awaitReadable(socket));
    EXPECT_THAT(exchange(front.port(), "127.0.0.3", played), testing::StartsWith("HTTP/1.1 200"));
  }

  Steps steps;
  const HttpFront front(disk.server, 0, {.write = 300ms}, steps.watch());
  const Socket reader = connectAsSlowReader(front.port(), "127.0.0.2");
  sendAll(reader, bulky);
  ASSERT_TRUE(steps.await(HttpStep::CutOff, "127.0.0.2", 1));
  EXPECT_LT(readAll(reader).size(), whole) << "cut off before the end";
}

TEST(HttpFront, AClientWhoSendsManyRequestsAtOnceWaitsForItsOwnAndNotTheOthers) {
  test::SandboxOnDisk disk(test::shippedData());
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
    guest.emplace_back(
        [&] { EXPECT_THAT(exchange(front.port(), kGuest, bulky), testing::StartsWith("HTTP/1.1 200")); });
  }
  ASSERT_TRUE(steps.await(HttpStep::Queued, kGuest, 16));
  std::jthread player(
      [&] { EXPECT_THAT(exchange(front.port(), "127.0.0.1", played), testing::StartsWith("HTTP/1.1 200")); });
  EXPECT_TRUE(steps.await(HttpStep::InLine, "127.0.0.1", 1)) << "the player's request has a worker";
  steps.release();
  player.join();
  guest.clear();
  EXPECT_LE(steps.between(HttpStep::Answered, kGuest, HttpStep::Queued, HttpStep::Answered, "127.0.0.1"), 1u)
      << "the guest's requests that were answered while the player waited";
}

TEST(HttpFront, SignInsFromManyAddressesNeverHoldUpAGameRequest) {
  test::SandboxOnDisk disk(test::shippedData());
  disk.signUp("u", "13800000000");
  disk.signUp("v", "13800000001");
  const std::string played = disk.gameRequestOf("player");
  Steps steps;
  const HttpFront front(disk.server, 0, {}, steps.watch());
  steps.hold(HttpStep::Unlocked);
  test::Loops signIns;
  for (int address = 0; address < 40; ++address) {
    signIns.add([&, address](const std::atomic<bool>& over) {
      // Two accounts, for one account's sign-ins are hashed one at a time.
      const std::string request =
          post("/account/user/login", fmt::format("identifier={}&password=right", address % 2 ? "u" : "v"));
      while (!over) exchange(front.port(), crowdAddress(address), request);
    });
  }
  // Two in the hashing workers' hands and more waiting for them.
  ASSERT_TRUE(steps.await(HttpStep::Queued, "", 34));
  ASSERT_TRUE(steps.await(HttpStep::Unlocked, "", 2));
  for (int request = 0; request < 15; ++request)
    EXPECT_THAT(exchange(front.port(), "127.0.0.1", played), testing::StartsWith("HTTP/1.1 200"));
  steps.release();
}

TEST(HttpFront, ASignInWaitsItsTurnAmongAddressesThatKeepSigningIn) {
  const struct {
    int addresses;
    int each;
  } cases[] = {{40, 1}, {2, 8}};
  for (const auto& [addresses, each] : cases) {
    SCOPED_TRACE(fmt::format("{} addresses signing in {} at a time", addresses, each));
    test::SandboxOnDisk disk(test::shippedData());
    signUpCrowdsAndOwners(disk, false);
    Steps steps;
    // Ended after the front, which answers none of those that wait then.
    test::Loops signIns;
    const HttpFront front(disk.server, 0, {.hashPatience = kNever}, steps.watch());
    steps.hold(HttpStep::Unlocked);
    signInAgainAndAgain(signIns, front.port(), addresses, "u", each);
    // One hashes, and more wait than a queue of a fixed length would take.
    ASSERT_TRUE(steps.await(HttpStep::Queued, "", std::min(34, addresses * each)));
    std::jthread owner([&] {
      EXPECT_THAT(exchange(front.port(), "127.0.0.1", ownersSignIn()), testing::HasSubstr(R"("code":0)"));
    });
    ASSERT_TRUE(steps.await(HttpStep::Queued, "127.0.0.1", 1));
    steps.release();
    owner.join();
    // Taken by a worker while the owner's waited; what was taken first may be answered later, for the hashes
    // go on side by side. The sign-ins to "u", from however many addresses, go one at a time.
    EXPECT_LE(crowdAhead(steps, addresses, "127.0.0.1"), 2u);
  }
}

// Addresses that keep signing in to one account of their own have each just signed in when their next sign-in
// is asked about: all are its owner's. Together they are one owner, whose sign-ins go one at a time in its
// turn among the others', so another's sign-in waits for a few of theirs, however many addresses they are.
TEST(HttpFront, ACrowdSigningInToOneAccountIsOneOwnerHoweverManyAddressesItComesFrom) {
  const struct {
    const char* what;
    std::string address;
  } cases[] = {
      {"an owner, from the address that it signed in from", "127.0.0.1"},
      {"a first sign-in, from an address new to its account", "127.0.0.2"},
  };
  constexpr int kAddresses = 40;
  for (const auto& [what, address] : cases) {
    SCOPED_TRACE(what);
    test::SandboxOnDisk disk(test::shippedData());
    signUpCrowdsAndOwners(disk, true);
    Steps steps;
    // Ended after the front, which answers none of those that wait then.
    test::Loops signIns;
    const HttpFront front(disk.server, 0, {.hashPatience = kNever}, steps.watch());
    signInAgainAndAgain(signIns, front.port(), kAddresses);
    // Until many of them sign in again, having just signed in.
    ASSERT_TRUE(steps.await(HttpStep::Answered, "", kAddresses / 4));
    std::jthread signIn([&] {
      EXPECT_THAT(exchange(front.port(), address, ownersSignIn()), testing::HasSubstr(R"("code":0)"));
    });
    signIn.join();
    EXPECT_LE(crowdAhead(steps, kAddresses, address), 2u)
        << "sign-ins of the crowd taken by a worker while the other waited";
  }
}

TEST(HttpFront, OneAccountsSignInsAreHashedOneAtATimeAndAnotherAccountsTakesTheOtherWorker) {
  test::SandboxOnDisk disk(test::shippedData());
  disk.signUp("u", "13800000000");
  disk.signUp("z", "13800000001");
  Steps steps;
  // Ended after the front, which answers none of those that wait then.
  test::Loops signIns;
  const HttpFront front(disk.server, 0, {.hashPatience = kNever}, steps.watch());
  steps.hold(HttpStep::Unlocked);
  signInAgainAndAgain(signIns, front.port(), 8);
  ASSERT_TRUE(steps.await(HttpStep::Queued, "", 8));
  ASSERT_TRUE(steps.await(HttpStep::Unlocked, "", 1));
  const Socket other = connectTo(front.port(), "127.0.0.2");
  sendAll(other, post("/account/user/login", "identifier=z&password=right"));
  ASSERT_TRUE(steps.await(HttpStep::Unlocked, "127.0.0.2", 1)) << "the other worker is free for it";
  EXPECT_EQ(steps.count(HttpStep::Unlocked), 2u) << "one of the account's, and the other's";
  steps.release();
  EXPECT_THAT(readAll(other), testing::HasSubstr(R"("code":0)"));
}

TEST(HttpFront, ASignInThatWaitedPastItsClientsPatienceIsNotHashed) {
  test::SandboxOnDisk disk(test::shippedData());
  disk.signUp("u", "13800000000");
  Steps steps;
  const HttpFront front(disk.server, 0, {.hashPatience = 0ms}, steps.watch());
  EXPECT_THAT(exchange(front.port(), "127.0.0.1", post("/account/user/login", "identifier=u&password=right")),
              testing::StartsWith("HTTP/1.1 503"));
  EXPECT_EQ(steps.count(HttpStep::Unlocked), 0u);
  EXPECT_EQ(statusOf(front.port()), 200) << "a game request has no such patience";
}

TEST(HttpFront, AStrangersSignInWhosePatienceRanOutIsTakenBackWhileTheOwnersIsHashed) {
  test::SandboxOnDisk disk(test::shippedData());
  signUpCrowdsAndOwners(disk, true);
  Steps steps;
  // Long enough for the owner's to reach a worker, however busy the machine.
  const HttpFront front(disk.server, 0, {.hashPatience = 1s}, steps.watch());
  steps.hold(HttpStep::Unlocked, "127.0.0.1");
  std::jthread owner([&] { exchange(front.port(), "127.0.0.1", ownersSignIn()); });
  ASSERT_TRUE(steps.await(HttpStep::Unlocked, "127.0.0.1", 1));
  // Reads for less long than the owner is held.
  const Socket stranger = connectFrom(front.port(), "127.0.0.2", 0, 20s);
  sendAll(stranger, ownersSignIn());
  EXPECT_THAT(readAll(stranger), testing::StartsWith("HTTP/1.1 503"));
  EXPECT_EQ(steps.count(HttpStep::Answered, "127.0.0.1"), 0u) << "refused while the owner's still hashed";
  EXPECT_EQ(steps.count(HttpStep::InLine, "127.0.0.2"), 0u) << "never given to a worker";
  steps.release();
}

// One guest, from one address, tries every flood at once, while other players hold places and play: it takes
// no more than its address's share of places, whatever it does, and the server's memory keeps its bound.
TEST(HttpFront, OneGuestWhoTriesEveryFloodAtOnceTakesNoMoreThanItsShareOfPlaces) {
  test::SandboxOnDisk disk(test::shippedData());
  Server& server = disk.server;
  disk.signUp("u", "13800000000");
  const std::string played = disk.gameRequestOf("player");
  const std::string bulky = disk.bulkyRequestOf("guest");
  const std::string bigSignIn =
      post("/account/user/login", "identifier=u&password=right&padding=" + std::string(8'000'000, 'x'));
  // Fields, each of a byte or two.
  const std::string bigGameRequest = post("/game", std::string(8 << 20, 'x'));
  const std::string signIn = post("/account/user/login", "identifier=u&password=right");
  const std::string guess = post("/account/user/login", "identifier=u&password=wrong");

  // The guest's share, one idle place for each of eight others, and one for the player.
  constexpr size_t kOthers = 8;
  const HttpFront front(
      server, 0,
      {.head = kNever, .body = kNever, .connections = HttpLimits{}.connectionsPerPeer + kOthers + 1});
  const int port = front.port();
  constexpr const char* kGuest = "127.0.0.2";
  std::vector<Socket> others;
  for (size_t other = 0; other < kOthers; ++other) {
    others.push_back(connectTo(port, fmt::format("127.0.6.{}", other + 1)));
    sendAll(others.back(), "POST /game HTTP/1.1\r\nX-");
  }
  forgetPeakResident();
  const size_t before = peakResidentBytes();
  // Each flood counts itself in once it has gone round once.
  std::atomic<int> running = 0;
  const auto started = [&](int round) {
    if (round > 0) return;
    ++running;
    running.notify_all();
  };
  test::Loops guest;
  // Whole 8 MB sign-ins and game requests, closed at once.
  for (int thread = 0; thread < 6; ++thread) {
    guest.add([&, thread](const std::atomic<bool>& over) {
      for (int round = 0; !over; ++round) {
        sendAll(connectFrom(port, kGuest), thread % 2 ? bigSignIn : bigGameRequest);
        started(round);
      }
    });
  }
  // Heads whose bodies never come, a new one whenever the server refuses or cuts one.
  guest.add([&](const std::atomic<bool>& over) {
    test::holdOpen(port, kGuest, 64, headOf("/game", 10), over, [&] { started(0); });
  });
  // Readers of a large answer, 4 KB every 300 ms.
  for (int thread = 0; thread < 4; ++thread) {
    guest.add([&](const std::atomic<bool>& over) {
      test::readSlowly(port, kGuest, bulky, over, [&] { started(0); });
    });
  }
  // Sign-ins with the right password and with a wrong one, in loops.
  for (int thread = 0; thread < 10; ++thread) {
    guest.add([&, thread](const std::atomic<bool>& over) {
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
    failed += !exchange(port, "127.0.0.3", played).starts_with("HTTP/1.1 200");
  guest.stop();
  EXPECT_EQ(failed, 0);
  for (const Socket& socket : others) EXPECT_TRUE(silent(socket)) << "none of the others made way";
  EXPECT_LT((peakResidentBytes() - before) >> 20, 512u) << "MB that the server grew by";
}

}  // namespace
}  // namespace dw::sandbox
