#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/Measures.h"
#include "bench/ViewBench.h"
#include "core/Files.h"
#include "platform/render/Device.h"
#include "platform/scene/Director.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Loopback.h"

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

/// What is measured, apart so that a profiler may take it alone.
[[gnu::noinline]] int openAndComplete(Harness& game, const Sample& sample, double& completion) {
  sample.open(game);
  game.settle();
  director().draw();
  director().present();
  const auto waiting = std::chrono::steady_clock::now();
  const int frames = completeImages(Device::offscreen().textures());
  completion = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - waiting).count();
  return frames;
}

/// The sample's taps, the client's handling of the replies, the first frame drawn and those that take what
/// the rasterising threads made meanwhile, less what as many frames cost once the view stands. That counts
/// the views on the way too, so each one's own cost is at most this. `completion` is how long the view waited
/// for those threads.
double openingMilliseconds(const Sample& sample, const Path& rasters, double& completion, double& glyphs) {
  Harness game({.player = sample.player, .rasterCache = rasters});
  if (sample.setUp) sample.setUp(game);
  // The sandbox answers on this thread, but it stands for a server: its time is not the client's.
  double answering = 0;
  game.network().intercept = [&](const HttpRequest& request) {
    const double start = threadMilliseconds();
    HttpResponse response = game.network().forward(request);
    answering += threadMilliseconds() - start;
    return std::optional(std::move(response));
  };
  TextureCache& textures = Device::offscreen().textures();
  // The screen that the sample starts from, after its set-up, is complete before the clock starts.
  director().draw();
  director().present();
  completeImages(textures);

  const long firstStep = game.steps();
  const double start = threadMilliseconds();
  answering = 0;
  const std::size_t known = Device::offscreen().glyphs().rasterised();
  const int frames = openAndComplete(game, sample, completion);
  const double spent = threadMilliseconds() - start - answering;
  glyphs = static_cast<double>(Device::offscreen().glyphs().rasterised() - known);

  // Frames that ran, not the time that passed: a sample may move the clock on by hours.
  const long steps = game.steps() - firstStep;
  const double again = threadMilliseconds();
  for (long i = 0; i < steps; ++i) game.step();
  for (int i = 0; i <= frames; ++i) {
    director().draw();
    director().present();
  }
  return spent - (threadMilliseconds() - again);
}

// What a view may cost the main thread the first time it opens: cold, from disk or warm.
constexpr double kBudgetMilliseconds = 30;

struct Opening {
  double cold = 0, stored = 0, warm = 0;
  double worst() const { return std::max({cold, stored, warm}); }
};

// The views measured in this run, for the summary.
std::map<std::string, Opening>& openings() {
  static std::map<std::string, Opening> measured;
  return measured;
}

// A view opened in a fresh client, first cold: with no picture in memory nor on disk, so that the workers
// rasterise every one. Then as in a later run of the game: its pictures on disk, but none in memory. Then
// warm, with them in memory too.
void FirstViewOpen(benchmark::State& state, const std::string& name, const Sample& sample) {
  Opening opening;
  double completion = 0, glyphs = 0, ignored = 0;
  for (auto _ : state) {
    const TemporaryDir rasters;
    TextureCache& textures = Device::offscreen().textures();
    textures.clear();
    opening.cold = openingMilliseconds(sample, rasters.path(), completion, glyphs);
    textures.clear();
    opening.stored = openingMilliseconds(sample, rasters.path(), ignored, ignored);
    opening.warm = openingMilliseconds(sample, rasters.path(), ignored, ignored);
  }
  openings()[name] = opening;
  state.counters["cold_ms"] = opening.cold;
  state.counters["stored_ms"] = opening.stored;
  state.counters["warm_ms"] = opening.warm;
  state.counters["cold_completion_ms"] = completion;
  // Letters that no earlier view had shown, at that size.
  state.counters["cold_glyphs"] = glyphs;
  if (opening.worst() > kBudgetMilliseconds)
    state.SetLabel(fmt::format("over the {} ms budget", kBudgetMilliseconds));
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// The views measured before it; then those views once more one after another, each in a fresh client, with
// nothing freed between them but what the client frees itself, and the memory on the main screen after that
// tour. Its budget is 300 MB.
void FirstViewOpenSummary(benchmark::State& state) {
  TextureCache& textures = Device::offscreen().textures();
  for (auto _ : state) {
    const TemporaryDir rasters;
    for (const auto& [name, sample] : gallerySamples()) {
      if (!openings().empty() && !openings().contains(name)) continue;
      Harness game({.player = sample.player, .rasterCache = rasters.path()});
      if (sample.setUp) sample.setUp(game);
      sample.open(game);
      game.settle();
      director().draw();
      director().present();
      completeImages(textures);
    }
  }
  std::vector<double> cold, stored, warm;
  double over = 0;
  for (const auto& [name, opening] : openings()) {
    cold.push_back(opening.cold);
    stored.push_back(opening.stored);
    warm.push_back(opening.warm);
    over += opening.worst() > kBudgetMilliseconds;
  }
  if (!cold.empty()) {
    state.counters["views"] = static_cast<double>(cold.size());
    state.counters["over_budget"] = over;
    state.counters["cold_median_ms"] = median(cold);
    state.counters["cold_worst_ms"] = std::ranges::max(cold);
    state.counters["stored_median_ms"] = median(stored);
    state.counters["stored_worst_ms"] = std::ranges::max(stored);
    state.counters["warm_median_ms"] = median(warm);
    state.counters["warm_worst_ms"] = std::ranges::max(warm);
  }

  // Back on the main screen after all of them, once the frames of two seconds have let the textures go.
  Harness game({.player = Player::Veteran});
  for (int i = 0; i < 120; ++i) {
    game.step();
    director().draw();
    director().present();
  }
  state.counters["main_MB"] = residentMegabytes();
  state.counters["main_textures_MB"] = static_cast<double>(textures.bytes()) / (1 << 20);
  malloc_trim(0);
  state.counters["main_trimmed_MB"] = residentMegabytes();
}

}  // namespace

void registerViewBenchmarks() {
  for (const auto& [name, sample] : gallerySamples()) {
    benchmark::RegisterBenchmark(("FirstViewOpen/" + name).c_str(), FirstViewOpen, name, sample)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  // After the views, so that it sums up those that ran.
  benchmark::RegisterBenchmark("FirstViewOpen/~summary", FirstViewOpenSummary)
      ->Unit(benchmark::kSecond)
      ->Iterations(1);
}

}  // namespace dw
