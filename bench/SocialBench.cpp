#include <benchmark/benchmark.h>

#include "bench/FrameTimer.h"
#include "bench/Measures.h"
#include "platform/scene/Director.h"
#include "platform/widgets/ScrollView.h"
#include "properties/ItemCount.h"
#include "sandbox/Mail.h"
#include "sandbox/Server.h"
#include "sandbox/state/boards.pb.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

constexpr int kMany = 200;

void fillMailbox(Harness& game) {
  static const std::vector<ItemCount> kReward{{ItemId("1002"), 10}, {ItemId("1001"), 500}};
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    for (int i = 0; i < kMany; ++i) {
      sandbox::sendMail(context, {.content = fmt::format("Arena reward {}: well fought, soldier.", i),
                                  .reward = i % 2 == 0 ? std::span<const ItemCount>(kReward)
                                                       : std::span<const ItemCount>()});
    }
  });
}

void fillBoard(Harness& game) {
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    auto& boards = context.shared<sandbox::state::Boards>();
    for (int i = 0; i < kMany; ++i) {
      auto& post = *boards.add_posts();
      post.set_id(boards.last_id() + 1);
      boards.set_last_id(post.id());
      post.set_type(1);
      post.set_author(1 + i % 100);
      post.set_time_ms((context.now - i * 60) * 1000);
      post.set_content(fmt::format("Post {}: anyone up for a raid together tonight? Bring the medic.", i));
    }
  });
}

/// The thread's CPU time from the taps to the built view, the replies included.
double opening(Harness& game, const std::function<void()>& open) {
  const double start = threadMilliseconds();
  open();
  game.settle();
  return threadMilliseconds() - start;
}

/// Frames while the list scrolls down by a row every few frames and back.
void scrollFrames(benchmark::State& state, Harness& game, ScrollView& list) {
  float y = 0, step = 12;
  timeFrames(state, director(), [&] {
    y += step;
    if (y >= list.scrollRange().y || y <= 0) step = -step;
    list.setScrollOffset({0, y});
    game.step();
  });
}

// The mailbox with 200 mails: opening within 50 ms of CPU, and its frames while scrolling within 2 ms.
void Mailbox200(benchmark::State& state) {
  Harness game({.player = Player::New});
  fillMailbox(game);
  state.counters["open_ms"] = opening(game, [&] {
    game.tap("layout_top/Button_menu");
    game.tap("Button_Mails");
  });
  scrollFrames(state, game, dynamic_cast<ScrollView&>(game.node("Layout_Mails/ListView")));
}
BENCHMARK(Mailbox200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

// The message board with 200 posts, by the same budgets.
void Board200(benchmark::State& state) {
  Harness game({.player = Player::New});
  fillBoard(game);
  state.counters["open_ms"] = opening(game, [&] { game.tap("Button_Msg"); });
  scrollFrames(state, game, dynamic_cast<ScrollView&>(game.node("Layout_Discuss/ListView")));
}
BENCHMARK(Board200)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(600);

}  // namespace
}  // namespace dw
