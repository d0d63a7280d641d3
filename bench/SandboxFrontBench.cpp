// What another player waits for while one guest, or a few addresses, misbehave against the sandbox's HTTP
// front: each figure beside a calm run of the same front in the same process.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "bench/Measures.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "core/Strings.h"
#include "properties/propertiesLoader.h"
#include "protocol/account.proto.h"
#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "sandbox/Context.h"
#include "sandbox/HttpFront.h"
#include "sandbox/Server.h"
#include "sandbox/state/fights.pb.h"

namespace dw::sandbox {
namespace {

using Wall = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kBystanderRequests = 200;

const GameData& shipped() {
  static const GameData data = [] {
    stringStore().load(SearchPaths::shipped());
    return loadGameData(SearchPaths::shipped());
  }();
  return data;
}

/// A connection from a loopback address of its own; a small receive buffer makes a slow reader.
int connectFrom(int port, const std::string& from, int receiveBuffer = 0) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (receiveBuffer) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  ::bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  ::connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server);
  const timeval patience{.tv_sec = 30, .tv_usec = 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  return fd;
}

void sendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
}

std::string readAll(int fd) {
  std::string text;
  char chunk[16 << 10];
  for (ssize_t got; (got = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) text.append(chunk, got);
  return text;
}

std::string exchange(int port, const std::string& from, std::string_view request) {
  const int fd = connectFrom(port, from);
  sendAll(fd, request);
  std::string answer = readAll(fd);
  close(fd);
  return answer;
}

std::string headOf(std::string_view path, size_t length) {
  return fmt::format("POST {} HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", path, length);
}

std::string post(std::string_view path, std::string_view body) {
  return headOf(path, body.size()) + std::string(body);
}

/// On disk, so that passwords are hashed at full strength.
struct Sandbox {
  /// With the password "right".
  void signUp(const std::string& name, const std::string& mobile) {
    server.handle({"/account/user/vacode/register", {}, "mobile=" + mobile});
    server.handle({"/account/user/register",
                   {},
                   fmt::format("mobile={}&username={}&password=right&vacode={}", mobile, name, code)});
  }

  /// The body of a request of a new veteran that changes nothing.
  pb::RequestCommand requestOf(const std::string& guest) {
    server.addPlayer(guest, Preset::Veteran);
    pb::RequestCommand login;
    login.mutable_head()->set_account(guest);
    login.mutable_logincommand();
    pb::ResponseCommand reply;
    reply.ParseFromString(server.handle({std::string(kGamePath), {}, login.SerializeAsString()}).body);
    pb::RequestCommand request;
    request.mutable_head()->set_account(guest);
    request.mutable_head()->set_session(reply.userinfocommand().user().session());
    request.mutable_head()->set_userid(reply.userinfocommand().user().id());
    return request;
  }
  std::string gameRequestOf(const std::string& guest) {
    return post(kGamePath, requestOf(guest).SerializeAsString());
  }
  /// For the guest's fights, 4 MB of them.
  std::string bulkyRequestOf(const std::string& guest) {
    pb::RequestCommand request = requestOf(guest);
    server.edit(guest, [](Context& context) {
      for (int fight = 0; fight < 16; ++fight)
        context.state<state::Fights>().add_records()->set_fightinfo(std::string(250 << 10, 'x'));
    });
    request.mutable_getfightinfocommand();
    return post(kGamePath, request.SerializeAsString());
  }

  const TemporaryDir folder;
  ManualClock clock;
  std::string code;
  Server server{
      shipped(), clock, {.dataDir = folder.path(), .sendCode = [this](const auto&, const auto& sent) {
                           code = sent;
                         }}};
  /// The request whose waits are measured.
  const std::string played = gameRequestOf("player");
};

/// Asks for `request` again and again, and takes its answer 4 KB every 300 ms.
void readSlowly(int port, const std::string& from, const std::string& request,
                const std::atomic<bool>& over) {
  while (!over) {
    const int fd = connectFrom(port, from, 4096);
    sendAll(fd, request);
    char chunk[4096];
    while (!over && ::recv(fd, chunk, sizeof chunk, MSG_DONTWAIT) != 0) std::this_thread::sleep_for(300ms);
    close(fd);
  }
}

/// Threads that misbehave until they are told that it is over.
class Attack {
 public:
  ~Attack() { stop(); }
  void add(std::function<void(const std::atomic<bool>& over)> loop) {
    threads_.emplace_back([this, loop = std::move(loop)] { loop(over_); });
  }
  void stop() {
    over_ = true;
    threads_.clear();
  }

 private:
  std::atomic<bool> over_ = false;
  std::vector<std::jthread> threads_;
};

struct Waits {
  std::vector<double> milliseconds;
  int failed = 0;

  double percentile(double share) {
    std::ranges::sort(milliseconds);
    return milliseconds[static_cast<size_t>(share * static_cast<double>(milliseconds.size() - 1))];
  }
};

/// A player's requests, one after another from an address of its own.
Waits bystander(int port, const std::string& request) {
  Waits waits;
  for (int i = 0; i < kBystanderRequests; ++i) {
    const auto start = Wall::now();
    waits.failed += !exchange(port, "127.0.0.1", request).starts_with("HTTP/1.1 200");
    waits.milliseconds.push_back(std::chrono::duration<double, std::milli>(Wall::now() - start).count());
  }
  return waits;
}

/// Runs the bystander calm, then while `attack` starts and runs, and gives both medians and 99th percentiles.
void beside(benchmark::State& state, int port, const std::string& request,
            const std::function<void(Attack&)>& attack) {
  for (auto _ : state) {
    Waits calm = bystander(port, request);
    Attack running;
    attack(running);
    // Until the attack is in full swing.
    std::this_thread::sleep_for(300ms);
    Waits attacked = bystander(port, request);
    running.stop();
    state.counters["calm_p50_ms"] = calm.percentile(0.5);
    state.counters["calm_p99_ms"] = calm.percentile(0.99);
    state.counters["p50_ms"] = attacked.percentile(0.5);
    state.counters["p99_ms"] = attacked.percentile(0.99);
    state.counters["refused"] = attacked.failed;
  }
}

// Six addresses guess the passwords of six accounts: each guess is a full-strength hash.
void FrontBesidePasswordGuesses(benchmark::State& state) {
  Sandbox sandbox;
  for (int account = 0; account < 6; ++account)
    sandbox.signUp(fmt::format("u{}", account), fmt::format("1380000000{}", account));
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int account = 0; account < 6; ++account) {
      attack.add([&, account](const std::atomic<bool>& over) {
        const std::string guess =
            post("/account/user/login", fmt::format("identifier=u{}&password=wrong", account));
        while (!over) exchange(front.port(), fmt::format("127.0.0.{}", 2 + account), guess);
      });
    }
  });
}
BENCHMARK(FrontBesidePasswordGuesses)->Unit(benchmark::kSecond)->Iterations(1);

