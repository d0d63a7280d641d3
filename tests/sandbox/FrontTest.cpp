// The HTTP front under clients that misbehave.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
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
using Stopwatch = std::chrono::steady_clock;

/// A connection from a loopback address of its own, for a client that the front must tell apart.
int connectTo(int port, const char* from = "127.0.0.1") {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, from, &local.sin_addr);
  EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
  const timeval patience{.tv_sec = 3, .tv_usec = 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return fd;
}

/// What the server sends until it closes, or until three seconds pass.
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

size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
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

int statusOf(int port) {
  const auto reply = httplib::Client("127.0.0.1", port).Post("/game", "", "application/x-protobuf");
  return reply ? reply->status : 0;
}

TEST(HttpFront, DropsSlowClientsAndServesTheOthers) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0, {.head = 400ms, .body = 400ms, .connections = 6});

  // Each sends a byte of its head now and then, as if to keep a worker forever.
  std::vector<int> slow;
  for (int i = 0; i < 5; ++i) {
    slow.push_back(connectTo(front.port()));
    ASSERT_EQ(::send(slow.back(), "POST /game HTTP/1.1\r\nX-", 23, 0), 23);
  }
  const auto start = Stopwatch::now();
  EXPECT_EQ(statusOf(front.port()), 200);
  EXPECT_LT(Stopwatch::now() - start, 300ms) << "an ordinary request waits for nobody";

  slow.push_back(connectTo(front.port()));
  const int beyondTheCap = connectTo(front.port());
  EXPECT_THAT(readAll(beyondTheCap), testing::StartsWith("HTTP/1.1 503"));
  close(beyondTheCap);

  for (int tick = 0; tick < 6; ++tick) {
    std::this_thread::sleep_for(100ms);
    for (const int fd : slow) ::send(fd, "a", 1, MSG_NOSIGNAL);
  }
  const auto dropping = Stopwatch::now();
  for (const int fd : slow) {
    const std::string answer = readAll(fd);
    EXPECT_TRUE(answer.empty() || answer.starts_with("HTTP/1.1 408")) << answer;
    close(fd);
  }
  EXPECT_LT(Stopwatch::now() - dropping, 1s) << "the server has closed them all";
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

TEST(HttpFront, OnePeersIdleConnectionsLockNobodyOutAndTheirBodiesSoonTimeOut) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  const HttpFront front(server, 0, {.body = 300ms});
  // Heads that promise a body that never comes.
  std::vector<int> idle;
  for (int i = 0; i < 64; ++i) {
    idle.push_back(connectTo(front.port(), "127.0.0.2"));
    sendAll(idle.back(), headOf("/game", 10));
  }
  const auto start = Stopwatch::now();
  EXPECT_EQ(statusOf(front.port()), 200);
  EXPECT_LT(Stopwatch::now() - start, 200ms);

  int refused = 0, timedOut = 0;
  for (const int fd : idle) {
    const std::string answer = readAll(fd);
    refused += answer.starts_with("HTTP/1.1 503");
    timedOut += answer.starts_with("HTTP/1.1 408");
    close(fd);
  }
  EXPECT_EQ(refused, 56);
  EXPECT_EQ(timedOut, 8);
  EXPECT_LT(Stopwatch::now() - start, 1s);
}

