// What another player waits for while one guest, or a few addresses, misbehave against the sandbox's HTTP
// front: each figure beside a calm run of the same front in the same process.
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <poll.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "bench/Measures.h"
#include "core/Clock.h"
#include "core/Strings.h"
#include "properties/propertiesLoader.h"
#include "protocol/account.proto.h"
#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "sandbox/HttpFront.h"
#include "sandbox/Server.h"
#include "tests/support/Loopback.h"
#include "tests/support/ShippedData.h"

namespace dw::sandbox {
namespace {

using Wall = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kBystanderRequests = 200;

using test::connectFrom;
using test::exchange;
using test::headOf;
using test::holdOpen;
using test::post;
using test::readSlowly;
using test::sendAll;
using test::Socket;

struct Sandbox : test::SandboxOnDisk {
  Sandbox() : SandboxOnDisk(test::shippedDataAndTexts()) {}
  /// The request whose waits are measured.
  const std::string played = gameRequestOf("player");
};

/// Threads that misbehave until they are told that it is over.
using Attack = test::Loops;

struct Waits {
  std::vector<double> milliseconds;
  int failed = 0;

  /// Times one exchange: an answer but a 200 counts as failed.
  void time(const std::function<std::string()>& exchanged) {
    const auto start = Wall::now();
    failed += !exchanged().starts_with("HTTP/1.1 200");
    milliseconds.push_back(std::chrono::duration<double, std::milli>(Wall::now() - start).count());
  }

  double percentile(double share) {
    std::ranges::sort(milliseconds);
    return milliseconds[static_cast<size_t>(share * static_cast<double>(milliseconds.size() - 1))];
  }
};

/// A player's requests, one after another from an address of its own, `gap` apart.
Waits bystander(int port, const std::string& request, int count, std::chrono::milliseconds gap = {}) {
  Waits waits;
  for (int i = 0; i < count; ++i) {
    std::this_thread::sleep_for(gap);
    waits.time([&] { return exchange(port, "127.0.0.1", request); });
  }
  return waits;
}

/// What the process's allocator holds for it, freed memory that it keeps apart.
double heapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// How far the process's resident memory, and what it has allocated, rise above where they stood when this
/// was made, while `attack` runs.
class Growth {
 public:
  explicit Growth(Attack& attack) {
    attack.add([this](const std::atomic<bool>& over) {
      while (!over) {
        peak_ = std::max(peak_.load(), residentMegabytes());
        heapPeak_ = std::max(heapPeak_.load(), heapMegabytes());
        std::this_thread::sleep_for(10ms);
      }
    });
  }
  void count(benchmark::State& state) const {
    state.counters["grown_mb"] = peak_ - before_;
    state.counters["heap_grown_mb"] = heapPeak_ - heapBefore_;
  }

 private:
  const double before_ = residentMegabytes();
  const double heapBefore_ = heapMegabytes();
  std::atomic<double> peak_ = before_;
  std::atomic<double> heapPeak_ = heapBefore_;
};

/// Runs the bystander calm, then while `attack` starts and runs, and gives both medians and 99th percentiles,
/// and how far the process's resident memory rose above where it stood before the attack.
void beside(benchmark::State& state, int port, const std::string& request,
            const std::function<void(Attack&)>& attack, int requests = kBystanderRequests) {
  for (auto _ : state) {
    Waits calm = bystander(port, request, requests);
    Attack running;
    const Growth growth(running);
    attack(running);
    // Until the attack is in full swing.
    std::this_thread::sleep_for(300ms);
    Waits attacked = bystander(port, request, requests);
    running.stop();
    growth.count(state);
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
  beside(state, port, sandbox.played, [&](Attack& attack) {
    for (int thread = 0; thread < 6; ++thread) {
      attack.add([&, thread](const std::atomic<bool>& over) {
        while (!over) sendAll(connectFrom(port, guest), thread % 2 ? bigSignIn : bigGameRequest);
      });
    }
    attack.add([&](const std::atomic<bool>& over) {
      std::vector<Socket> idle;
      while (!over) {
        idle.push_back(connectFrom(port, guest));
        sendAll(idle.back(), headOf(kGamePath, 10));
        if (idle.size() > 64) idle.erase(idle.begin());
        std::this_thread::sleep_for(5ms);
      }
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
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < state.range(0); ++address) {
      attack.add([&, from = fmt::format("127.0.5.{}", address + 1)](const std::atomic<bool>& over) {
        while (!over) exchange(front.port(), from, asked);
      });
    }
  });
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

// Sixty-four addresses hold one idle head each, and open another whenever one is refused or cut.
void FrontBesideIdleHeadsFrom64Addresses(benchmark::State& state) {
  Sandbox sandbox;
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < 64; ++address) {
      attack.add([&, from = fmt::format("127.0.5.{}", address + 1)](const std::atomic<bool>& over) {
        holdOpen(front.port(), from, 1, "POST /game HTTP/1.1\r\nX-", over);
      });
    }
  });
}
BENCHMARK(FrontBesideIdleHeadsFrom64Addresses)->Unit(benchmark::kSecond)->Iterations(1);

// Eight or sixty-four addresses with eight readers each of 4 MB answers, who take 4 KB every 300 ms.
void FrontBesideSlowReadersFromManyAddresses(benchmark::State& state) {
  Sandbox sandbox;
  const std::string bulky = sandbox.bulkyRequestOf("guest");
  const HttpFront front(sandbox.server, 0);
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < state.range(0); ++address) {
      for (int thread = 0; thread < 8; ++thread) {
        attack.add([&, from = fmt::format("127.0.6.{}", address + 1)](const std::atomic<bool>& over) {
          readSlowly(front.port(), from, bulky, over);
        });
      }
    }
  });
}
BENCHMARK(FrontBesideSlowReadersFromManyAddresses)->Arg(8)->Arg(64)->Unit(benchmark::kSecond)->Iterations(1);

/// Reads the answer to `request` at `bytesPerSecond`, through a receive buffer that holds little more than
/// the last read; how much of it came.
size_t readAtPace(int port, const std::string& request, double bytesPerSecond,
                  const std::string& from = "127.0.0.1", const std::atomic<bool>& over = false,
                  int receiveBuffer = 64 << 10) {
  const Socket socket = connectFrom(port, from, receiveBuffer);
  sendAll(socket, request);
  const auto start = Wall::now();
  size_t got = 0;
  char chunk[16 << 10];
  while (!over) {
    const double due = bytesPerSecond * std::chrono::duration<double>(Wall::now() - start).count();
    if (static_cast<double>(got) >= due) {
      std::this_thread::sleep_for(2ms);
      continue;
    }
    const size_t wanted = std::min(sizeof chunk, static_cast<size_t>(due - static_cast<double>(got)) + 1);
    const ssize_t read = ::recv(socket.fd(), chunk, wanted, 0);
    if (read <= 0) break;
    got += static_cast<size_t>(read);
  }
  return got;
}

// Ninety addresses each hold one answer of 3.67 MB that they never read, asking again once it is cut, past
// the 256 MB of unread answers in all; a bystander reads its own 4.19 MB of fights eight times, at 1500 or
// 4000 KB a second, each within the 5 s that an answer is allowed: first calm, then beside them.
void FrontBesideLightHolders(benchmark::State& state) {
  Sandbox sandbox;
  const std::string own = sandbox.bulkyRequestOf("guest");
  const std::string theirs = sandbox.bulkyRequestOf("holder", 14);
  const HttpFront front(sandbox.server, 0);
  const size_t whole = exchange(front.port(), "127.0.0.1", own).size();
  const double pace = static_cast<double>(state.range(0)) * 1000;
  const auto reads = [&] {
    int completed = 0;
    for (int read = 0; read < 8; ++read) completed += readAtPace(front.port(), own, pace) >= whole;
    return completed;
  };
  for (auto _ : state) {
    const int calm = reads();
    Attack attack;
    const Growth growth(attack);
    std::atomic<int> holding = 0;
    for (int address = 0; address < 90; ++address) {
      attack.add([&, from = fmt::format("127.0.7.{}", address + 1)](const std::atomic<bool>& over) {
        for (bool first = true; !over; first = false) {
          const Socket socket = connectFrom(front.port(), from, 4096);
          sendAll(socket, theirs);
          pollfd watched{.fd = socket.fd(), .events = POLLIN};
          while (!over && ::poll(&watched, 1, 50) == 0) {
          }
          if (first) ++holding;
          // Until the front cuts it: it cannot tell, for it reads nothing of what is still on its way.
          for (const auto cut = Wall::now() + 5s; !over && Wall::now() < cut;)
            std::this_thread::sleep_for(50ms);
        }
      });
    }
    // Until each holds its answer.
    while (holding < 90) std::this_thread::sleep_for(10ms);
    const int completed = reads();
    attack.stop();
    state.counters["calm_completed_of_8"] = calm;
    state.counters["completed_of_8"] = completed;
    growth.count(state);
  }
}
BENCHMARK(FrontBesideLightHolders)->Arg(1500)->Arg(4000)->Unit(benchmark::kSecond)->Iterations(1);

