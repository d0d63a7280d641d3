#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>

#include "bench/Measures.h"
#include "platform/scene/Director.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

/// The sample's taps, the replies and the first frame drawn, less what as many frames cost once the view
/// stands. That counts the views on the way too, so each one's own cost is at most this.
double openingMilliseconds(const Sample& sample) {
  Harness game({.player = sample.player});
  director().draw();
  director().present();

  const double begin = game.clock().now();
  const double start = threadMilliseconds();
  sample.open(game);
  game.settle();
  director().draw();
  director().present();
  const double spent = threadMilliseconds() - start;

  const auto frames = std::lround((game.clock().now() - begin) / director().frameInterval());
  const double again = threadMilliseconds();
  for (long i = 0; i < frames; ++i) game.step();
  director().draw();
  return spent - (threadMilliseconds() - again);
}

// Every view of the gallery, opened in a fresh client: first while no picture has been rasterised, then again
// with the images cached. The budget for the first time is 50 ms.
void FirstViewOpen(benchmark::State& state) {
  std::map<std::string, std::pair<double, double>> costs;
  for (auto _ : state) {
    for (const auto& [name, sample] : gallerySamples()) costs[name].first = openingMilliseconds(sample);
    for (const auto& [name, sample] : gallerySamples()) costs[name].second = openingMilliseconds(sample);
  }
  std::vector<double> first;
  for (const auto& [name, cost] : costs) {
    first.push_back(cost.first);
    if (cost.first > 50) std::cerr << name << ": " << cost.first << " ms, then " << cost.second << " ms\n";
  }
  std::ranges::sort(first);
  state.counters["views"] = static_cast<double>(first.size());
  state.counters["worst_ms"] = first.back();
  state.counters["median_ms"] = first[first.size() / 2];
}
BENCHMARK(FirstViewOpen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace dw
