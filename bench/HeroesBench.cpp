#include <benchmark/benchmark.h>

#include "app/MyApp.h"
#include "bench/FrameTimer.h"
#include "bench/Measures.h"
#include "platform/Ui.h"
#include "platform/render/Device.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/replies/Replies.h"
#include "shell/Host.h"
#include "shell/routes/HeroRoutes.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

constexpr int kHeroPage = 3;
constexpr int kManyHeroes = 1000;

void drawFrame() {
  director().draw();
  director().present();
}

/// A veteran with a full roster of heroes.
void fillRoster(Harness& game) {
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    context.user.set_herolimit(kManyHeroes);
    const auto& kinds = context.data.QX_M_HERO;
    for (int i = context.player.heroes_size(); i < kManyHeroes; ++i)
      sandbox::addHero(context, (kinds.begin() + i % kinds.count())->id, 1 + i % 5);
  });
  game.relogin();
}

/// The CPU time of opening the hero page of the hub, its frames until it has settled and one drawn frame.
double openHub(Harness& game) {
  drawFrame();
  const double start = threadMilliseconds();
  game.app().mainScene()->btnHeroMainCallback(kHeroPage);
  game.settle();
  drawFrame();
  return threadMilliseconds() - start;
}

// The first opening of the hub on the veteran's main screen. The budget is 50 ms.
void HeroHubFirstOpen(benchmark::State& state) {
  for (auto _ : state) {
    Harness game({.player = Player::Veteran, .rasterCache = WritableDir::cachePath(MyApp::kApplication)});
    state.counters["cpu_ms"] = openHub(game);
  }
}
BENCHMARK(HeroHubFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The hero list with a thousand heroes: its opening (budget 50 ms), then frames while it scrolls through them
// (budget 2 ms each).
void HeroListThousand(benchmark::State& state) {
  Harness game({.player = Player::Veteran, .rasterCache = WritableDir::cachePath(MyApp::kApplication)});
  fillRoster(game);
  state.counters["heroes"] = static_cast<double>(game.session().myHero.data.size());
  state.counters["open_cpu_ms"] = openHub(game);
  game.wait(1);

  auto& grid = game.node("HeroListLayer/ScrollView");
  auto& view = dynamic_cast<ScrollView&>(grid);
  const float bottom = view.innerSize().height - view.height();
  float offset = 0, speed = 24;
  director().capture();
  timeFrames(state, director(), [&] {
    offset += speed;
    if (offset < 0 || offset > bottom) speed = -speed;
    view.setScrollOffset({0, std::clamp(offset, 0.f, bottom)});
    game.step();
  });
}
BENCHMARK(HeroListThousand)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

// Frames while the level button of a hero's detail is held: a level-up every tenth of a second, each reply
// refilling the detail.
void HeroDetailHold(benchmark::State& state) {
  Harness game({.player = Player::Veteran, .rasterCache = WritableDir::cachePath(MyApp::kApplication)});
  const auto& heroes = game.session().myHero.data;
  const MyHero& hero = *std::ranges::min_element(heroes, {}, &MyHero::heroLv);
  game.app().open(route::HeroDetail{.hero = hero});
  game.wait(1);
  const Vec2 button = game.node("HeroDetailLayerS/Button_Levelup").worldBox().center();
  director().touchDown(button);
  director().capture();
  timeFrames(state, director(), [&game] { game.step(); });
  director().touchUp(button);
  state.counters["level"] = game.session().myHero.find(hero.heroId, hero.heroIndex)->heroLv;
}
BENCHMARK(HeroDetailHold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(300);

// A reply that lists many heroes, all of them new, carried into the models. The budget is 5 s for 100,000.
void HugeHeroReply(benchmark::State& state) {
  Harness game({.player = Player::Veteran, .rasterCache = WritableDir::cachePath(MyApp::kApplication)});
  for (auto _ : state) {
    pb::ResponseCommand reply;
    for (int64_t index = 1; index <= state.range(0); ++index) {
      pb::HeroInfo& hero = *reply.mutable_getuserherocommand()->add_userhero();
      hero.set_heroid(game.session().myHero.data.front().heroId.str());
      hero.set_infoid(1'000'000 + index);
    }
    const double start = threadMilliseconds();
    applyReply(game.session(), reply);
    state.counters["cpu_ms"] = threadMilliseconds() - start;
    state.counters["heroes"] = static_cast<double>(game.session().myHero.data.size());
  }
}
BENCHMARK(HugeHeroReply)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace dw
