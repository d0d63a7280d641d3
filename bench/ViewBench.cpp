#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iostream>
#include <map>

#include "app/MyApp.h"
#include "bench/Measures.h"
#include "platform/render/Device.h"
#include "platform/scene/Director.h"
#include "tools/drive/Gallery.h"

namespace dw {
namespace {

/// The sample's taps, the replies, the first frame drawn and the one that takes what the rasterising threads
/// made meanwhile, less what as many frames cost once the view stands. That counts the views on the way too, so
/// each one's own cost is at most this. `completion` is how long the view waited for those threads.
double openingMilliseconds(const Sample& sample, double& completion) {
  Harness game({.player = sample.player, .rasterCache = WritableDir::cachePath(MyApp::kApplication)});
  director().draw();
  director().present();

  const double begin = game.clock().now();
  const double start = threadMilliseconds();
  sample.open(game);
  game.settle();
  director().draw();
  director().present();
  const auto waiting = std::chrono::steady_clock::now();
  Device::offscreen().textures().finishWork();
  completion = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waiting).count();
  director().draw();
  director().present();
  const double spent = threadMilliseconds() - start;

  const auto frames = std::lround((game.clock().now() - begin) / director().frameInterval());
  const double again = threadMilliseconds();
  for (long i = 0; i < frames; ++i) game.step();
  director().draw();
  director().draw();
  return spent - (threadMilliseconds() - again);
}

// Every view of the gallery, opened in a fresh client: first while no picture has been rasterised, then again
// with the images cached. The budget for the first time is 50 ms.
void FirstViewOpen(benchmark::State& state) {
  std::map<std::string, std::pair<double, double>> costs;
  double completion = 0, worstCompletion = 0;
  for (auto _ : state) {
    for (const auto& [name, sample] : gallerySamples()) {
      costs[name].first = openingMilliseconds(sample, completion);
      worstCompletion = std::max(worstCompletion, completion);
      std::cerr << "opened " << name << ": " << costs[name].first << " ms, complete " << completion
                << " ms later\n";
    }
    for (const auto& [name, sample] : gallerySamples())
      costs[name].second = openingMilliseconds(sample, completion);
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
  state.counters["worst_completion_ms"] = worstCompletion;
}
BENCHMARK(FirstViewOpen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace dw
