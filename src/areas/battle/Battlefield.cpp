// Who stands on the field.

#include "areas/battle/Battlefield.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "areas/battle/effects/FrameEffects.h"
#include "battle/FightBase.h"
#include "common/Formations.h"
#include "platform/actions/Actions.h"
#include "shell/AppBase.h"

namespace dw {
namespace {

/// The player's; the enemy's are their mirror image about `kFrontLine`.
constexpr std::array<Vec2, 8> kMinionPoints{
    {{325, 45}, {335, 150}, {295, 100}, {285, 195}, {255, 25}, {245, 140}, {215, 70}, {200, 185}}};
constexpr float kFrontLine = 365;
/// How near two figures may stand: about a figure's width and the depth of its shadow.
constexpr Vec2 kApart{26, 14};
/// The formation tables are drawn for a wider field.
constexpr float kFormationScale = 1.67f;

// Slots start at 1. Hero slots read the table row for the team's size, slots above kMinionSlots
// read kMinionPoints, and both wrap round when they run past the end. The first minion slot gives
// {325, 45} for the player and {2 * 365 - 325, 45} = {405, 45} for the enemy.
Vec2 formationPoint(BattleSide side, int slot, int count) {
  const bool isPlayer = side == BattleSide::Player;
  if (slot > kMinionSlots) {
    const Vec2 point = kMinionPoints[(slot - kMinionSlots - 1) % kMinionPoints.size()];
    return {isPlayer ? point.x : 2 * kFrontLine - point.x, point.y};
  }
  const auto row = isPlayer ? HERO_MY_POSITION(count) : HERO_ENEMY_POSITION(count);
  const FormationPoint point = row[(slot - 1) % row.size()];
  // The shift is added before the scaling, so it moves the player's heroes 110 / 1.67, about 66
  // units, on the field.
  return Vec2{point.x + (isPlayer ? 110 : 0), point.y} / kFormationScale;
}

}  // namespace

Battlefield::Battlefield(AppBase& app, FightBase& fight, Node& camera, float headroom)
    : app_(app),
      fight_(fight),
      camera_(camera),
      banners_(add().setZOrder(kBannerDepth)),
      effects_(app, *this),
      texts_(add().setSize(kDesignWidth, headroom).setZOrder(kNumberDepth), app.random()) {
  setName("Battlefield").setSize(kDesignWidth, headroom);
  for (const BattleSide side : kBothSides) {
    for (const CombatHero& hero : fight.team(side).heros)
      anim_[side].push_back(&createCharAnimate(side, hero));
  }
  fight_.setObserver(this);
}

void Battlefield::onCleanup() {
  // The battle can outlive the field, since FightScene hands it on with the outcome, so it must
  // not keep a pointer to a removed observer.
  fight_.setObserver(nullptr);
}

Random& Battlefield::random() const {
  return app_.random();
}

Sound& Battlefield::sound() const {
  return app_.sound();
}

BattleActor& Battlefield::createCharAnimate(BattleSide side, const CombatHero& hero) {
  const Vec2 place = formationPoint(side, hero.heroIndex, fight_.team(side).count());
  return add<BattleActor>(*this, side, hero, actorLook(app_.data(), side, hero), place);
}

// The slot is matched against hero_pos, not used as an index. Minion slots find nothing once
// CLEAN_MINIONS_ANIMATE has emptied the list.
BattleActor* Battlefield::actor(BattleSide side, int slot) const {
  const std::vector<BattleActor*>& actors = slot > kMinionSlots ? minion_[side] : anim_[side];
  const auto found = std::ranges::find(actors, slot, &BattleActor::hero_pos);
  return found == actors.end() ? nullptr : *found;
}

BattleActor* Battlefield::randomActor(BattleSide side) const {
  return anim_[side].empty() ? nullptr : random().pick(anim_[side]);
}

// Tries up to seven rows in each of three columns and returns the first spot that is in range and
// clear. For a goal of {200, 100} left of the middle the order is y 100, 114, 86, 128, 72, 142,
// 58, then the same rows at x 226 and 252.
Vec2 Battlefield::clearSpot(const BattleActor& mover, Vec2 goal, float low, float high) const {
  // Both distances must be too short. The comparison is strict, so a spot exactly one search step
  // away from a figure counts as clear.
  const auto near = [](Vec2 one, Vec2 other) {
    return std::abs(one.x - other.x) < kApart.x && std::abs(one.y - other.y) < kApart.y;
  };
  // Goals count as well as positions, or two figures on the move could pick the same spot. The
  // mover is left out because its own place would block it.
  const auto isTaken = [&](Vec2 spot) {
    for (const BattleSide side : kBothSides) {
      for (const std::vector<BattleActor*>* figures : {&anim_[side], &minion_[side]}) {
        for (const BattleActor* other : *figures) {
          if (other != &mover && !other->isDead() &&
              (near(spot, other->position()) || near(spot, other->goal()))) {
            return true;
          }
        }
      }
    }
    return false;
  };
  // Then a step towards the middle, for the crowds at the edges of the field.
  const float inwards = goal.x > kDesignWidth / 2 ? -1.f : 1.f;
  for (const float columns : {0.f, 1.f, 2.f}) {
    for (const float rows : {0.f, 1.f, -1.f, 2.f, -2.f, 3.f, -3.f}) {
      const Vec2 spot{goal.x + columns * inwards * kApart.x, goal.y + rows * kApart.y};
      if (spot.y >= low && spot.y <= high && !isTaken(spot)) return spot;
    }
  }
  return goal;
}

void Battlefield::ADD_CHAR_ANIMATE(BattleSide side, const CombatHero& minion, int /*heroCount*/) {
  minion_[side].push_back(&createCharAnimate(side, minion));
}

void Battlefield::CLEAN_MINIONS_ANIMATE(BattleSide side) {
  // The list is emptied before the figures go, so actor() cannot return one that is being removed.
  for (BattleActor* minion : std::exchange(minion_[side], {})) minion->remove();
}

// A heal plays on the attacker itself, and an attack without a target goes to slot 1. When a
// figure or the skill's base is missing there is nothing to animate, so the hit is reported at
// once and the bars still follow. onHit must have set a handler by then, as calling an empty
// std::function throws.
bool Battlefield::playAttack(const PlayedAttack& attack) {
  BattleActor* attacker = actor(attack.name, attack.skill.heroId);
  BattleActor* target = attack.heals() ? attacker : actor(opponent(attack.name), attack.target.value_or(1));
  if (attacker && target && attack.skill.base) return attacker->attack(attack, *target);
  hitLanded_(attack);
  return false;
}

void Battlefield::showHpChange(BySide<double> lost) {
  constexpr BySide<Vec2> kPlaces{{128, 88}, {kDesignWidth - 128, 88}};
  for (const BattleSide side : kBothSides) {
    texts_.createDamageNum({.pos = kPlaces[side], .side = side, .lost = lost[side]});
  }
}

std::optional<TeamSkillShow> Battlefield::showTeamSkill() {
  // Taking the stored show out means that each one is shown once; a later call finds nothing until
  // the battle announces another.
  std::optional<TeamSkillShow> show = std::exchange(team_skill_effect_, std::nullopt);
  if (!show) return std::nullopt;
  for (const int slot : show->slots) {
    BattleActor* member = actor(show->user, slot);
    if (!member) continue;
    // Runs when the lift is over, so the light appears 40 above the raised figure. As a child of
    // the field it does not follow the figure back down.
    const auto glow = [this, member] {
      if (std::unique_ptr<Node> light = Create_Effect_Node(app_, "Glowing Light")) {
        add(std::move(light)).setPosition(member->position() + Vec2{0, 40}).setZOrder(kEffectDepth);
      }
    };
    member->run(
        act::sequence(act::moveBy(.1, {0, 50}), act::call(glow), act::delay(1), act::moveBy(.2, {0, -50})));
  }
  return show;
}

void Battlefield::showDownPoses() {
  for (const BattleSide side : kBothSides) {
    for (BattleActor* figure : anim_[side]) {
      // Set both ways on each call, so a hero who is no longer Down loses the pose again.
      figure->setDown(fight_.team(side).hero(figure->hero_pos())->state == HeroState::Down);
    }
  }
}

void Battlefield::showDeath(BattleSide side) {
  for (BattleActor* figure : anim_[side]) figure->die();
}

float Battlefield::showWin(BattleSide side) {
  float longest = 0;
  for (BattleActor* figure : anim_[side]) longest = std::max(longest, figure->win());
  return longest;
}

}  // namespace dw
