// What is seen and heard when a hit lands.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "areas/battle/BattleSpeed.h"
#include "areas/battle/Battlefield.h"
#include "areas/battle/effects/FrameEffects.h"
#include "battle/FightBase.h"
#include "kit/stage/Figures.h"
#include "platform/actions/Actions.h"
#include "shell/AppBase.h"
#include "shell/Sound.h"

namespace dw {
namespace {

/// As a share of the striking side's hit points. A harder hit would throw figures and camera off the screen.
constexpr double kHardestHit = .3;

/// A diamond, which ends where it began.
Action shakeCycle(float across, float up) {
  // Four moves of .02 seconds make a cycle of .08. They are relative, so the same cycle serves a
  // figure anywhere on the field and the camera.
  return act::sequence(act::moveBy(.02, {across, up}), act::moveBy(.02, {across, -up}),
                       act::moveBy(.02, {-across, -up}), act::moveBy(.02, {-across, up}));
}

}  // namespace

// The skill's data decides when the damage shows: .1 seconds after a keyframe or frame animation,
// on the skeleton's event, or shot by shot when there are intervals. If a figure is already gone,
// the hit is reported at once without a picture, so that the bars still follow.
void Battlefield::showSkillEffect(const Hit& hit, std::span<const float> intervals) {
  if (!hit.actor || !hit.target) return hitLanded_(hit.attack);
  const SkillBase& skill = *hit.attack.skill.base;
  // Holds its own copy of the hit because it runs after this method has returned.
  const auto showAll = [this, hit] { showDamage(hit, hit.attack.damage_v); };

  if (skill.skeleton.empty()) {
    if (const auto* entry = findKeyframeEffect(skill.keyframe)) {
      const auto asEffectActor = [](BattleActor& actor) {
        return EffectActor{actor.side() == BattleSide::Player ? 1 : 2, actor};
      };
      effects_.create_animate_effect(asEffectActor(*hit.target), asEffectActor(*hit.actor), *entry);
    } else if (!skill.animation.empty()) {
      create_gm_animate_effect(app_, *this, hit.target->position(), skill.animation);
    }
    // Outside the choice above, so the damage lands even when the skill names no effect.
    after(.1f, showAll);
  } else if (intervals.empty()) {
    // Any event shows the full damage, whatever its name, so the timing lies in the skeleton's
    // data.
    addHitSkeleton(hit, .6f).onEvent([showAll](const std::string&, const std::string&) { showAll(); });
  } else {
    showBurst(hit, intervals);
  }
}

// Both figures must still exist; the callers check. The sign of walk_direction mirrors the effect
// to face the way the striker does, and the effect removes itself when its animation completes.
Skeleton& Battlefield::addHitSkeleton(const Hit& hit, float scale) {
  Skeleton& effect = add(loadSkeleton("gm_animation/" + hit.attack.skill->skeleton));
  const Vec2 scatter{random().between(-30, 30), random().between(-30, 30)};
  effect.setScale(scale * hit.actor->walk_direction(), scale).setPosition(hit.target->position() + scatter);
  effect.setZOrder(kEffectDepth).play(0, "attack");
  return effect.onComplete([&effect](const std::string&) { effect.remove(); });
}

void Battlefield::showBurst(const Hit& hit, std::span<const float> intervals) {
  const auto shoot = [&](float delay, float scale, BySide<double> amounts) {
    // Captured by value, since the shots fire after showBurst has returned. A figure may vanish
    // between two shots, so each shot checks again before it draws.
    after(delay, [this, hit, scale, amounts] {
      if (hit.actor && hit.target) addHitSkeleton(hit, scale);
      showDamage(hit, amounts);
    });
  };
  // The last shot takes whatever the equal ones leave, so the numbers add up to damage_v. For a
  // loss of 100, two intervals and a burstShot of 33, the shots show 33, 33 and 34. Intervals of
  // .1 and .2 fire them at 0, .1 and .3 seconds.
  BySide<double> rest = hit.attack.damage_v;
  const BySide<double> single = burstShot(rest, intervals.size() + 1);
  float delay = 0;
  for (const float interval : intervals) {
    shoot(delay, .4f, single);
    delay += interval;
    for (const BattleSide side : kBothSides) rest[side] -= single[side];
  }
  shoot(delay, .8f, rest);
}

void Battlefield::showDamage(const Hit& hit, BySide<double> damage_v) {
  const PlayedAttack& attack = hit.attack;
  // Comes before the check, so the bars move even if a figure is gone. In a burst each shot
  // reports the same attack, which is harmless because the bars take the lower value.
  hitLanded_(attack);
  if (!hit.actor || !hit.target) return;
  showNumbers(hit, damage_v);
  if (attack.hurts()) showImpact(hit, damage_v[opponent(attack.name)]);
}

void Battlefield::showNumbers(const Hit& hit, BySide<double> damage_v) {
  const PlayedAttack& attack = hit.attack;
  if (attack.stun) return texts_.createDamageStun(hit.target->position());
  if (attack.immunity) return texts_.createDamageImmunity(hit.target->position());
  if (attack.miss) return texts_.createDamageMiss(hit.target->position());
  for (const BattleSide side : kBothSides) {
    const bool isOwn = side == attack.name;
    // The rating marks the number that the attack was meant for: the striker's own for a heal,
    // otherwise the opponent's.
    texts_.createDamageNum({.pos = (isOwn ? hit.actor : hit.target)->position(),
                            .side = side,
                            .lost = damage_v[side],
                            .element = attack.skill->element,
                            .rating = attack.rating && isOwn == attack.isHeal});
  }
}

void Battlefield::showImpact(const Hit& hit, double lost) {
  const PlayedAttack& attack = hit.attack;
  BattleActor& target = *hit.target;
  const ActorLook& striker = hit.actor->look();
  const ActorLook& struck = target.look();

  target.hurt();
  if (attack.name == BattleSide::Player && (struck.isZombieBoss() || struck.isGiant())) {
    const CombatTeam& enemy = fight_.enemy_team;
    // A giant's remaining hit points are spread over hp_total_num bars: 600 left with hp 300 and 4
    // bars gives 600 / 300 / 4 = .5.
    target.showWounds(attack.hp.enemy / enemy.hp / (struck.isGiant() ? enemy.hp_total_num : 1));
  }
  playHitSound(hit);

  // The floor of 1 avoids a division by zero. A loss of 20 against a striking side with hp 100
  // gives .2; a rating doubles the weight to .4.
  const double share = std::clamp(lost / std::max(fight_.team(attack.name).hp, 1.0), 0.0, kHardestHit);
  const float weight = static_cast<float>(share) * (attack.rating ? 2 : 1);
  // Large strikers hit harder and large targets give way less. At a weight of .2 with both scales
  // 1 this is .2 * 1.75 * 5 = 1.75.
  const float hitscale = weight * (striker.scale + .75f) / struck.scale * striker.scale * 5;
  create_blood(target.position(), 2 * weight);
  shake(target, hitscale);
  const float push =
      striker.isZombie() ? 30 * hitscale : hitscale + BULLET_JITUI.at(striker.position) / struck.scale / 2;
  target.knockBack(target.x() + push * hit.actor->walk_direction(), 15 * hitscale);
}

void Battlefield::playHitSound(const Hit& hit) {
  const bool critical = hit.attack.rating;
  if (!hit.target->look().isZombie()) {
    return sound().playSound(critical ? "hit_zombie_melee_Crit" : "Hit_human_Melee");
  }
  if (hit.actor->look().is_melee) {
    sound().playSound(critical ? "hit_zombie_melee_Crit" : "hit_zombie_melee");
  } else {
    sound().playSound("Hit_zombie_bullet");
  }
  if (critical) sound().playSound("Hit_zombie_Crit_sound");
}

void Battlefield::create_blood(Vec2 place, float size) {
  if (size <= 0) return;
  const float scale = std::min(2 * size, 4.2f);
  const auto channel = [this] { return static_cast<uint8_t>(random().between(1, 255)); };
  // The holder flattens the splat and the image inside it is rotated, so it lies flat on the
  // ground at any angle.
  Node& holder = add().setPosition(place).setScale(scale, scale / 2.5f).setZOrder(kSplatDepth);
  holder.add<Image>(fmt::format("Splat sprites_{}.png", random().between(0, 7)))
      .setColor({channel(), channel(), channel()})
      .setOpacity(100)
      .setRotation(static_cast<float>(random().between(0, 360)));
}

// Light hits shake the figure, heavier ones the camera. At speed 1 a hitscale of .1 moves the
// figure by 4, while 1.75 moves the camera by 17.5 up and 1 across for 2 cycles. The limit grows
// with speed, which keeps the figure's reach to 8 at most.
void Battlefield::shake(BattleActor& target, float hitscale) {
  const float speed = static_cast<float>(battleSpeed(app_.settings()));
  if (hitscale <= .2f * speed) {
    const float reach = 40 * hitscale / speed;
    target.run(act::repeat(shakeCycle(reach, reach), 2));
    return;
  }
  const float up = std::min(10 * hitscale, 120.f);
  const auto cycles = static_cast<int>(std::lround(std::min(hitscale / 3 / speed, 3.f))) + 1;
  camera_.run(act::repeat(shakeCycle(std::round(up / 12), up), cycles));
}

}  // namespace dw
