#include <benchmark/benchmark.h>

#include "bench/FrameTimer.h"
#include "bench/Measures.h"
#include "platform/scene/Director.h"
#include "platform/widgets/ScrollView.h"
#include "properties/items/ItemInfo.h"
#include "sandbox/Context.h"
#include "sandbox/Gear.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/Host.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

constexpr int kPieces = 500;

/// A veteran who holds 500 pieces, with the hero hub open on another page.
void holdPieces(Harness& game) {
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    context.user.set_equiplimit(1000);
    for (int i = context.player.equipment_size(); i < kPieces; ++i)
      addPiece(context, i % 2 ? EQUIPMENT_ID : ARMOR_ID, {.type = i % 2 ? 10 : 11});
  });
  game.relogin();
  game.app().mainScene()->btnHeroMainCallback(3);
  game.settle();
}

// The Gear page's first opening with 500 pieces: the page is made, filtered, sorted and laid out, and the
// frame after it fills the first cells. The budget is 50 ms of CPU.
void EquipListOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Harness game({.player = Player::Veteran});
    holdPieces(game);
    state.ResumeTiming();
    const double start = threadMilliseconds();
    game.app().mainScene()->btnHeroMainCallback(4);
    // The page comes at the end of a frame; its first cells in the frame after.
    int frames = 0;
    for (; frames < 10 && !game.has("EquipStrengthenLayerS/Piece"); ++frames) game.step();
    state.SetIterationTime((threadMilliseconds() - start) / 1e3);
    state.counters["frames"] = frames;
    state.counters["pieces"] = static_cast<double>(game.session().myData.getEquipmentCount());
  }
}
BENCHMARK(EquipListOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The same page scrolled up and down without a stop. The budget is 2 ms a frame.
void EquipListScroll(benchmark::State& state) {
  Harness game({.player = Player::Veteran});
  holdPieces(game);
  game.app().mainScene()->btnHeroMainCallback(4);
  game.settle();
  auto& grid = dynamic_cast<ScrollView&>(game.node("EquipStrengthenLayerS/ScrollView"));
  director().capture();
  float percent = 0;
  float step = 1.5f;
  timeFrames(state, director(), [&] {
    percent += step;
    if (percent >= 100 || percent <= 0) step = -step;
    grid.jumpToPercent(percent);
    game.step();
  });
}
BENCHMARK(EquipListScroll)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace
}  // namespace dw