TEST(HttpFront, ABodyTakesItsRoomBeforeItComesAndBeyondThePeersShareIsRefusedAtOnce) {
  ManualClock clock;
  Server server(test::shippedData(), clock, {});
  // A quarter of it, 4 MB, for each peer.
  const HttpFront front(server, 0, {.body = 1s, .waitingBytes = 16 << 20});
  constexpr size_t kBody = 3 << 20;
  const int first = connectTo(front.port(), "127.0.0.2");
  sendAll(first, headOf("/game", kBody));
  const int second = connectTo(front.port(), "127.0.0.2");
  const auto start = Stopwatch::now();
  sendAll(second, headOf("/game", kBody));
  EXPECT_THAT(readAll(second), testing::StartsWith("HTTP/1.1 503"));
  EXPECT_LT(Stopwatch::now() - start, 300ms);
  close(second);

  const int other = connectTo(front.port(), "127.0.0.3");
  sendAll(other, headOf("/game", kBody) + requestOfSize(kBody));
  EXPECT_THAT(readAll(other), testing::StartsWith("HTTP/1.1 200"));
  close(other);
  sendAll(first, requestOfSize(kBody));
  EXPECT_THAT(readAll(first), testing::StartsWith("HTTP/1.1 200")) << "what was taken in is answered";
  close(first);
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
  Server& server = disk.server;
  constexpr int kGuessers = 6;
  for (int account = 0; account < kGuessers; ++account)
    disk.signUp(fmt::format("u{}", account), fmt::format("1380000000{}", account));
  const HttpFront front(server, 0);

  // A request that needs the server's turn and nothing else.
  const auto latency = [&] {
    const int fd = connectTo(front.port());
    const std::string request = post("/account/user/certification/fetch", "");
    const auto start = Stopwatch::now();
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    readAll(fd);
    close(fd);
    return Stopwatch::now() - start;
  };
  const auto median = [](std::vector<Stopwatch::duration> times) {
    std::ranges::nth_element(times, times.begin() + times.size() / 2);
    return times[times.size() / 2];
  };
  std::vector<Stopwatch::duration> calm;
  for (int i = 0; i < 20; ++i) calm.push_back(latency());

  std::atomic<int> guessing = kGuessers;
  std::vector<std::jthread> guessers;
  for (int account = 0; account < kGuessers; ++account) {
    guessers.emplace_back([&, account] {
      const std::string from = fmt::format("127.0.0.{}", 2 + account);
      for (int guess = 0; guess < 4; ++guess) {
        const int fd = connectTo(front.port(), from.c_str());
        const std::string request =
            post("/account/user/login", fmt::format("identifier=u{}&password=wrong", account));
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
        EXPECT_THAT(readAll(fd), testing::HasSubstr(R"("code":1)"));
        close(fd);
      }
      --guessing;
    });
  }
  std::vector<Stopwatch::duration> attacked;
  while (guessing > 0 || attacked.size() < 5) attacked.push_back(latency());
  guessers.clear();
  EXPECT_LT(median(attacked), median(calm) + 20ms)
      << "with " << attacked.size() << " requests while " << kGuessers * 4 << " passwords were hashed";
}

TEST(HttpFront, AnAnswerReadSlowlyHoldsNoWorkerAndIsCutOffAtItsDeadline) {
  ServerOnDisk disk;
  const std::string played = disk.gameRequestOf("player");
  const std::string bulky = disk.bulkyRequestOf("guest");
  const HttpFront front(disk.server, 0, {.write = 600ms});
  const std::string bulkyRequest = headOf("/game", bulky.size()) + bulky;
  const int reader = connectTo(front.port());
  sendAll(reader, bulkyRequest);
  const size_t whole = readAll(reader).size();
  close(reader);
  ASSERT_GT(whole, 4'000'000u);

  std::vector<int> slow;
  for (int i = 0; i < 6; ++i) {
    slow.push_back(connectAsSlowReader(front.port(), "127.0.0.2"));
    sendAll(slow.back(), bulkyRequest);
  }
  std::this_thread::sleep_for(100ms);
  const int fd = connectTo(front.port());
  const auto start = Stopwatch::now();
  sendAll(fd, headOf("/game", played.size()) + played);
  EXPECT_THAT(readAll(fd), testing::StartsWith("HTTP/1.1 200"));
  EXPECT_LT(Stopwatch::now() - start, 200ms);
  close(fd);

  // The answers of one address go one after another, so on a slow build the last starts well after the first.
  std::this_thread::sleep_for(3s);
  for (const int reader : slow) {
    EXPECT_LT(readAll(reader).size(), whole) << "dropped before the end";
    close(reader);
  }
}

TEST(HttpFront, AClientWhoSendsManyRequestsAtOnceWaitsForItsOwnAndNotTheOthers) {
  ServerOnDisk disk;
  const std::string played = disk.gameRequestOf("player");
  const std::string bulky = disk.bulkyRequestOf("guest");
  const HttpFront front(disk.server, 0, {.connectionsPerPeer = 16});
  std::atomic<bool> playerSent = false;
  std::atomic<bool> playerAnswered = false;
  std::atomic<int> answeredMeanwhile = 0;
  std::vector<std::jthread> guest;
  for (int request = 0; request < 16; ++request) {
    guest.emplace_back([&] {
      const int fd = connectTo(front.port(), "127.0.0.2");
      sendAll(fd, headOf("/game", bulky.size()) + bulky);
      EXPECT_THAT(readAll(fd), testing::StartsWith("HTTP/1.1 200"));
      answeredMeanwhile += playerSent && !playerAnswered;
      close(fd);
    });
  }
  std::this_thread::sleep_for(30ms);
  const int fd = connectTo(front.port());
  sendAll(fd, headOf("/game", played.size()) + played);
  playerSent = true;
  EXPECT_THAT(readAll(fd), testing::StartsWith("HTTP/1.1 200"));
  playerAnswered = true;
  close(fd);
  guest.clear();
  EXPECT_LE(answeredMeanwhile, 2) << "the guest's requests that were answered while the player waited";
}

