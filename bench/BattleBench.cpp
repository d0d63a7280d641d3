#include <benchmark/benchmark.h>

#include "battle/FightBase.h"
#include "core/Log.h"
#include "tests/support/SampleMatches.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

constexpr size_t kMatches = 32;

struct Outcome {
  int steps;
  FightReport report;
};

Outcome play(FightBase& fight, const test::SampleMatch& match) {
  test::startMatch(fight, match);
  const int steps = fight.playToEnd();
  return {steps, *fight.saveFight()};
}

/// Whole battles of 20 against 20 with gear and engines, set-up and record included. The budget is 1 ms.
void wholeBattle(benchmark::State& state) {
  const log::Capture quiet;
  const GameData& data = test::shippedData();
  FightBase fight(data);

  const std::vector<test::SampleMatch> matches = test::longMatches(data, kMatches);
  if (matches.empty()) return state.SkipWithError("too few battles last long enough");
  double steps = 0, turns = 0;
  uint64_t checksum = 0;
  for (const test::SampleMatch& match : matches) {
    const Outcome outcome = play(fight, match);
    steps += outcome.steps;
    turns += fight.getTurn();
    for (const unsigned char byte : outcome.report.fightData) checksum = checksum * 1099511628211 ^ byte;
  }

  for (size_t i = 0; auto _ : state) benchmark::DoNotOptimize(play(fight, matches[i++ % kMatches]));
  state.counters["battles"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
  state.counters["steps"] = steps / kMatches;
  state.counters["turns"] = turns / kMatches;
  state.SetLabel(fmt::format("checksum {:016x}", checksum));
}
BENCHMARK(wholeBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw
