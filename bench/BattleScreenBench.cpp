#include <benchmark/benchmark.h>

#include "areas/battle/FightScene.h"
#include "battle/FightBase.h"
#include "bench/FrameTimer.h"
#include "common/Settings.h"
#include "platform/scene/Director.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "tests/support/SampleLineUp.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

size_t countNodes(const Node& node) {
  size_t count = 1;
  for (const Node* child : node.children()) count += countNodes(*child);
  return count;
}

/// Twenty heroes and eight minions a side, who outlast the clock.
void startFullestBattle(Harness& game) {
  const auto fullSides = [&game](FightBase& fight) {
    Random random(1);
    fight.create_playerTeam(test::sampleLineUp(game.data(), random, 200), {"a"});
    fight.create_enemyTeam(test::sampleLineUp(game.data(), random, 200), {"b"});
    fight.player_team.hp = fight.enemy_team.hp = 1e9;
  };
  Node* screen = game.app().open(route::Battle{.enemy = foe::Event{EventId("1001")}, .prepare = fullSides});
  FightBase& fight = dynamic_cast<FightScene&>(*screen).fight();
  for (CombatTeam* side : {&fight.player_team, &fight.enemy_team}) {
    for (int minion = 0; minion < 8; ++minion) side->addMinion(EnemyId::fromNumber(5001 + minion % 5), 1);
    side->minions->hp = 1e9;
  }
}

// Update and draw submission at speed 2. The budget is 3 ms at the 99th percentile, rasterising apart: a
// run's first battle also turns each effect's SVG into pixels when it first shows.
void BattleScreenFrame(benchmark::State& state) {
  Harness game({.player = Player::Veteran});
  game.app().settings().set(setting::GAME_SPEED, 2);
  for (int64_t earlier = 0; earlier < state.range(0); ++earlier) {
    startFullestBattle(game);
    while (game.app().mainScene()->inBattle()) {
      director().step(1.f / 20);
      director().draw();
      director().present();
    }
    game.tap("resultNodeBg");
  }
  startFullestBattle(game);
  director().capture();

  timeFrames(state, director());
}
BENCHMARK(BattleScreenFrame)
    ->ArgName("battles_before")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1500);

// Each pair of counts must be equal: the battle and dialog layers, and the whole scene.
void BattleScreenLeaks(benchmark::State& state) {
  Harness game({.player = Player::Veteran});
  game.app().settings().set(setting::GAME_SPEED, 2);
  game.session().myCommon._hasMonthCard = true;
  Host& host = *game.app().mainScene();

  for (auto _ : state) {
    startFullestBattle(game);
    game.wait(1);
    game.node("Button_Skips").click();
    game.waitUntil([&] { return !host.inBattle(); }, 10);
    game.node("resultNodeBg").click();
    const auto nodes = static_cast<double>(countNodes(host.battleStage()) + countNodes(host.DIALOG()));
    state.counters.emplace("nodes_after_one", nodes);
    state.counters["nodes_after_all"] = nodes;
    const auto scene = static_cast<double>(countNodes(director().nextScene()));
    state.counters.emplace("scene_after_one", scene);
    state.counters["scene_after_all"] = scene;
  }
}
BENCHMARK(BattleScreenLeaks)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
}  // namespace dw
