#include <benchmark/benchmark.h>

#include "areas/inventory/storehouse/StoreHouseScene.h"
#include "bench/FrameTimer.h"
#include "bench/Measures.h"
#include "platform/Ui.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

/// A veteran who holds some of every material, shard and prop that the tables have.
void stockEverything(Harness& game) {
  std::vector<ItemCount> all;
  const GameData& data = game.data();
  for (const auto& row : data.MY_QX_MATERIAL) all.push_back({row.itemid, 5});
  for (const auto& row : data.QX_M_CHIP) all.push_back({row.itemid, 5});
  for (const auto& row : data.QX_PACKAGE) all.push_back({row.itemid, 5});
  game.give(all);
}

StoreHouseScene& storehouse(Harness& game) {
  return *static_cast<StoreHouseScene*>(game.app().sceneManager().get("StoreHouseScene"));
}

// The first opening of the storehouse on its full tab, up to the first frame drawn. The budget is 50 ms.
void StorehouseOpen(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Harness game({.player = Player::Veteran});
    stockEverything(game);
    director().draw();
    director().present();
    state.ResumeTiming();
    const double start = threadMilliseconds();
    game.app().mainScene()->btnStoreHouseCallback(1);
    director().draw();
    state.SetIterationTime((threadMilliseconds() - start) / 1e3);
    state.counters["entries"] = static_cast<double>(storehouse(game).entries().size());
    director().present();
  }
}
BENCHMARK(StorehouseOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Frames while the full tab scrolls down and up again, a row's height every few frames. The budget is 2 ms.
void StorehouseScroll(benchmark::State& state) {
  Harness game({.player = Player::Veteran});
  stockEverything(game);
  game.app().mainScene()->btnStoreHouseCallback(1);
  game.wait(1);
  ScrollView& grid = storehouse(game).child<ScrollView>("ScrollView");
  const float range = grid.scrollRange().y;
  float offset = 0;
  float speed = 24;
  timeFrames(state, director(), [&] {
    offset += speed;
    if (offset > range || offset < 0) speed = -speed;
    grid.setScrollOffset({0, std::clamp(offset, 0.f, range)});
    game.step();
  });
  state.counters["entries"] = static_cast<double>(storehouse(game).entries().size());
}
BENCHMARK(StorehouseScroll)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1200);

}  // namespace
}  // namespace dw
