#include <benchmark/benchmark.h>

#include "bench/FrameTimer.h"
#include "platform/scene/Director.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

// A field's map, its mines all playing their frames and balloons rising. The budget is 2 ms.
void FieldMapFrame(benchmark::State& state) {
  Harness game({.player = Player::Veteran});
  game.tap("Button_PVP");
  game.tap("Layout_Zhengzhan/Button_go");
  game.waitFor("Button_Map1");
  game.tap("Button_Map1");
  game.waitFor("Mine_101");
  game.wait(5);
  director().capture();

  timeFrames(state, director(), [&game] { game.step(); });
}
BENCHMARK(FieldMapFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1500);

}  // namespace
}  // namespace dw