// Forty addresses sign in with the right password, again and again.
void FrontBesideSignInsFrom40Addresses(benchmark::State& state) {
  Sandbox sandbox;
  sandbox.signUp("u", "13800000000");
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < 40; ++address) {
      attack.add([&, from = fmt::format("127.0.1.{}", address + 1)](const std::atomic<bool>& over) {
        const std::string signIn = post("/account/user/login", "identifier=u&password=right");
        while (!over) exchange(front.port(), from, signIn);
      });
    }
  });
}
BENCHMARK(FrontBesideSignInsFrom40Addresses)->Unit(benchmark::kSecond)->Iterations(1);

// One guest asks for its 4 MB of fights sixteen times at once, and again as each is answered.
void FrontBesideManyRequestsAtOnce(benchmark::State& state) {
  Sandbox sandbox;
  const std::string bulky = sandbox.bulkyRequestOf("guest");
  const HttpFront front(sandbox.server, 0, {.connectionsPerPeer = 16});
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int thread = 0; thread < 16; ++thread) {
      attack.add([&](const std::atomic<bool>& over) {
        while (!over) exchange(front.port(), "127.0.0.2", bulky);
      });
    }
  });
}
BENCHMARK(FrontBesideManyRequestsAtOnce)->Unit(benchmark::kSecond)->Iterations(1);

// Six readers of 4 MB answers who take 4 KB every 300 ms.
void FrontBesideSlowReaders(benchmark::State& state) {
  Sandbox sandbox;
  const std::string bulky = sandbox.bulkyRequestOf("guest");
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int thread = 0; thread < 6; ++thread) {
      attack.add([&](const std::atomic<bool>& over) { readSlowly(front.port(), "127.0.0.2", bulky, over); });
    }
  });
}
BENCHMARK(FrontBesideSlowReaders)->Unit(benchmark::kSecond)->Iterations(1);

