#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/FrameTimer.h"
#include "core/Files.h"
#include "platform/Ui.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

// 2,000 moving sprites in runs of twenty a texture, as the bones of a figure are, and 200 outlined labels.
void SceneFrame(benchmark::State& state) {
  constexpr int kImages = 8;
  const TemporaryDir folder;
  for (int i = 0; i < kImages; ++i) {
    const auto svg =
        fmt::format("<svg width='32' height='32'><circle cx='16' cy='16' r='{}' fill='#fb2'/></svg>", 8 + i);
    if (!writeFile(folder.path() / fmt::format("{}.svg", i), svg))
      return state.SkipWithError("cannot write an image");
  }
  Director director({.resources = SearchPaths({folder.path()}), .headless = true});
  for (int i = 0; i < 2000; ++i) {
    const double seconds = .5 + i % 7 * .1;
    director.scene()
        .add<Sprite>(fmt::format("{}.png", i / 20 % kImages))
        .setPosition(i * 37 % 600, i * 53 % 1240)
        .setRotation(i % 2 * 30)
        .run(act::repeatForever(
            act::sequence(act::moveBy(seconds, {40, 25}), act::moveBy(seconds, {-40, -25}))));
  }
  for (int i = 0; i < 200; ++i) {
    director.scene()
        .add<Text>(fmt::format("战力 Lv.{}", i))
        .setOutline(2)
        .setPosition(80 + i % 5 * 120, 20 + i / 5 * 31);
  }
  director.capture();

  timeFrames(state, director);
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace
}  // namespace dw
