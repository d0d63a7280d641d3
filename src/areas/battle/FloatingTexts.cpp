/*
 * Places the numbers and marks that rise from a hit. createDamageNum and addMark both go through
 * addHolder, which makes a node that rises, waits, fades and removes itself, and then hang their
 * pictures on that node. Numbers also pass through per-side lanes: a counter picks the lane, and
 * numbers_ remembers which holder was last put there.
 */
#include "areas/battle/FloatingTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Random.h"
#include "platform/Ui.h"

namespace dw {
namespace {

constexpr float kTopLane = 354;
/// A number and the first row of state icons.
constexpr float kRoomAboveTopLane = 86;

}  // namespace

Node& FloatingTexts::addHolder(Vec2 pos, float scale, Action rise) {
  Node& holder = layer_.add().setPosition(pos + Vec2{0, 80}).setScale(scale);
  return holder.run(act::sequence(std::move(rise), act::delay(.6), act::fadeOut(.2), act::removeSelf()));
}

void FloatingTexts::addMark(Vec2 pos, std::string_view image) {
  constexpr float kMargin = 76;
  // std::clamp needs its bounds in order, so the layer has to be at least 152 wide.
  pos.x = std::clamp(pos.x, kMargin, layer_.width() - kMargin);
  // The holder starts 80 above pos and moves up 100, so a mark at this limit ends 66 below the
  // layer's top.
  pos.y = std::min(pos.y, layer_.height() - kRoomAboveTopLane - 160);
  addHolder(pos, .5f, act::backOut(act::moveBy(.3, {0, 100}))).add<Sprite>(image).setAnchor(.5f, 0);
}

void FloatingTexts::createDamageNum(const HpChange& change) {
  // The signed value is floored, so a heal of 10.5 reads +11.
  const double floored = std::floor(change.lost);
  // A loss of 0.9 floors to 0 and is dropped, while a heal of 0.1 floors to -1 and reads +1.
  if (floored == 0) return;
  const bool heals = floored < 0;
  const double amount = std::abs(floored);
  const int element = static_cast<int>(change.element);

  const bool left = change.side == BattleSide::Player;
  const float swing = left ? 25 : -25;
  const Vec2 pos = change.pos;
  // The fifth number of a side gets 4 % 4 = 0 and so shares the first one's lane, 32 below the
  // top.
  const size_t lane = numbersShown_[change.side]++ % kLanes.size();
  const Vec2 end{layer_.width() * ((left ? .15 : .65) + .2 * random_.unit()),
                 std::min(kTopLane, layer_.height() - kRoomAboveTopLane) - kLanes[lane]};
  Node& holder = addHolder(pos, change.rating ? .7f : .5f,
                           act::bezierTo(.3, pos + Vec2{swing, 100}, pos + Vec2{2 * swing, 200}, end));
  // Whatever was last put in this lane goes now, even if it has not faded yet.
  std::exchange(numbers_[change.side][lane], holder).remove();

  const std::string font = heals ? "fonts/damage_healing.fnt" : fmt::format("fonts/damage_{}.fnt", element);
  const Node& number = holder.add<DigitText>(font, fmt::format("{}{:.0f}", heals ? '+' : '-', amount))
                           .setName("DamageNumber")
                           .setAnchor(.5f, 0);
  if (change.rating) {
    holder.add<Sprite>(heals ? "heal_rating.png" : fmt::format("damage_rating_{}.png", element))
        .setAnchor(.5f, 0)
        .setY(number.height() * .75f);
  }
}

}  // namespace dw