// One guest from one address tries every flood at once: 8 MB game requests of one-byte fields and 8 MB
// sign-ins, idle heads, slow readers of 4 MB answers, and sign-ins in loops, right and wrong.
void FrontBesideEveryFloodFromOneGuest(benchmark::State& state) {
  Sandbox sandbox;
  sandbox.signUp("u", "13800000000");
  const std::string bulky = sandbox.bulkyRequestOf("guest");
  const std::string bigSignIn =
      post("/account/user/login", "identifier=u&password=right&padding=" + std::string(8'000'000, 'x'));
  const std::string bigGameRequest = post(kGamePath, std::string(8 << 20, 'x'));
  const std::string signIn = post("/account/user/login", "identifier=u&password=right");
  const std::string guess = post("/account/user/login", "identifier=u&password=wrong");
  const HttpFront front(sandbox.server, 0);
  const int port = front.port();
  const std::string guest = "127.0.0.2";
  const double before = residentMegabytes();
  std::atomic<double> peak = before;
  beside(state, port, sandbox.played, [&](Attack& attack) {
    attack.add([&](const std::atomic<bool>& over) {
      while (!over) {
        peak = std::max(peak.load(), residentMegabytes());
        std::this_thread::sleep_for(10ms);
      }
    });
    for (int thread = 0; thread < 6; ++thread) {
      attack.add([&, thread](const std::atomic<bool>& over) {
        while (!over) {
          const int fd = connectFrom(port, guest);
          sendAll(fd, thread % 2 ? bigSignIn : bigGameRequest);
          close(fd);
        }
      });
    }
    attack.add([&](const std::atomic<bool>& over) {
      std::vector<int> idle;
      while (!over) {
        idle.push_back(connectFrom(port, guest));
        sendAll(idle.back(), headOf(kGamePath, 10));
        if (idle.size() > 64) close(idle.front()), idle.erase(idle.begin());
        std::this_thread::sleep_for(5ms);
      }
      for (const int fd : idle) close(fd);
    });
    for (int thread = 0; thread < 4; ++thread) {
      attack.add([&](const std::atomic<bool>& over) { readSlowly(port, guest, bulky, over); });
    }
    for (int thread = 0; thread < 10; ++thread) {
      attack.add([&, thread](const std::atomic<bool>& over) {
        while (!over) exchange(port, guest, thread < 8 ? signIn : guess);
      });
    }
  });
  state.counters["grown_mb"] = peak - before;
}
BENCHMARK(FrontBesideEveryFloodFromOneGuest)->Unit(benchmark::kSecond)->Iterations(1);

// Sixteen or sixty-four addresses ask for the power ranking again and again, among a thousand players.
void FrontBesideRankingsFromManyAddresses(benchmark::State& state) {
  Sandbox sandbox;
  for (int player = 0; player < 1000; ++player)
    sandbox.server.addPlayer(fmt::format("many{}", player), Preset::New);
  pb::RequestCommand ranking = sandbox.requestOf("ranker");
  ranking.mutable_rankcommand()->set_type(2);
  const std::string asked = post(kGamePath, ranking.SerializeAsString());
  const HttpFront front(sandbox.server, 0);
  const double before = residentMegabytes();
  std::atomic<double> peak = before;
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    attack.add([&](const std::atomic<bool>& over) {
      while (!over) {
        peak = std::max(peak.load(), residentMegabytes());
        std::this_thread::sleep_for(10ms);
      }
    });
    for (int address = 0; address < state.range(0); ++address) {
      attack.add([&, from = fmt::format("127.0.5.{}", address + 1)](const std::atomic<bool>& over) {
        while (!over) exchange(front.port(), from, asked);
      });
    }
  });
  state.counters["grown_mb"] = peak - before;
}
BENCHMARK(FrontBesideRankingsFromManyAddresses)->Arg(16)->Arg(64)->Unit(benchmark::kSecond)->Iterations(1);

