/*
 * Shows the numbers and marks that rise over a figure when it is hit, healed or missed. Each hangs
 * from a holder node that addHolder() puts on the field; the holder alone is animated, and
 * removing it takes its contents along, so callers keep nothing.
 */
#include "app/views/battle/FloatingTexts.h"

#include <fmt/format.h>

#include <cmath>

#include "app/common/Constants.h"
#include "app/views/battle/Battlefield.h"
#include "platform/Ui.h"

namespace dw {
namespace {

Node& addHolder(Node& field, Vec2 pos, float scale, Action rise) {
  Node& holder =
      field.add().setPosition(pos + Vec2{0, 80}).setScale(scale).setZOrder(Battlefield::kNumberDepth);
  // After the rise the holder stays .6 seconds, fades for .2 and goes. With the .3 second rises
  // used below, that makes 1.1 seconds.
  return holder.run(act::sequence(std::move(rise), act::delay(.6), act::fadeOut(.2), act::removeSelf()));
}

void addMark(Node& field, Vec2 pos, std::string_view image) {
  addHolder(field, pos, .5f, act::backOut(act::moveBy(.3, {0, 100}))).add<Sprite>(image).setAnchor(.5f, 0);
}

}  // namespace

void createDamageNum(Node& field, Random& random, const HpChange& change) {
  // Rounded down without its sign: a loss of -12.7 shows as 12 and .9 as nothing. The sign is read
  // separately to tell healing.
  const double amount = std::floor(std::abs(change.lost));
  if (amount < 1) return;
  const bool heals = change.lost < 0;
  const int element = static_cast<int>(change.element);

  const bool left = change.side == BattleSide::Player;
  const float swing = left ? 25 : -25;
  const Vec2 pos = change.pos;
  // The heights differ, so that the numbers of a burst do not cover each other.
  const Vec2 end{kDesignWidth * ((left ? .15 : .65) + .2 * random.unit()), pos.y + 200 - 60 * random.unit()};
  // The curve swings outward to its end. With both unit() calls at .5, a player's number ends at
  // .25 of the design width and an enemy's at .75, each 170 above pos.
  Node& holder = addHolder(field, pos, change.rating ? .7f : .5f,
                           act::bezierTo(.3, pos + Vec2{swing, 100}, pos + Vec2{2 * swing, 200}, end));

  const std::string font = heals ? "fonts/damage_healing.fnt" : fmt::format("fonts/damage_{}.fnt", element);
  const Node& number =
      holder.add<DigitText>(font, fmt::format("{}{:.0f}", heals ? '+' : '-', amount)).setAnchor(.5f, 0);
  if (change.rating) {
    // The rating sits over the number, three quarters of its height up.
    holder.add<Sprite>(heals ? "heal_rating.png" : fmt::format("damage_rating_{}.png", element))
        .setAnchor(.5f, 0)
        .setY(number.height() * .75f);
  }
}

void createDamageStun(Node& field, Vec2 pos) {
  addMark(field, pos, "stun.png");
}

void createDamageMiss(Node& field, Vec2 pos) {
  addMark(field, pos, "miss.png");
}

void createDamageImmunity(Node& field, Vec2 pos) {
  addMark(field, pos, "immunity.png");
}

}  // namespace dw
