#include <benchmark/benchmark.h>

#include "app/logic/battle/FightBase.h"
#include "core/Log.h"
#include "tests/support/SampleLineUp.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

constexpr size_t kMatches = 32;
constexpr int kFewestTurns = 10;
constexpr int kLevel = 100;

struct Match {
  uint64_t seed;
  LineUp player;
  LineUp enemy;
};

struct Outcome {
  int steps;
  FightReport report;
};

Outcome play(FightBase& fight, const Match& match) {
  fight.seed(match.seed);
  fight.create_enemyTeam(match.enemy, {"Bob", 2});
  fight.create_playerTeam(match.player, {"Ann"});
  fight.addPVPDefState();
  fight.start();
  const int steps = fight.playToEnd();
  return {steps, *fight.saveFight()};
}

/// Whole battles of 20 against 20 with gear and engines, set-up and record included. The budget is 1 ms.
void wholeBattle(benchmark::State& state) {
  const log::Capture quiet;
  const GameData& data = test::shippedData();
  FightBase fight(data);

  std::vector<Match> matches;
  double steps = 0, turns = 0;
  uint64_t checksum = 0;
  for (uint64_t seed = 1; matches.size() < kMatches; ++seed) {
    if (seed > 1000 * kMatches) return state.SkipWithError("too few battles last long enough");
    Random random(seed);
    Match match{seed, test::sampleLineUp(data, random, kLevel), test::sampleLineUp(data, random, kLevel)};
    const Outcome outcome = play(fight, match);
    if (fight.getTurn() < kFewestTurns) continue;
    matches.push_back(std::move(match));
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
