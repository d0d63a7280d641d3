// The sandbox's ordinary requests: what one costs the server, and how many twenty guests are answered a
// second through the HTTP front, on disk as a player runs it.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "bench/Measures.h"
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

/// A refresh, the mailbox and the daily shop, which change nothing; with the power ranking too, if asked.
std::vector<pb::RequestCommand> mixOf(const pb::RequestCommand& signedIn, bool rankings) {
  std::vector<pb::RequestCommand> mix(rankings ? 4 : 3, signedIn);
  mix[1].mutable_getusermaillistcommand();
  mix[2].mutable_dailyshopcommand();
  if (rankings) mix[3].mutable_rankcommand()->set_type(2);
  return mix;
}

// The server's CPU time for each request of the mix, a veteran's, alternated 200 times.
void SandboxOrdinaryRequests(benchmark::State& state) {
  test::SandboxOnDisk sandbox(test::shippedDataAndTexts());
  const std::vector<pb::RequestCommand> mix = mixOf(sandbox.requestOf("veteran"), false);
  const char* names[] = {"refresh", "mailbox", "daily_shop"};
  for (auto _ : state) {
    std::vector<std::vector<double>> ms(mix.size());
    for (int round = 0; round < 200; ++round) {
      for (size_t i = 0; i < mix.size(); ++i) {
        const std::string body = mix[i].SerializeAsString();
        const double start = threadMilliseconds();
        sandbox.server.handle({std::string(kGamePath), {}, body, "127.0.0.2"});
        ms[i].push_back(threadMilliseconds() - start);
      }
    }
    for (size_t i = 0; i < mix.size(); ++i) {
      std::ranges::sort(ms[i]);
      state.counters[fmt::format("{}_p50_ms", names[i])] = ms[i][ms[i].size() / 2];
    }
  }
}
BENCHMARK(SandboxOrdinaryRequests)->Unit(benchmark::kMillisecond)->Iterations(1);

// Twenty veteran guests, each from an address of its own, send the mix one request after another, 150 each,
// without the power ranking (0) and with it (1); `requests_per_s` is all of them over the wall-clock time.
void SandboxTwentyGuests(benchmark::State& state) {
  constexpr int kGuests = 20;
  constexpr int kRequests = 150;
  test::SandboxOnDisk sandbox(test::shippedDataAndTexts());
  std::vector<std::vector<std::string>> mixes;
  for (int guest = 0; guest < kGuests; ++guest) {
    std::vector<std::string> posts;
    for (const pb::RequestCommand& request :
         mixOf(sandbox.requestOf(fmt::format("guest{}", guest)), state.range(0) == 1))
      posts.push_back(test::post(kGamePath, request.SerializeAsString()));
    mixes.push_back(std::move(posts));
  }
  const HttpFront front(sandbox.server, 0);
  for (auto _ : state) {
    std::atomic<int> failed = 0;
    const auto start = std::chrono::steady_clock::now();
    {
      std::vector<std::jthread> guests;
      for (int guest = 0; guest < kGuests; ++guest) {
        guests.emplace_back([&, guest] {
          const std::string from = fmt::format("127.0.8.{}", guest + 1);
          const std::vector<std::string>& mix = mixes[static_cast<size_t>(guest)];
          for (int request = 0; request < kRequests; ++request) {
            if (!test::exchange(front.port(), from, mix[static_cast<size_t>(request) % mix.size()])
                     .starts_with("HTTP/1.1 200"))
              ++failed;
          }
        });
      }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["requests_per_s"] = kGuests * kRequests / seconds;
    state.counters["failed"] = failed.load();
  }
}
BENCHMARK(SandboxTwentyGuests)->Arg(0)->Arg(1)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace dw::sandbox
