/*
 * Sends zombies from a fixed pool towards the squad, each on a timetable set in full at its start.
 * update counts down to the next one and picks a shooter; createEnemy walks the zombie to the spot
 * where that member's shot lands and times the aim, the hit and the death; kill lets it drift,
 * fade and leave a reward sign. The countdown is in calls of update, not in seconds, so the pace
 * follows the frame rate.
 */
#include "areas/campaign/strip/ZombieStream.h"

#include <cmath>

#include "areas/campaign/strip/WalkingTeam.h"
#include "common/Constants.h"
#include "core/Random.h"
#include "kit/rewards/Celebrations.h"
#include "kit/stage/Figures.h"
#include "platform/Ui.h"

namespace dw {
namespace {

// Only the first five of the line-up, those at the front, are picked to shoot.
constexpr size_t kShooters = 5;
/// One for each zombie of the pool: at the fastest pace, eight outlast a walk and a death.
constexpr std::array<Color, 8> kComplexions = {{{255, 255, 255},
                                                {205, 235, 255},
                                                {255, 240, 195},
                                                {235, 210, 250},
                                                {255, 255, 255},
                                                {200, 255, 225},
                                                {255, 215, 205},
                                                {215, 220, 235}}};

// From a zombie's start, in seconds. A shooter aims early, so that the shot lands with the hit.
constexpr double kAimAt = 3.5;
constexpr double kHitAt = 3.8;
constexpr double kDeadAt = 4;
// A node is in use for 4 + .7 = 4.7 seconds before it is hidden again.
constexpr double kLiesFor = .7;

/// Zombies come from beyond the right edge, all along one lane.
constexpr float kStartLane = 100;
/// The dead drift past with the road.
constexpr float kRoadSpeed = 20;

}  // namespace

ZombieStream::ZombieStream(Node& stage, const WalkingTeam& team, Random& random)
    : stage_(stage), team_(team), random_(random) {
  for (const Color complexion : kComplexions) {
    Node& node = stage_.add().setName("Zombie").hide();
    node.add<Image>("shadow_n.png").setScale(.6f).setY(2);
    Skeleton& figure = node.add(loadSkeleton("char/corpse", "1"));
    // The negative x scale mirrors the figure, so that it faces the squad.
    figure.setScale(-SKELETON_SCALE, SKELETON_SCALE).setColor(complexion);
    Skeleton& hit = node.add(loadSkeleton("gm_animation/phy_Hit")).setScale(1.2f * SKELETON_SCALE);
    // The stage owns these nodes and the pool only points to them, so they must not be removed
    // while the stream is in use.
    enemyPool_.push_back({&node, &figure, &hit});
  }
  restart();
}

void ZombieStream::restart() {
  for (const Zombie& zombie : enemyPool_) zombie.node->stopAllActions().hide();
  createEnemyCnt_ = random_.between(30, 60);
}

void ZombieStream::update() {
  const auto& walkers = team_.walkers();
  // With nobody walking the count runs on below zero, so the first update after the squad is back
  // starts a zombie at once.
  if (--createEnemyCnt_ > 0 || walkers.empty()) return;
  createEnemyCnt_ = random_.between(20, 80);
  // Takes the pool in turn, so the node that has rested longest comes next.
  enemyIndex_ = (enemyIndex_ + 1) % enemyPool_.size();
  createEnemy(enemyPool_[enemyIndex_], static_cast<int>(random_.index(std::min(walkers.size(), kShooters))));
}

void ZombieStream::createEnemy(const Zombie& zombie, int shooter) {
  Walker& member = *team_.walkers()[shooter];
  const Vec2 fall = team_.shotAt(shooter);
  // On a stage 640 wide, x lies between 660 and 940. The spread varies the walking speed, as each
  // walk takes the same four seconds.
  const Vec2 start{static_cast<float>(random_.between(360, static_cast<int64_t>(stage_.width())) + 300),
                   kStartLane};

  zombie.figure->clearTracks().play(0, "walk", Playback::Loop);
  zombie.hit->hide().setPosition(static_cast<float>(random_.between(-3, 3)),
                                 static_cast<float>(random_.between(-3, 3)));
  // A node may come round again, so the actions and the fading of its last run are cleared first.
  // Its size follows the shooter's, which depends on the size of the squad.
  Node& node = zombie.node->stopAllActions().show().setOpacity(255).setScale(
      member.scale() * static_cast<float>(random_.uniform(.9, 1.05)));
  // Walks in a straight line: halfway from x 800 to 300 it stands at 550. The depth follows the
  // same rule as the walkers', so they overlap correctly.
  node.run(act::tween(kDeadAt, [&node, start, fall](float done) {
    node.setPosition(start + (fall - start) * done).setZOrder(-static_cast<int>(std::lround(node.y())));
  }));
  // Puts it at the start right away, without waiting for the tween's first step, as the node still
  // stands where its last run ended.
  node.setPosition(start);
  // The line-up may change while the zombie is on its way.
  node.after(kAimAt, [shooter = NodeRef(member), fall] {
    if (shooter) shooter->attack(fall);
  });
  node.after(kHitAt, [zombie] {
    zombie.hit->show().play(0, "attack");
    // Plays on a track of its own, so the walk on track 0 goes on beneath it.
    zombie.figure->play(2, "hurt");
  });
  node.after(kDeadAt, [this, zombie, fall] { kill(zombie, fall); });
}

void ZombieStream::kill(const Zombie& zombie, Vec2 fall) {
  constexpr double kFadeSeconds = .3;
  zombie.figure->play(0, "death");
  // Moves 20 * .7 = 14 to the left, at the same time as the fade below.
  zombie.node->run(act::moveBy(kLiesFor, {-kRoadSpeed * static_cast<float>(kLiesFor), 0}));
  // Waits .4 seconds and fades for .3, so that it is gone just as the drift ends.
  zombie.node->run(
      act::sequence(act::delay(kLiesFor - kFadeSeconds), act::fadeOut(kFadeSeconds), act::hide()));
  // Shows experience or gold with even chances. It is only a sign; nothing is credited here.
  Node& sign = stage_.add(random_.chance(.5) ? createAddEXP() : createAddgold());
  sign.setPosition(fall.x - static_cast<float>(random_.between(20, 60)),
                   static_cast<float>(random_.between(150, 190)))
      .setZOrder(1);
}

}  // namespace dw