/// Opens `count` connections from `from` that each ask for `request` and read nothing of their answer, the
/// kernels' buffers apart; every `period`, closes them and asks again.
void holdUnread(int port, const std::string& from, const std::string& request, int count, int receiveBuffer,
                std::chrono::milliseconds period, const std::atomic<bool>& over) {
  while (!over) {
    std::vector<Socket> held;
    for (int i = 0; i < count; ++i) {
      held.push_back(connectFrom(port, from, receiveBuffer));
      sendAll(held.back(), request);
    }
    for (const auto again = Wall::now() + period; !over && Wall::now() < again;)
      std::this_thread::sleep_for(50ms);
  }
}

// Past the 256 MB of unread answers in all, a bystander's game requests, then an owner's ten sign-ins and ten
// code requests, beside sixteen addresses of eight readers each that take 3.67 MB answers at 800 KB/s, in
// time (0); ten addresses of eight that read nothing but what a 1 MB receive buffer takes at once, asking
// again every 2.5 s (1); or 128 addresses of eight that leave 0.5 MB answers unread through a 4 KB receive
// buffer, asking again every 5 s (2).
void FrontBesideReadersPastTheBound(benchmark::State& state) {
  Sandbox sandbox;
  sandbox.signUp("owner", "13800000001");
  const std::string owner = post("/account/user/login", "identifier=owner&password=right");
  const int mode = static_cast<int>(state.range(0));
  const std::string theirs = sandbox.bulkyRequestOf("holder", mode == 2 ? 2 : 14);
  const HttpFront front(sandbox.server, 0);
  const size_t whole = exchange(front.port(), "127.0.0.1", theirs).size();
  const std::string code = post("/account/user/vacode/login", "mobile=13800000001");
  const auto signIns = [&] {
    int refused = 0;
    for (int i = 0; i < 10; ++i)
      refused += !exchange(front.port(), "127.0.0.1", owner).starts_with("HTTP/1.1 200");
    return refused;
  };
  // Only one text a minute goes to a number: what is counted is the front's refusal.
  const auto codes = [&] {
    int refused = 0;
    for (int i = 0; i < 10; ++i)
      refused += exchange(front.port(), "127.0.0.1", code).starts_with("HTTP/1.1 503");
    return refused;
  };
  for (auto _ : state) {
    Waits calm = bystander(front.port(), sandbox.played, kBystanderRequests);
    const int calmRefused = signIns() + codes();
    Attack attack;
    const Growth growth(attack);
    std::atomic<int> read = 0;
    std::atomic<int> cut = 0;
    std::atomic<int> turnedAway = 0;
    const int addresses = mode == 0 ? 16 : mode == 1 ? 10 : 128;
    for (int address = 0; address < addresses; ++address) {
      const std::string from = fmt::format("127.0.9.{}", address + 1);
      if (mode != 0) {
        attack.add([&, from](const std::atomic<bool>& over) {
          holdUnread(front.port(), from, theirs, 8, mode == 1 ? 1 << 20 : 4096, mode == 1 ? 2500ms : 5000ms,
                     over);
        });
        continue;
      }
      for (int reader = 0; reader < 8; ++reader) {
        attack.add([&, from](const std::atomic<bool>& over) {
          while (!over) {
            const size_t came = readAtPace(front.port(), theirs, 800'000, from, over);
            if (over) break;
            // A refusal is a few hundred bytes: the address is past its share, and asks again soon after.
            if (came < 1000) {
              ++turnedAway;
              std::this_thread::sleep_for(100ms);
            } else {
              (came >= whole ? read : cut) += 1;
            }
          }
        });
      }
    }
    // Until the answers in hand are past the bound; then over some eight seconds, so that their readers end
    // some reads meanwhile.
    const auto begun = Wall::now();
    std::this_thread::sleep_for(1500ms);
    Waits attacked = bystander(front.port(), sandbox.played, kBystanderRequests, 25ms);
    const int refused = signIns();
    const int codesRefused = codes();
    std::this_thread::sleep_until(begun + 10s);
    attack.stop();
    growth.count(state);
    state.counters["calm_p50_ms"] = calm.percentile(0.5);
    state.counters["calm_refused"] = calmRefused;
    state.counters["p50_ms"] = attacked.percentile(0.5);
    state.counters["p99_ms"] = attacked.percentile(0.99);
    state.counters["refused"] = attacked.failed;
    state.counters["signins_refused"] = refused;
    state.counters["codes_refused"] = codesRefused;
    if (mode == 0) {
      state.counters["their_reads_whole"] = read.load();
      state.counters["their_reads_cut"] = cut.load();
      state.counters["their_reads_refused"] = turnedAway.load();
    }
  }
}
BENCHMARK(FrontBesideReadersPastTheBound)->DenseRange(0, 2)->Unit(benchmark::kSecond)->Iterations(1);

// Past the 256 MB of unread answers, many addresses that hold little each ask for a large answer: 250
// addresses of one reader each that take 4.19 MB of fights at 1.2 MB/s through a 16 KB receive buffer, in
// time, and ask again (0); 64 addresses of eight readers (1), or 400 addresses of one (2), that read 64 bytes
// of it through a 4 KB receive buffer, and ask again once it is cut at 5 s. A bystander plays a game request
// every 25 ms meanwhile, for 20 s at most.
void FrontBesideManyAddressesOfLargeAnswers(benchmark::State& state) {
  Sandbox sandbox;
  const std::string theirs = sandbox.bulkyRequestOf("holder");
  const HttpFront front(sandbox.server, 0);
  const int port = front.port();
  const size_t whole = exchange(port, "127.0.0.1", theirs).size();
  const int mode = static_cast<int>(state.range(0));
  const int addresses = mode == 0 ? 250 : mode == 1 ? 64 : 400;
  const int readers = mode == 1 ? 8 : 1;
  for (auto _ : state) {
    Waits calm = bystander(port, sandbox.played, 100);
    Attack attack;
    const Growth growth(attack);
    std::atomic<int> read = 0;
    std::atomic<int> cut = 0;
    std::atomic<int> turnedAway = 0;
    for (int address = 0; address < addresses; ++address) {
      const std::string from = fmt::format("127.0.{}.{}", 10 + address / 200, address % 200 + 1);
      for (int reader = 0; reader < readers; ++reader) {
        attack.add([&, from](const std::atomic<bool>& over) {
          while (!over) {
            size_t came = 0;
            if (mode == 0) {
              came = readAtPace(port, theirs, 1'200'000, from, over, 16 << 10);
            } else {
              const Socket socket = connectFrom(port, from, 4096);
              sendAll(socket, theirs);
              char head[64];
              size_t got = 0;
              for (pollfd watched{.fd = socket.fd(), .events = POLLIN}; !over && got < sizeof head;) {
                if (::poll(&watched, 1, 50) != 1) continue;
                const ssize_t more = ::recv(socket.fd(), head + got, sizeof head - got, 0);
                if (more <= 0) break;
                got += static_cast<size_t>(more);
              }
              if (std::string_view(head, got).starts_with("HTTP/1.1 503")) {
                ++turnedAway;
                std::this_thread::sleep_for(100ms);
                continue;
              }
              // Until the front cuts it: it cannot tell, for it reads nothing of what is still on its way.
              for (const auto again = Wall::now() + 5s; !over && Wall::now() < again;)
                std::this_thread::sleep_for(50ms);
              continue;
            }
            if (over) break;
            // A refusal is a few hundred bytes.
            if (came < 1000) {
              ++turnedAway;
              std::this_thread::sleep_for(100ms);
            } else {
              (came >= whole ? read : cut) += 1;
            }
          }
        });
      }
    }
    std::this_thread::sleep_for(1500ms);
    Waits attacked;
    for (const auto end = Wall::now() + 20s; attacked.milliseconds.size() < 200 && Wall::now() < end;) {
      attacked.time([&] { return exchange(port, "127.0.0.1", sandbox.played); });
      std::this_thread::sleep_for(25ms);
    }
    attack.stop();
    growth.count(state);
    state.counters["calm_p50_ms"] = calm.percentile(0.5);
    state.counters["played"] = static_cast<double>(attacked.milliseconds.size());
    state.counters["p50_ms"] = attacked.percentile(0.5);
    state.counters["p99_ms"] = attacked.percentile(0.99);
    state.counters["refused"] = attacked.failed;
    if (mode == 0) {
      state.counters["their_reads_whole"] = read.load();
      state.counters["their_reads_cut"] = cut.load();
    }
    state.counters["their_refused"] = turnedAway.load();
  }
}
BENCHMARK(FrontBesideManyAddressesOfLargeAnswers)->DenseRange(0, 2)->Unit(benchmark::kSecond)->Iterations(1);

/// Accounts `prefix`0, `prefix`1, … with the password "right", their numbers `numbers`0000, `numbers`0001, ….
void signUpMany(Sandbox& sandbox, int64_t count, const std::string& prefix, const std::string& numbers) {
  for (int64_t account = 0; account < count; ++account)
    sandbox.signUp(fmt::format("{}{}", prefix, account), fmt::format("{}{:04}", numbers, account));
}

/// What each kind of a player's sign-in waited.
struct SignInWaits {
  Waits owner;
  Waits first;
  Waits registration;
};

/// How a player signs in to the account that it owns.
enum class Owning {
  /// "owner", again and again, from the address that it signed in from in the calm: as often as a crowd.
  OverAndOver,
  /// Each turn another of eight, each from its own address, once in the calm and once beside the attack: now
  /// and then.
  NowAndThen,
};

/// By turns, eight times: an owner signs in from the address that it signed in from in the calm, a player
/// signs in for the first time, to an account of its own from an address new to it, and, when asked, a player
/// registers from an address new to the sandbox. Each is a full-strength hash, so each is timed eight times.
class SignInsByTurns {
 public:
  static constexpr int kTurns = 8;

  /// For a calm round and an attacked one.
  SignInsByTurns(Sandbox& sandbox, Owning owning, bool registers)
      : sandbox_(sandbox), owning_(owning), registers_(registers) {
    if (owning == Owning::OverAndOver) {
      sandbox.signUp("owner", "13800000001");
    } else {
      signUpMany(sandbox, kTurns, "owner", "1381000");
    }
    signUpMany(sandbox, 2 * kTurns, "first", "1390000");
  }

  SignInWaits measure(int port) {
    SignInWaits waits;
    for (int turn = 0; turn < kTurns; ++turn) {
      const bool once = owning_ == Owning::NowAndThen;
      const std::string owner = post("/account/user/login", fmt::format("identifier=owner{}&password=right",
                                                                        once ? std::to_string(turn) : ""));
      const std::string owners = once ? fmt::format("127.6.0.{}", turn + 1) : "127.0.0.1";
      waits.owner.time([&] { return exchange(port, owners, owner); });
      const std::string first =
          post("/account/user/login", fmt::format("identifier=first{}&password=right", firsts_));
      waits.first.time([&] { return exchange(port, fmt::format("127.2.0.{}", ++firsts_), first); });
      if (registers_) {
        const std::string from = fmt::format("127.4.0.{}", ++registered_);
        const std::string mobile = fmt::format("1360000{:04}", registered_);
        exchange(port, from, post("/account/user/vacode/register", "mobile=" + mobile));
        const std::string registration =
            post("/account/user/register", fmt::format("mobile={}&username=r{}&password=right&vacode={}",
                                                       mobile, registered_, sandbox_.code));
        waits.registration.time([&] { return exchange(port, from, registration); });
      }
    }
    return waits;
  }

 private:
  Sandbox& sandbox_;
  const Owning owning_;
  const bool registers_;
  int firsts_ = 0;
  int registered_ = 0;
};

/// A crowd of `addresses` from `network`.x.y, each signing in again and again to an account of its own among
/// `accounts` named `prefix`0, `prefix`1, … with `password`; when it `rotates`, to the next account each
/// time, as a guesser does whose counts for one account slow it. `answered` counts the crowd's answers.
void signInAgainAndAgain(Attack& attack, int port, int64_t addresses, int64_t accounts,
                         const std::string& network, const std::string& prefix, const std::string& password,
                         bool rotates = false, std::atomic<int64_t>* answered = nullptr) {
  for (int64_t address = 0; address < addresses; ++address) {
    attack.add([=, from = fmt::format("{}.{}.{}", network, address / 200, address % 200 + 1)](
                   const std::atomic<bool>& over) {
      for (int64_t sent = 0; !over; sent += rotates) {
        exchange(port, from,
                 post("/account/user/login", fmt::format("identifier={}{}&password={}", prefix,
                                                         (address + sent) % accounts, password)));
        if (answered) ++*answered;
      }
    });
  }
}

void countSignIns(benchmark::State& state, SignInWaits& calm, SignInWaits& attacked) {
  state.counters["calm_p50_ms"] = calm.owner.percentile(0.5);
  state.counters["calm_first_p50_ms"] = calm.first.percentile(0.5);
  const std::pair<const char*, Waits*> kinds[] = {
      {"", &attacked.owner}, {"first_", &attacked.first}, {"registration_", &attacked.registration}};
  for (const auto& [kind, waits] : kinds) {
    if (waits->milliseconds.empty()) continue;
    const std::string name = kind;
    state.counters[name + "p50_ms"] = waits->percentile(0.5);
    state.counters[name + "max_ms"] = waits->percentile(1);
    state.counters[name + "refused"] = waits->failed;
  }
}

/// The sign-ins calm, then beside `attack` once it is in full swing (when `swinging` says so, for a minute at
/// most), and how far the resident memory rose.
void signInsBeside(benchmark::State& state, SignInsByTurns& signIns, int port,
                   const std::function<void(Attack&)>& attack, const std::function<bool()>& swinging = {}) {
  for (auto _ : state) {
    SignInWaits calm = signIns.measure(port);
    const double before = residentMegabytes();
    Attack running;
    attack(running);
    std::this_thread::sleep_for(300ms);
    for (const auto cut = Wall::now() + 60s; swinging && !swinging() && Wall::now() < cut;)
      std::this_thread::sleep_for(100ms);
    SignInWaits attacked = signIns.measure(port);
    state.counters["grown_mb"] = residentMegabytes() - before;
    running.stop();
    countSignIns(state, calm, attacked);
  }
}

// Forty, 120 or 250 addresses sign in with the right password to one account of their own, or each to one of
// its own, again and again, while an owner and a first sign-in are timed by turns.
void FrontBesideSignInsFromManyAddressesForASignIn(benchmark::State& state) {
  Sandbox sandbox;
  const int64_t accounts = state.range(1);
  signUpMany(sandbox, accounts, "u", "1370000");
  SignInsByTurns signIns(sandbox, Owning::OverAndOver, false);
  const HttpFront front(sandbox.server, 0);
  signInsBeside(state, signIns, front.port(), [&](Attack& attack) {
    signInAgainAndAgain(attack, front.port(), state.range(0), accounts, "127.1", "u", "right");
  });
}
BENCHMARK(FrontBesideSignInsFromManyAddressesForASignIn)
    ->Args({40, 1})
    ->Args({120, 1})
    ->Args({250, 1})
    ->Args({250, 250})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// 250 addresses sign in again and again each to an account of its own, or 250 others guess passwords, each at
// the next of 250 accounts each time, or both crowds at once, while players who sign in now and then are
// timed by turns (owners, first sign-ins and registrations), and a bystander plays a game request every 50
// ms.
void FrontBesideCrowdsOfAccountsForEachKindOfSignIn(benchmark::State& state) {
  Sandbox sandbox;
  const int64_t signers = state.range(0);
  const int64_t guessers = state.range(1);
  signUpMany(sandbox, signers, "s", "1370000");
  signUpMany(sandbox, guessers, "g", "1371000");
  SignInsByTurns signIns(sandbox, Owning::NowAndThen, true);
  const HttpFront front(sandbox.server, 0);
  Waits played;
  std::atomic<int64_t> answered = 0;
  signInsBeside(
      state, signIns, front.port(),
      [&](Attack& attack) {
        signInAgainAndAgain(attack, front.port(), signers, std::max<int64_t>(signers, 1), "127.1", "s",
                            "right", false, &answered);
        signInAgainAndAgain(attack, front.port(), guessers, std::max<int64_t>(guessers, 1), "127.5", "g",
                            "wrong", true, &answered);
        attack.add([&](const std::atomic<bool>& over) {
          while (!over) {
            played.time([&] { return exchange(front.port(), "127.3.0.1", sandbox.played); });
            std::this_thread::sleep_for(50ms);
          }
        });
      },
      // Once the crowd's addresses have each been answered about once: it signs in over and over.
      [&] { return answered >= signers + guessers; });
  state.counters["played"] = static_cast<double>(played.milliseconds.size());
  state.counters["played_refused"] = played.failed;
  state.counters["played_p50_ms"] = played.percentile(0.5);
}
BENCHMARK(FrontBesideCrowdsOfAccountsForEachKindOfSignIn)
    ->Args({250, 0})
    ->Args({0, 250})
    ->Args({250, 250})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

/// Each of `count` addresses of `network`.x.y sends `request(i)` once, side by side.
void onceFromEach(int port, int64_t count, const std::string& network,
                  const std::function<std::string(int64_t)>& request) {
  std::atomic<int64_t> next = 0;
  test::Loops senders;
  for (int thread = 0; thread < 50; ++thread) {
    senders.add([&](const std::atomic<bool>&) {
      for (int64_t i = next++; i < count; i = next++)
        exchange(port, fmt::format("{}.{}.{}", network, i / 200, i % 200 + 1), request(i));
    });
  }
}

// Keys that the hashing workers have not seen, or have forgotten. (0) 5 s into a crowd of 250 addresses that
// each guess wrong passwords of an account of its own, a player signs in for the first time from an address
// new to it, with a typo, and then right twice, each 1 s after the last answer. (1) 250 addresses that have
// each signed in to an account of its own sign in to it again and again, once 5,000 fresh addresses have each
// tried a name that is nobody's, so that the workers keep none of their keys; an owner who typed its password
// wrong just before they began signs in again 3 s after, three times. (2) As (0), beside 200 clients that
// each try a fresh name that is nobody's from a fresh address, again and again, faster than the workers hash.
void FrontBesideKeysNeverSeen(benchmark::State& state) {
  Sandbox sandbox;
  constexpr int64_t kCrowd = 250;
  const bool fresh = state.range(0) == 2;
  const bool guessers = state.range(0) == 0 || fresh;
  signUpMany(sandbox, kCrowd, "c", "1370000");
  sandbox.signUp("player", "13900000001");
  const HttpFront front(sandbox.server, 0);
  const int port = front.port();
  const auto signIn = [](const std::string& who, const std::string& password) {
    return post("/account/user/login", fmt::format("identifier={}&password={}", who, password));
  };
  std::atomic<int64_t> tried = 0;
  const auto crowd = [&](Attack& attack) {
    if (!fresh) {
      signInAgainAndAgain(attack, port, kCrowd, kCrowd, "127.1", "c", guessers ? "wrong" : "right");
      return;
    }
    for (int client = 0; client < 200; ++client) {
      attack.add([&](const std::atomic<bool>& over) {
        for (int64_t i = tried++; !over && i < 200 * 200 * 200; i = tried++)
          exchange(port, fmt::format("127.{}.{}.{}", 40 + i / 40000, i / 200 % 200, i % 200 + 1),
                   signIn(fmt::format("fresh{}", i), "x"));
      });
    }
  };
  for (auto _ : state) {
    if (guessers) {
      Attack attack;
      crowd(attack);
      std::this_thread::sleep_for(5s);
      Waits waits;
      for (const char* password : {"wrong", "right", "right"}) {
        waits.time([&] { return exchange(port, "127.3.0.1", signIn("player", password)); });
        std::this_thread::sleep_for(1s);
      }
      attack.stop();
      state.counters["first_ms"] = waits.milliseconds[0];
      state.counters["retry_ms"] = waits.milliseconds[1];
      state.counters["then_ms"] = waits.milliseconds[2];
      state.counters["refused"] = waits.failed;
      state.counters["crowd_tries"] = static_cast<double>(tried.load());
      continue;
    }
    onceFromEach(port, kCrowd, "127.1", [&](int64_t i) { return signIn(fmt::format("c{}", i), "right"); });
    exchange(port, "127.6.0.1", signIn("player", "right"));
    Waits waits;
    for (int round = 0; round < 3; ++round) {
      onceFromEach(port, 5000, fmt::format("127.{}", 20 + 20 * round),
                   [&](int64_t i) { return signIn(fmt::format("nobody{}-{}", round, i), "x"); });
      exchange(port, "127.6.0.1", signIn("player", "typo"));
      const auto typo = Wall::now();
      Attack attack;
      crowd(attack);
      std::this_thread::sleep_until(typo + 3s);
      waits.time([&] { return exchange(port, "127.6.0.1", signIn("player", "right")); });
    }
    state.counters["owner_p50_ms"] = waits.percentile(0.5);
    state.counters["owner_max_ms"] = waits.percentile(1);
    state.counters["owner_refused"] = waits.failed;
  }
}
BENCHMARK(FrontBesideKeysNeverSeen)->DenseRange(0, 2)->Unit(benchmark::kSecond)->Iterations(1);

// 128 addresses, eight connections each, send plain refreshes again and again: whole requests in every place.
void FrontBesideRefreshesFrom128AddressesOf8(benchmark::State& state) {
  Sandbox sandbox;
  const std::string theirs = sandbox.gameRequestOf("guest");
  const HttpFront front(sandbox.server, 0);
  beside(
      state, front.port(), sandbox.played,
      [&](Attack& attack) {
        for (int address = 0; address < 128; ++address) {
          for (int thread = 0; thread < 8; ++thread) {
            attack.add([&, from = fmt::format("127.0.8.{}", address + 1)](const std::atomic<bool>& over) {
              while (!over) exchange(front.port(), from, theirs);
            });
          }
        }
      },
      100);
}
BENCHMARK(FrontBesideRefreshesFrom128AddressesOf8)->Unit(benchmark::kSecond)->Iterations(1);

// Sixteen addresses send heads that break the rules of HTTP, again and again: a blank before a colon, a NUL
// or another control character in a field, a folded line.
void FrontBesideMalformedHeadsFrom16Addresses(benchmark::State& state) {
  using namespace std::string_literals;
  Sandbox sandbox;
  const HttpFront front(sandbox.server, 0);
  const std::string heads[] = {
      "POST /game HTTP/1.1\r\nContent-Length : 5\r\n\r\nxxxxx",
      "POST /game HTTP/1.1\r\nX-Note: a\0b\r\nContent-Length: 5\r\n\r\nxxxxx"s,
      "POST /game HTTP/1.1\r\nX-Note: a\x01b\r\nContent-Length: 5\r\n\r\nxxxxx",
      "POST /game HTTP/1.1\r\nX-Note: a\r\n b\r\nContent-Length: 5\r\n\r\nxxxxx",
  };
  beside(state, front.port(), sandbox.played, [&](Attack& attack) {
    for (int address = 0; address < 16; ++address) {
      attack.add([&, from = fmt::format("127.0.7.{}", address + 1)](const std::atomic<bool>& over) {
        for (size_t sent = 0; !over; ++sent) exchange(front.port(), from, heads[sent % std::size(heads)]);
      });
    }
  });
}
BENCHMARK(FrontBesideMalformedHeadsFrom16Addresses)->Unit(benchmark::kSecond)->Iterations(1);

// The server's own work on requests that it refuses for their size, beside what the refused work would cost.
void SandboxRefusesHugeRequests(benchmark::State& state) {
  ManualClock clock;
  Server server(test::shippedDataAndTexts(), clock, {});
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