TEST(HttpFront, SignInsFromManyAddressesNeverHoldUpAGameRequest) {
  ServerOnDisk disk;
  disk.signUp("u", "13800000000");
  const std::string played = disk.gameRequestOf("player");
  const HttpFront front(disk.server, 0);
  std::atomic<bool> over = false;
  std::vector<std::jthread> signIns;
  for (int address = 0; address < 40; ++address) {
    signIns.emplace_back([&, from = fmt::format("127.0.1.{}", address + 1)] {
      const std::string request = post("/account/user/login", "identifier=u&password=right");
      while (!over) {
        const int fd = connectTo(front.port(), from.c_str());
        sendAll(fd, request);
        readAll(fd);
        close(fd);
      }
    });
  }
  std::this_thread::sleep_for(200ms);
  Stopwatch::duration longest{};
  for (int request = 0; request < 15; ++request) {
    const int fd = connectTo(front.port());
    const auto start = Stopwatch::now();
    sendAll(fd, headOf("/game", played.size()) + played);
    EXPECT_THAT(readAll(fd), testing::StartsWith("HTTP/1.1 200"));
    longest = std::max(longest, Stopwatch::now() - start);
    close(fd);
    std::this_thread::sleep_for(50ms);
  }
  over = true;
  EXPECT_LT(longest, 300ms);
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
  const size_t before = residentBytes();
  std::atomic<bool> over = false;
  std::atomic<size_t> peak = before;
  std::vector<std::jthread> guest;
  guest.emplace_back([&] {
    while (!over) {
      peak = std::max(peak.load(), residentBytes());
      std::this_thread::sleep_for(10ms);
    }
  });
  // Whole 8 MB sign-ins and game requests, closed at once.
  for (int thread = 0; thread < 6; ++thread) {
    guest.emplace_back([&, thread] {
      while (!over) {
        const int fd = connectTo(port, kGuest);
        sendAll(fd, thread % 2 ? bigSignIn : bigGameRequest);
        close(fd);
      }
    });
  }
  // Heads whose bodies never come.
  guest.emplace_back([&] {
    std::deque<int> idle;
    while (!over) {
      idle.push_back(connectTo(port, kGuest));
      sendAll(idle.back(), headOf("/game", 10));
      if (idle.size() > 64) close(idle.front()), idle.pop_front();
      std::this_thread::sleep_for(5ms);
    }
    for (const int fd : idle) close(fd);
  });
  // Readers of a large answer, 4 KB every 300 ms.
  for (int thread = 0; thread < 4; ++thread) {
    guest.emplace_back([&] {
      while (!over) {
        const int fd = connectAsSlowReader(port, kGuest);
        sendAll(fd, headOf("/game", bulky.size()) + bulky);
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
      while (!over) {
        const int fd = connectTo(port, kGuest);
        sendAll(fd, thread < 8 ? signIn : guess);
        readAll(fd);
        close(fd);
      }
    });
  }

  std::vector<Stopwatch::duration> waits;
  int failed = 0;
  for (const auto end = Stopwatch::now() + 3s; Stopwatch::now() < end;) {
    const int fd = connectTo(port, "127.0.0.3");
    const auto start = Stopwatch::now();
    sendAll(fd, headOf("/game", played.size()) + played);
    failed += !readAll(fd).starts_with("HTTP/1.1 200");
    waits.push_back(Stopwatch::now() - start);
    close(fd);
    std::this_thread::sleep_for(20ms);
  }
  over = true;
  guest.clear();
  const auto longest = std::chrono::duration_cast<std::chrono::milliseconds>(std::ranges::max(waits));
  const size_t grown = (peak - before) >> 20;
  std::cout << waits.size() << " requests, the longest " << longest.count() << " ms; memory grew " << grown
            << " MB\n";
  EXPECT_EQ(failed, 0);
  EXPECT_LT(longest, 500ms);
  EXPECT_LT(grown, 512u);
}

}  // namespace
}  // namespace dw::sandbox
