/*
 * Plays an endless scene: a squad stands still, and every six seconds a zombie walks up and is
 * shot. The constructor builds the squad and starts the loop. `sendZombie` adds a walker whose
 * action ends in `fireAt`, which ends in the walker's removal. Attacks have a track apart from the
 * idle gait, so the two can play together.
 */
#include "areas/login/TitleParade.h"

#include <array>

#include "core/Random.h"
#include "kit/stage/Figures.h"
#include "platform/Ui.h"

namespace dw {
namespace {

struct Member {
  const char* model;
  const char* skin;
  Vec2 feet;
};

constexpr std::array kSquad = {Member{"ak", "", {322, 0}}, Member{"chongfengqiang", "", {232, 56}},
                               Member{"rocket", "brick", {146, -22}}, Member{"sniper", "yuki", {62, 48}}};
constexpr std::array kZombieSkins = {"office", "jogger", "worker", "shopper", "nurse", "clown", "farmer"};

constexpr float kScale = .7f;
constexpr int kGaitTrack = 0;
constexpr int kAttackTrack = 1;
constexpr Vec2 kZombieEntry = {720, 46};
constexpr double kApproachSeconds = 3;
// Longer than one zombie lasts, so they come singly: 3 seconds of walking, .3 until it falls, 1
// lying and .6 fading make 4.9.
constexpr double kSecondsPerZombie = 6;

}  // namespace

TitleParade::TitleParade(Random& random) : random_(random) {
  for (const Member& member : kSquad) {
    Skeleton& figure = addFigure(member.model, member.skin, member.feet);
    // Each starts a little later, or they would breathe in step.
    figure.after(.13f * static_cast<float>(squad_.size()),
                 [&figure] { figure.play(kGaitTrack, "idle", Playback::Loop); });
    // A zero position counts as having no muzzle, and that figure gets no flash.
    if (const Vec2 muzzle = figure.bonePosition("fireposition"); muzzle != Vec2{}) {
      Skeleton& flash = figure.add(loadSkeleton("gm_animation/gunfire")).setScale(1).setPosition(muzzle);
      figure.onEvent([&flash](const std::string& event, const std::string&) {
        if (event == "attack") flash.play(0, "attack1");
      });
    }
    // Added last, since the size before it sets the delay above: 0, .13, .26 and .39 seconds.
    squad_.push_back(&figure);
  }
  run(act::repeatForever(act::sequence(act::call([this] { sendZombie(); }), act::delay(kSecondsPerZombie))));
}

Skeleton& TitleParade::addFigure(const std::string& model, std::string_view skin, Vec2 feet) {
  Skeleton& figure = add(loadSkeleton("char/" + model, skin));
  // Figures lower on the screen are drawn in front: feet at -22 give 1022, feet at 56 give 944.
  figure.setScale(kScale).setPosition(feet).setZOrder(1000 - static_cast<int>(feet.y));
  figure.add<Image>("shadow_n.png").setSize(150, 36).setZOrder(-1);
  return figure;
}

void TitleParade::sendZombie() {
  Skeleton& zombie = addFigure("corpse", random_.pick(kZombieSkins), kZombieEntry);
  // The negative x scale mirrors the figure for its walk to the left, from 720 to 540.
  zombie.setScale(-kScale, kScale).play(kGaitTrack, "walk", Playback::Loop);
  zombie.run(act::sequence(act::moveBy(kApproachSeconds, {-180, 0}),
                           act::call([this, &zombie] { fireAt(zombie); })));
}

void TitleParade::fireAt(Skeleton& zombie) {
  for (Skeleton* figure : squad_) figure->play(kAttackTrack, "attack");
  zombie.run(act::sequence(act::delay(.3), act::call([&zombie] { zombie.play(kGaitTrack, "death"); }),
                           act::delay(1), act::fadeOut(.6), act::removeSelf()));
}

}  // namespace dw
