/*
 * Draws one squad member and plays its moves. attack stores the target and starts the animation,
 * whose "attack" event makes shoot send the bullet; a melee figure dashes to the target instead.
 * Levels set by updateFireLevel light two flames, which carryFire keeps on the head at every
 * update.
 */
#include "areas/campaign/strip/Walker.h"

#include <cmath>

#include "common/Constants.h"
#include "kit/stage/Figures.h"
#include "platform/Ui.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr Size kTouchArea{76, 112};
constexpr Vec2 kFeet{kTouchArea.width / 2, 10};
/// From the top of the head to the root of its fire.
constexpr Vec2 kFireOffset{-2, -48};
constexpr float kChestHeight = 50;
constexpr float kArmsLength = 52;
constexpr int kDashTag = 1;
constexpr int kHopTag = 2;

std::string_view fireAnimation(int level) {
  return level > 4 ? "fire3" : level > 2 ? "fire2" : "fire1";
}

}  // namespace

// The anchor and kFeet name the same point, so a walker's position is where its feet stand.
Walker::Walker(WalkerLook look, Sound& sound) : look_(std::move(look)), body_(&add().setPosition(kFeet)) {
  setName("playerSkeleton").setSize(kTouchArea).setAnchor(.5f, kFeet.y / kTouchArea.height);
  body_->add<Image>("shadow_n.png").setScale(.6f).setY(2);
  // One flame is added before the figure and one after it, so that the head stands between them.
  fires_[0] = &body_->add(loadSkeleton("gm_animation/jisu")).setName("Fire").hide();
  figure_ = &body_->add(loadFigure(look_));
  flash_ = &figure_->add<Skeleton>("gm_animation/gunfire").hide();
  fires_[1] = &body_->add(loadSkeleton("gm_animation/jisu_above")).hide();
  melee_ = isMeleeFigure(look_.skeleton_model, look_.skeleton_skin);
  // Event names double as sound names: "attack" fires the shot, "damage" is dropped, and others
  // are played while the walker is shown.
  figure_->onEvent([this, &sound](const std::string& name, const std::string&) {
    if (name == "attack") return shoot();
    if (name != "damage" && shown()) sound.playSound(name);
  });
  setUpdate([this](float) { carryFire(); });
}

void Walker::setOff(double lag) {
  constexpr double kStrideSeconds = .4;
  figure_->play(0, "idle", Playback::Loop);
  // A lag of .5 waits .2 seconds in the idle pose.
  after(static_cast<float>(lag * kStrideSeconds), [this] { figure_->play(0, "walk", Playback::Loop); });
}

void Walker::attack(Vec2 target) {
  // Kept for shoot, which runs later, when the animation reaches its event.
  target_ = target;
  figure_->play(1, "attack");
  if (!melee_) return;
  // The target is in the parent's space but the body moves in the walker's, hence the inverse. The
  // dash ends at kFeet itself, so one cut short by the next attack leaves no drift.
  const Vec2 beside = transform().inverse()(target) - Vec2{kArmsLength, 0};
  body_->stopActions(kDashTag).run(act::sequence(act::easeOut(act::moveTo(.2, beside)), act::delay(.2),
                                                 act::easeInOut(act::moveTo(.45, kFeet))),
                                   kDashTag);
}

void Walker::shoot() {
  if (melee_) return;
  constexpr double kFlightSeconds = .14;
  // The bullet belongs to the parent, so its path has to be in the parent's space.
  const Vec2 muzzle = parent()->toLocal(figure_->toWorld(figure_->bonePosition("gunfire")));
  const Vec2 way = target_ + Vec2{0, kChestHeight * scale()} - muzzle;
  // A zero position is taken to mean that the figure has no such bone, and no flash is shown.
  if (const Vec2 barrel = figure_->bonePosition("fireposition"); barrel != Vec2{}) {
    flash_->show().setPosition(barrel).play(0, "attack1");
  }
  Node& bullet = parent()->add<Image>(look_.bullet + ".png").setPosition(muzzle).setZOrder(1);
  // atan2 counts anticlockwise and the rotation clockwise, so a way of (10, 10) gives -45 degrees.
  bullet.setRotation(static_cast<float>(-std::atan2(way.y, way.x) * 180 / PI));
  bullet.run(act::sequence(act::jumpBy(kFlightSeconds, way, look_.lobs ? 24 : 0), act::removeSelf()));
}

void Walker::updateFireLevel(int level) {
  for (Skeleton* fire : fires_) {
    fire->setVisible(level > 0);
    if (level <= 0) {
      fire->clearTracks();
    } else if (fire->animation(0) != fireAnimation(level)) {
      fire->play(0, fireAnimation(level), Playback::Loop);
    }
  }
}

void Walker::hop() {
  // Quick doses share one hop, but each shows its own syringe.
  if (!figure_->hasAction(kHopTag)) figure_->run(act::jumpBy(.3, {}, 22), kHopTag);
  Node& syringe = body_->add<Image>("strip/dose.png").setPosition(0, kTouchArea.height).setScale(.4f);
  syringe.run(act::sequence(act::backOut(act::scaleTo(.2, 1)),
                            act::spawn(act::moveBy(.6, {0, 36}), act::easeIn(act::fadeOut(.6))),
                            act::removeSelf()));
}

void Walker::carryFire() {
  if (!fires_[0]->visible()) return;
  const Vec2 head = figure_->transform()(figure_->bonePosition("headend"));
  for (Skeleton* fire : fires_) fire->setPosition(head + kFireOffset);
}

}  // namespace dw
