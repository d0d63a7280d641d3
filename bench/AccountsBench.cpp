// What a verification code costs the server: the thread's CPU time of each request for a reset code, p50 of
// 400, from the account's owner on its own address and from strangers, each on an address of its own. Under
// callgrind, `--toggle-collect='dw::sandbox::*codeRequest*'` counts the instructions of those requests alone.
// And what a sign-in costs it on disk, besides its hash, which is made light here.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/Measures.h"
#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/Files.h"
#include "sandbox/Accounts.h"
#include "sandbox/Server.h"
#include "sandbox/Store.h"
#include "tests/support/ShippedData.h"

namespace dw::sandbox {
namespace {

std::string messageOf(Server& server, const std::string& address, const std::string& action,
                      const std::string& body) {
  const Reply reply = server.handle({"/account/user/" + action, {}, body, address});
  return nlohmann::json::parse(reply.body).value("message", "");
}

[[gnu::noinline]] double codeRequest(Server& server, const std::string& address, int& refused) {
  const double start = threadMilliseconds();
  refused += messageOf(server, address, "vacode/login", "mobile=13800000000").empty() ? 0 : 1;
  return threadMilliseconds() - start;
}

double median(std::vector<double> ms) {
  std::ranges::sort(ms);
  return ms[ms.size() / 2];
}

void SandboxCodeRequests(benchmark::State& state) {
  for (auto _ : state) {
    ManualClock clock;
    std::string code;
    Server server{test::shippedDataAndTexts(),
                  clock,
                  {.sendCode = [&](const std::string&, const std::string& sent) { code = sent; }}};
    messageOf(server, "127.0.0.1", "vacode/register", "mobile=13800000000");
    messageOf(server, "127.0.0.1", "register",
              "mobile=13800000000&username=owner&password=right&vacode=" + code);
    std::vector<double> owner, stranger;
    int refused = 0;
    for (int i = 0; i < 400; ++i) {
      // Past every count's wait, so that each request is given its code: an address's three an hour for a
      // number, ten in all.
      clock.advance(20 * kSecondsPerMinute + 1);
      owner.push_back(codeRequest(server, "127.0.0.1", refused));
      // The number's minute for those who never signed in to it, which the owner's code starts too.
      clock.advance(kSecondsPerMinute);
      stranger.push_back(codeRequest(server, fmt::format("10.0.{}.{}", i / 200, i % 200 + 1), refused));
    }
    state.counters["owner_p50_us"] = median(owner) * 1e3;
    state.counters["stranger_p50_us"] = median(stranger) * 1e3;
    state.counters["refused"] = refused;
  }
}
BENCHMARK(SandboxCodeRequests)->Unit(benchmark::kMillisecond)->Iterations(1);

void SandboxSignInsOnDisk(benchmark::State& state) {
  for (auto _ : state) {
    const TemporaryDir dir;
    const ManualClock clock;
    std::string code;
    Store store(dir.path());
    Accounts accounts(store, clock,
                      {.sendCode = [&](const std::string&, const std::string& sent) { code = sent; }});
    const auto call = [&](const std::string& action, const std::string& body) {
      return nlohmann::json::parse(accounts.handle({"/account/user/" + action, {}, body, "127.0.0.1"})->body);
    };
    call("vacode/register", "mobile=13800000000");
    call("register", "mobile=13800000000&username=owner&password=right&vacode=" + code);
    std::vector<double> signIns;
    for (int i = 0; i < 400; ++i) {
      const double start = threadMilliseconds();
      benchmark::DoNotOptimize(call("login", "identifier=owner&password=right"));
      signIns.push_back(threadMilliseconds() - start);
    }
    state.counters["sign_in_p50_us"] = median(signIns) * 1e3;
  }
}
BENCHMARK(SandboxSignInsOnDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace dw::sandbox
