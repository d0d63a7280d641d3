// An actor's look, and how it stands, moves and falls.

#include "areas/battle/BattleActor.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "areas/battle/Battlefield.h"
#include "battle/CombatTeam.h"
#include "core/Log.h"
#include "kit/stage/Figures.h"
#include "platform/actions/Actions.h"
#include "properties/GameData.h"

namespace dw {
namespace {

// The time between two calls of think(). It also turns the speed limit below into a distance: 18
// units a second are 3.6 a tick.
constexpr float kTickSeconds = .2f;
/// Units a second; anything slower is standing.
constexpr float kStoppedBelow = 18;
constexpr float kRestSeconds = 2;
/// The shares of its hit points at which a big boss shows the next wound.
constexpr std::array kWoundShares{.75, .5, .25};

bool isOneOf(std::string_view text, std::initializer_list<std::string_view> list) {
  return std::ranges::find(list, text) != list.end();
}

// Actors lower on the screen are drawn in front: one at y 40 gets depth -40 and covers one at y
// 100 with -100. Halves round up before the sign is turned.
int depthAt(float y) {
  return -static_cast<int>(std::floor(y + .5f));
}

}  // namespace

bool ActorLook::hasSkillAnimation() const {
  return isGiant() || isOneOf(skeleton_model, {"ak", "chongfengqiang", "bigsoldier"});
}

ActorLook actorLook(const GameData& data, BattleSide side, const CombatHero& hero) {
  ActorLook look{hero.skeleton_model, hero.skeleton_skin, SKELETON_SCALE};
  if (look.skeleton_model.empty()) {
    // Region monsters have no model of their own.
    look.skeleton_model = hero.isLead() ? "ak" : "corpse";
    look.skeleton_skin = hero.isLead() ? "" : "1";
  }
  look.is_melee = isMeleeFigure(look.skeleton_model, look.skeleton_skin);

  // Generic because the talent, hero and enemy rows are different types that share these two
  // fields. The first table that knows the hero decides, in that order.
  const auto takeBullet = [&look](const auto& row) {
    look.bullet = row.bullet;
    look.throws = row.bullet_type == 1;
  };
  if (const auto* talent = data.QX_TALENT.find(hero._talentid)) {
    takeBullet(*talent);
    look.position = talent->position;
  } else if (const auto* row = data.QX_HERO.find(hero.heroId)) {
    takeBullet(*row);
    look.position = row->position;
  } else if (const EnemyRow* enemy = data.QX_ENEMY.find(hero.enemyId)) {
    takeBullet(*enemy);
    if (side == BattleSide::Enemy && enemy->is_boss != 0) {
      // Only enemies grow. The factor is 1.2 for is_boss 1 and 2.5 for other bosses, and a zombie
      // gets 1.35 on top: 1.62 or 3.375 in all.
      look.scale *= (enemy->is_boss == 1 ? 1.2f : 2.5f) * (look.isZombie() ? 1.35f : 1);
    }
  }
  return look;
}

BattleActor::BattleActor(Battlefield& field, BattleSide side, const CombatHero& hero, ActorLook look,
                         Vec2 place)
    : Skeleton("char/" + look.skeleton_model),
      field_(field),
      side_(side),
      hero_pos_(hero.heroIndex),
      look_(std::move(look)),
      walk_direction_(side == BattleSide::Player ? 1 : -1) {
  // A negative x scale mirrors the figure, so the enemy side starts out facing left.
  setSkin(look_.skeleton_skin).setScale(look_.scale * walk_direction_, look_.scale);
  setName(fmt::format("Actor_{}", sideName(side)));
  // Needed before addSideMarks(), which hangs the mark above this height. The shadow must exist by
  // then too, as the ring is added to it.
  if (const auto top = findBone("headend")) headend_ = top->y;
  addShadow(hero.isLead());
  addSideMarks();
  if (!look_.is_melee) mountGun();

  onEvent([this](const std::string& name, const std::string& text) { handleEvent(name, text); });
  onComplete([this](const std::string& animation) {
    if (animation == "skill") clearTrack(kSkillTrack);
  });
  enterFormation(place);
  run(act::repeatForever(act::sequence(act::delay(kTickSeconds), act::call([this] { think(); }))), kTickTag);
}

void BattleActor::addShadow(bool isLead) {
  const bool isPlayer = side_ == BattleSide::Player;
  // An enemy gets the ringed shadow only in position 1 and at a scale below 1, so a much enlarged
  // one keeps the plain shadow.
  const bool leads = isPlayer ? isLead : hero_pos_ == 1 && look_.scale < 1;
  const char* ringed = isPlayer ? "shadow_player.png" : "shadow_enemy.png";
  shadow_ = &add<Image>(leads ? ringed : "shadow_n.png").setScale(1.1f).setZOrder(-1);
}

// The sides mingle and may field the same heroes. A crowd hides the rings but not the marks above the heads.
void BattleActor::addSideMarks() {
  constexpr float kAboveHead = 12;
  shadow_->add<Image>(fmt::format("side_ring_{}.png", sideName(side_)))
      .center()
      .setOpacity(look_.scale > 2 * SKELETON_SCALE ? 140 : 255);
  sideMark_ = &add<Image>(fmt::format("side_mark_{}.png", sideName(side_)));
  // The mark is a child and shares the actor's scale, so its size and its gap are divided by it.
  // At scale .5 the gap is 24 in the actor's units and 12 on the field, the same as for any other
  // size.
  sideMark_->setScale(1 / look_.scale).setY(headend_ + kAboveHead / look_.scale);
}

std::optional<Vec2> BattleActor::findBone(std::string_view name) const {
  // A position of zero is taken to mean that the skeleton has no such bone. The caller gets
  // nothing and keeps its default.
  if (const Vec2 place = bonePosition(name); place != Vec2{}) return place;
  log::warn("no {} bone! {}", name, look_.skeleton_model);
  return std::nullopt;
}

Vec2 BattleActor::withinSight(Vec2 feet) const {
  constexpr float kLeastMargin = 24, kHalfWidthPerHeight = .45f, kLowest = -12, kLeastRoom = 50;
  // A giant keeps to the front, or its face would be behind the HUD, and as far from the sides as it is
  // wide, or half of it would be beyond them.
  const float highest = std::max(field_.height() - headHeight() * .9f, kLeastRoom);
  const float margin = std::max(kLeastMargin, headHeight() * kHalfWidthPerHeight);
  return {std::clamp(feet.x, margin, kDesignWidth - margin), std::clamp(feet.y, kLowest, highest)};
}

void BattleActor::enterFormation(Vec2 place) {
  place = withinSight(place);
  goal_ = place;
  // The players' side starts 220 units left of its place and the enemies 66 to the right, and both
  // walk in.
  lastPosition_ = place + Vec2{side_ == BattleSide::Player ? -220 : 66, 0};
  setPosition(lastPosition_).setZOrder(depthAt(place.y));
  walk();
  // Recoils and knock-backs add up, and would push it off the screen.
  const auto stayInSight = [this] { setUpdate([this](float) { setPosition(withinSight(position())); }); };
  run(act::sequence(act::moveTo(1.1, place), act::call(stayInSight)));
}

void BattleActor::think() {
  setZOrder(depthAt(y()));
  // A walk has no callback at its end, so it is noticed here. Walking covers 12 or 20 units a tick
  // at the speeds wander() uses; less than 3.6 means the actor has stopped. idle() then clears
  // ismoving_, without which it would never wander again.
  if (pose_ == Pose::Walk && (position() - lastPosition_).length() < kStoppedBelow * kTickSeconds) idle();
  lastPosition_ = position();

  if (!lasttarget_) {
    // The new target is used from the next tick on.
    lasttarget_ = field_.randomActor(opponent(side_));
    return;
  }
  if (pose_ == Pose::Down) return;
  face(*lasttarget_);
  if (ismoving_ || hasAction(kApproachTag) || hasAction(kRestTag)) return;
  // An actor with nothing to do wanders or rests, with even chances. During the rest it still
  // turns to its target at each tick.
  if (field_.random().chance(.5)) {
    wander(*lasttarget_);
  } else {
    run(act::delay(kRestSeconds), kRestTag);
  }
}

void BattleActor::face(const BattleActor& target) {
  walk_direction_ = sign(target.x() - x());
  setScale(look_.scale * walk_direction_, look_.scale);
}

void BattleActor::wander(const BattleActor& target) {
  Random& random = field_.random();
  const auto daring = static_cast<float>(random.between(0, 10));
  const auto mx = static_cast<float>(random.between(0, 10));
  const auto my = static_cast<float>(random.between(-5, 5));
  const float targetScale = target.look_.scale;
  // The space on the side that the target has its back to, less a little for the target's own
  // width.
  const float roomBehindTarget = target.walk_direction_ > 0 ? target.x() - targetScale * 20
                                                            : kDesignWidth - target.x() + targetScale * 20;

  // By default the actor backs away from its target, by 0 to 300 units times the target's scale. A
  // zombie instead always drifts to the left, whichever way it faces.
  Vec2 goal{x() - 30 * walk_direction_ * targetScale * mx, y() + my};
  if (look_.isZombie()) {
    goal.x = x() - 30 * targetScale * mx;
  } else if (daring * roomBehindTarget / kDesignWidth > 2.5f) {
    goal = {target.x() - (mx + 30) * target.walk_direction_ * targetScale / look_.scale, target.y() + my};
  }
  const float lowest = 30, highest = look_.isZombie() && look_.scale > 1 ? 90.f : 200.f;
  goal.x = std::clamp(goal.x, Battlefield::kLeftmost, Battlefield::kRightmost);
  goal.y = std::clamp(goal.y, lowest, highest);
  // The same height limits are passed on, as the search for a free spot may move the goal again.
  walkTo(field_.clearSpot(*this, goal, lowest, highest), look_.isZombie() ? 60 : 100, kWanderTag);
}

void BattleActor::idle() {
  pose_ = Pose::Idle;
  ismoving_ = false;
  play(kBaseTrack, "idle", Playback::Loop);
}

void BattleActor::walk() {
  // The animation is started only on a change of pose, so a new goal during a walk doesn't set the
  // stride back to its beginning.
  if (pose_ != Pose::Walk) play(kBaseTrack, "walk", Playback::Loop);
  pose_ = Pose::Walk;
  ismoving_ = true;
}

void BattleActor::walkTo(Vec2 goal, float speed, Tag tag) {
  goal_ = goal;
  // Ends the old move first, or two moves would pull at the position together. The time is
  // distance by speed, so 200 units at 100 take 2 seconds.
  stopMoving();
  walk();
  run(act::moveTo((goal - position()).length() / speed, goal), tag);
}

void BattleActor::stopMoving() {
  stopActions(kApproachTag).stopActions(kWanderTag);
}

void BattleActor::clearActionTracks() {
  clearTrack(kAttackTrack).clearTrack(kHurtTrack).clearTrack(kSkillTrack).stopActions(kWindUpTag);
  // The blow that the animation would have struck.
  if (last_damage_) create_bullet();
}

void BattleActor::setDown(bool down) {
  // Repeating the present state does nothing, and a dead actor can't be laid down or raised.
  // Getting up goes through idle(), which sets the new pose.
  if (isDead() || down == (pose_ == Pose::Down)) return;
  sideMark_->setVisible(!down);
  if (!down) return idle();
  pose_ = Pose::Down;
  ismoving_ = false;
  stopMoving();
  play(kBaseTrack, "down");
  clearActionTracks();
}

void BattleActor::hurt() {
  if (!isDead()) play(kHurtTrack, pose_ == Pose::Down ? "hurt_down" : "hurt");
}

void BattleActor::knockBack(float toX, float tilt) {
  constexpr float kLeftEdge = 30, kRightEdge = 590;
  const Action lean = walk_direction_ < 0 ? act::rotateTo(.1, 0) : act::rotateTo(.01, tilt);
  run(act::sequence(lean, act::rotateTo(.05, 0)));

  // Throws the actor up against the wall, 40 units higher, and lets it land inside. Both heights
  // are read now, so it comes down at the height it has at this moment.
  const auto bounce = [this](float wall, float landing) {
    run(act::sequence(act::moveTo(.1, {wall, y() + 40}), act::moveTo(.13, {landing, y()})));
  };
  if (toX < kLeftEdge) {
    // What goes beyond the edge is turned back: a throw to 10 touches the wall at 0 and lands at
    // 20, one to 640 lands at 540. The outer bounds keep a very long throw from landing past the
    // opposite edge.
    bounce(0, std::min(kLeftEdge - toX, kRightEdge));
  } else if (toX > kRightEdge) {
    bounce(kRightEdge, std::max(2 * kRightEdge - toX, kLeftEdge));
  } else {
    run(act::moveTo(.2, {toX, y()}));
  }
}

void BattleActor::showWounds(double hpShare) {
  constexpr std::array kLostParts{"char/corpse_hand", "char/corpse_dao"};
  // A loop, since one blow can pass several shares: from unhurt to .4 shows wounds 1 and 2 at
  // once. Exactly .75 shows none yet. wounds_ only grows here, so a wound isn't shown twice, even
  // if the hit points rise in between.
  for (; wounds_ < std::ssize(kWoundShares) && hpShare < kWoundShares[wounds_]; ++wounds_) {
    play(kFirstWoundTrack + wounds_, fmt::format("state_{}", wounds_ + 2));
    if (!look_.isZombieBoss() || wounds_ >= std::ssize(kLostParts)) continue;
    // The lost part is added to the field and not to the actor, so it stays where it fell when the
    // actor moves on.
    Skeleton& part = field_.add(loadSkeleton(kLostParts[wounds_], "2"));
    part.setScale(scaleX(), scaleY()).setPosition(position()).setZOrder(depthAt(y())).play(0, "show");
  }
}

void BattleActor::die() {
  if (isDead()) return;
  // Set before the tracks are cleared, because that may still send off a pending blow and by then
  // the actor must count as dead.
  pose_ = Pose::Dead;
  play(kBaseTrack, look_.isZombieBoss() ? "runaway" : "death");
  clearActionTracks();
  // This ends the ticks of think() and any move. A knock-back cut short could leave the figure
  // tilted, hence the rotation. The fade below runs on the shadow itself and is started
  // afterwards.
  stopAllActions().setRotation(0);
  shadow_->run(act::fadeOut(.7));
  sideMark_->hide();
}

// Plays the victory show of a zombie boss or a giant and returns its length in seconds, or 0 when
// there is none to wait for.
float BattleActor::win() {
  constexpr std::array kShowSeconds{.7f, 2.47f, 1.35f};
  if (isDead() || !(look_.isZombieBoss() || look_.isGiant())) return 0;
  // The show matches the wounds: none or one gives state2_show with .7 seconds, two give
  // state3_show with 2.47, three give state4_show with 1.35.
  const int show = std::max(wounds_, 1) - 1;
  stopMoving();
  idle();
  // Has to come after idle(), which clears the flag. In the idle pose think() doesn't clear it
  // again.
  ismoving_ = true;  // No wandering off in the middle of it.
  play(kHurtTrack, fmt::format("state{}_show", show + 2));
  return kShowSeconds[show];
}

}  // namespace dw