// Sixteen addresses send 8 MB bodies again and again, most of them refused at their heads for the room they
// would take, and sent on regardless.
void FrontBesideRefusedBodiesFrom16Addresses(benchmark::State& state) {
  Sandbox sandbox;
  const std::string body = post(kGamePath, std::string(8 << 20, 'x'));
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < 16; ++address) {
      attack.add([&, from = fmt::format("127.0.2.{}", address + 1)](const std::atomic<bool>& over) {
        while (!over) exchange(front.port(), from, body);
      });
    }
  });
}
BENCHMARK(FrontBesideRefusedBodiesFrom16Addresses)->Unit(benchmark::kSecond)->Iterations(1);

/// Keeps `count` connections from `from` open with what `sent` begins, opening another as each is refused or
/// cut.
void holdOpen(int port, const std::string& from, int count, const std::string& sent,
              const std::atomic<bool>& over) {
  std::vector<pollfd> held;
  const auto open = [&] {
    const int fd = connectFrom(port, from);
    sendAll(fd, sent);
    return pollfd{.fd = fd, .events = POLLIN};
  };
  for (int i = 0; i < count; ++i) held.push_back(open());
  while (!over) {
    ::poll(held.data(), held.size(), 50);
    for (pollfd& one : held) {
      if (one.revents == 0) continue;
      close(one.fd);
      one = open();
    }
  }
  for (const pollfd& one : held) close(one.fd);
}

// Eight addresses hold eight idle heads each: every connection that the front allows.
void FrontBesideIdleHeadsFrom8Addresses(benchmark::State& state) {
  Sandbox sandbox;
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < 8; ++address) {
      attack.add([&, from = fmt::format("127.0.3.{}", address + 1)](const std::atomic<bool>& over) {
        holdOpen(front.port(), from, 8, headOf(kGamePath, 10), over);
      });
    }
  });
}
BENCHMARK(FrontBesideIdleHeadsFrom8Addresses)->Unit(benchmark::kSecond)->Iterations(1);

// Eight addresses announce two 8 MB bodies each that never come: all the room for bodies, and more.
void FrontBesideSlowBodiesFrom8Addresses(benchmark::State& state) {
  Sandbox sandbox;
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < 8; ++address) {
      attack.add([&, from = fmt::format("127.0.3.{}", address + 1)](const std::atomic<bool>& over) {
        holdOpen(front.port(), from, 2, headOf(kGamePath, 8 << 20) + "x", over);
      });
    }
  });
}
BENCHMARK(FrontBesideSlowBodiesFrom8Addresses)->Unit(benchmark::kSecond)->Iterations(1);

// Forty addresses send valid game requests in loops, four at a time each.
void FrontBesideValidRequestsFrom40Addresses(benchmark::State& state) {
  Sandbox sandbox;
  const std::string theirs = sandbox.gameRequestOf("guest");
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < 40; ++address) {
      for (int thread = 0; thread < 4; ++thread) {
        attack.add([&, from = fmt::format("127.0.4.{}", address + 1)](const std::atomic<bool>& over) {
          while (!over) exchange(front.port(), from, theirs);
        });
      }
    }
  });
}
BENCHMARK(FrontBesideValidRequestsFrom40Addresses)->Unit(benchmark::kSecond)->Iterations(1);

// The server's own work on requests that it refuses for their size, beside what the refused work would cost.
void SandboxRefusesHugeRequests(benchmark::State& state) {
  ManualClock clock;
  Server server(shipped(), clock, {});
  const std::string huge(8'000'000, 'A');
  const std::string fields(8 << 20, 'x');
  for (auto _ : state) {
    double start = threadMilliseconds();
    server.handle({"/account/user/login", {}, "identifier=" + huge + "&password=x"});
    state.counters["identifier_ms"] = threadMilliseconds() - start;
    start = threadMilliseconds();
    server.handle({"/account/user/login", {}, "identifier=bob&password=x&padding=" + huge});
    state.counters["form_of_that_size_ms"] = threadMilliseconds() - start;
    start = threadMilliseconds();
    server.handle({std::string(kGamePath), {}, fields});
    state.counters["fields_ms"] = threadMilliseconds() - start;
    start = threadMilliseconds();
    pb::RequestCommand().ParseFromString(fields);
    state.counters["building_them_ms"] = threadMilliseconds() - start;
  }
}
BENCHMARK(SandboxRefusesHugeRequests)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace dw::sandbox
