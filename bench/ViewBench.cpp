#include <benchmark/benchmark.h>
#include <malloc.h>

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

/// Draws until the rasterising threads have nothing more for the screen; returns the frames drawn.
int completeImages(TextureCache& textures) {
  int frames = 0;
  for (; textures.hasWork(); ++frames) {
    textures.finishWork();
    director().draw();
    director().present();
  }
  return frames;
}

/// The sample's taps, the replies, the first frame drawn and those that take what the rasterising threads
/// made meanwhile, less what as many frames cost once the view stands. That counts the views on the way too,
/// so each one's own cost is at most this. `completion` is how long the view waited for those threads.
double openingMilliseconds(const Sample& sample, double& completion) {
  Harness game({.player = sample.player, .rasterCache = WritableDir::cachePath(MyApp::kApplication)});
  TextureCache& textures = Device::offscreen().textures();
  // The screen that the sample starts from is complete before the clock starts.
  director().draw();
  director().present();
  completeImages(textures);

  const double begin = game.clock().now();
  const double start = threadMilliseconds();
  sample.open(game);
  game.settle();
  director().draw();
  director().present();
  const auto waiting = std::chrono::steady_clock::now();
  const int frames = completeImages(textures);
  completion = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waiting).count();
  const double spent = threadMilliseconds() - start;

  const auto steps = std::lround((game.clock().now() - begin) / director().frameInterval());
  const double again = threadMilliseconds();
  for (long i = 0; i < steps; ++i) game.step();
  for (int i = 0; i <= frames; ++i) {
    director().draw();
    director().present();
  }
  return spent - (threadMilliseconds() - again);
}

// Every view of the gallery, opened in a fresh client: first while no picture has been rasterised in this run
// (on disk, the rasters of earlier runs may be there), then again. The budget for the first time is 50 ms.
// Then the memory on the main screen after that tour; its budget is 300 MB.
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

  // Back on the main screen after all of them, once the frames of two seconds have let the textures go.
  Harness game({.player = Player::Veteran});
  for (int i = 0; i < 120; ++i) {
    game.step();
    director().draw();
    director().present();
  }
  state.counters["main_MB"] = residentMegabytes();
  malloc_trim(0);
  state.counters["main_trimmed_MB"] = residentMegabytes();
  state.counters["main_textures_MB"] =
      static_cast<double>(Device::offscreen().textures().bytes()) / (1 << 20);
}
BENCHMARK(FirstViewOpen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace dw
