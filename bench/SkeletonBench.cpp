#include <benchmark/benchmark.h>

#include "bench/FrameTimer.h"
#include "platform/scene/Director.h"
#include "platform/skeleton/Skeleton.h"
#include "properties/propertiesLoader.h"

namespace dw {
namespace {

// The fullest battle: 40 heroes and 16 minions, each in its own skin, walking and attacking. The budget is 1
// ms.
void FiguresFrame(benchmark::State& state) {
  Director director({.resources = SearchPaths::shipped(), .headless = true});
  const GameData data = loadGameData(director.resources());
  for (int i = 0; i < 56; ++i) {
    const auto& hero = data.QX_HERO.begin()[i];
    auto& figure = director.scene().add<Skeleton>("char/" + hero.skeleton_model);
    figure.setSkin(hero.skeleton_skin).setScale(.35f).setPosition(50 + i % 8 * 76, 300 + i / 8 * 60);
    figure.play(0, "walk", Playback::Loop).play(1, "attack");
    figure.onComplete([&figure](const std::string& animation) {
      if (animation == "attack") figure.queue(1, "attack").queue(2, "hurt");
    });
  }
  director.capture();

  timeFrames(state, director);
}
BENCHMARK(FiguresFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

}  // namespace
}  // namespace dw
