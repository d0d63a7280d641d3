#include <benchmark/benchmark.h>
#include <malloc.h>

#include <iostream>

#include "areas/campaign/strip/Walker.h"
#include "bench/FrameTimer.h"
#include "bench/Measures.h"
#include "common/Formations.h"
#include "common/Settings.h"
#include "platform/render/Device.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "sandbox/Outfit.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/routes/BattleRoutes.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

int countWalkers(const Node& node) {
  int count = dynamic_cast<const Walker*>(&node) ? 1 : 0;
  for (const Node* child : node.children()) count += countWalkers(*child);
  return count;
}

/// A veteran whose line-up has grown to the largest formation.
void fillLineUp(Harness& game) {
  const auto place = unlockPlace(game.data(), unlock::kTeamSize + kLargestFormation);
  if (!place) return;
  game.server().edit(Harness::kGuest,
                     [&](sandbox::Context& context) { sandbox::outfit(context, place->stage + 1); });
  game.relogin();
}

// The main screen at its own frame rate, with the strip's squad, zombies and counters. The budget is 1.5 ms.
void MainScreenFrame(benchmark::State& state) {
  Harness game({.player = Player::Veteran});
  fillLineUp(game);
  game.wait(5);
  director().capture();

  timeFrames(state, director(), [&game] { game.step(); });
  state.counters["walkers"] = countWalkers(director().scene());
  state.counters["resident_MB"] = residentMegabytes();
  state.counters["textures_MB"] = static_cast<double>(Device::offscreen().textures().bytes()) / (1 << 20);
}
BENCHMARK(MainScreenFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1500);

// An hour on the main screen, drawn five times a second, with a skipped battle every 72 seconds. The budget
// is 300 MB, and growth under 5 %.
void IdleHour(benchmark::State& state) {
  constexpr int kBattles = 50;
  constexpr int kFramesADraw = 6;
  Harness game({.player = Player::Veteran});
  game.session().myCommon._hasMonthCard = true;
  fillLineUp(game);
  Host& host = *game.app().mainScene();
  const int framesBetween = static_cast<int>(3600 / kBattles / director().frameInterval());

  for (auto _ : state) {
    game.wait(5);
    director().capture();
    state.counters["start_MB"] = residentMegabytes();
    malloc_trim(0);
    state.counters["start_trimmed_MB"] = residentMegabytes();
    for (int battle = 1; battle <= kBattles; ++battle) {
      for (int i = 1; i <= framesBetween; ++i) {
        game.step();
        if (i % kFramesADraw != 0) continue;
        director().draw();
        director().present();
      }
      game.app().open(route::Battle{.enemy = foe::Event{EventId("1001")}});
      game.wait(1);
      game.node("Button_Skips").click();
      game.waitUntil([&] { return !host.inBattle(); }, 10);
      game.settle();
      for (const char* outcome : {"resultNodeBg", "Layout_Lottery"}) {
        if (game.has(outcome)) game.tap(outcome);
      }
      if (battle % 10 == 0) std::cerr << battle << " battles: " << residentMegabytes() << " MB\n";
    }
    director().capture();
    state.counters["end_MB"] = residentMegabytes();
    // What the allocator keeps for later is not held by the game.
    malloc_trim(0);
    state.counters["end_trimmed_MB"] = residentMegabytes();
    state.counters["textures_MB"] = static_cast<double>(Device::offscreen().textures().bytes()) / (1 << 20);
    state.counters["dialogs_left"] = static_cast<double>(host.DIALOG().childCount());
  }
}
BENCHMARK(IdleHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace dw
