#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "areas/battle/BattleActor.h"
#include "areas/battle/FloatingTexts.h"
#include "areas/battle/effects/KeyframeEffects.h"
#include "battle/BattleObserver.h"
#include "core/Random.h"

namespace dw {

class AppBase;
class FightBase;
class Sound;

/// An attack on its way. Either figure may be a minion that is gone before it lands.
struct Hit {
  PlayedAttack attack;
  NodeRef<BattleActor> actor;
  NodeRef<BattleActor> target;
};

/// The ground that the battle is drawn on: its figures, and their shots, hits and numbers.
class Battlefield : public Node, public BattleObserver {
 public:
  /// How far a figure goes of its own accord.
  static constexpr float kLeftmost = 130, kRightmost = 580;
  /// A figure's depth is minus its y.
  static constexpr int kSplatDepth = -400, kEffectDepth = 100, kBannerDepth = 200, kNumberDepth = 300;

  /// Observes the battle until it is removed. `camera` is the node that heavy hits shake; `headroom` is the
  /// height that the HUD leaves free, and becomes the field's.
  Battlefield(AppBase& app, FightBase& fight, Node& camera, float headroom);

  Random& random() const;
  Sound& sound() const;
  /// A hero's or a minion's figure; null when the slot has none.
  BattleActor* actor(BattleSide side, int slot) const;
  BattleActor* randomActor(BattleSide side) const;
  /// `goal` moved up or down as little as it takes to stand clear of every other living figure and of where
  /// it is going, between `low` and `high`; `goal` itself when no spot near it is clear.
  Vec2 clearSpot(const BattleActor& mover, Vec2 goal, float low, float high) const;
  KeyframeEffects& effects() { return effects_; }
  /// The layer of the skill banners.
  Node& banners() { return banners_; }

  /// Called whenever a hit has landed.
  void onHit(std::function<void(const PlayedAttack&)> handler) { hitLanded_ = std::move(handler); }
  /// Returns whether the actor was still busy with an earlier attack.
  bool playAttack(const PlayedAttack& attack);
  /// `intervals` are the seconds between the shots of a burst.
  void showSkillEffect(const Hit& hit, std::span<const float> intervals);
  void showHpChange(BySide<double> lost);
  /// Lifts the members of a team skill that has just started, and says which it is.
  std::optional<TeamSkillShow> showTeamSkill();
  void showDownPoses();
  void showDeath(BattleSide side);
  /// Returns the seconds that the result should wait for the winners.
  float showWin(BattleSide side);

  void CREATE_TEAM_SKILL_EFFECT(const TeamSkillShow& show) override { team_skill_effect_ = show; }
  void ADD_CHAR_ANIMATE(BattleSide side, const CombatHero& minion, int heroCount) override;
  void CLEAN_MINIONS_ANIMATE(BattleSide side) override;

 protected:
  void onCleanup() override;

 private:
  // Battlefield.cpp
  BattleActor& createCharAnimate(BattleSide side, const CombatHero& hero);

  // BattlefieldHits.cpp
  Skeleton& addHitSkeleton(const Hit& hit, float scale);
  void showBurst(const Hit& hit, std::span<const float> intervals);
  void showDamage(const Hit& hit, BySide<double> damage_v);
  void showNumbers(const Hit& hit, BySide<double> damage_v);
  void showImpact(const Hit& hit, double lost);
  void playHitSound(const Hit& hit);
  void create_blood(Vec2 place, float size);
  void shake(BattleActor& target, float hitscale);

  AppBase& app_;
  FightBase& fight_;
  Node& camera_;
  Node& banners_;
  KeyframeEffects effects_;
  FloatingTexts texts_;
  BySide<std::vector<BattleActor*>> anim_;
  BySide<std::vector<BattleActor*>> minion_;
  std::optional<TeamSkillShow> team_skill_effect_;
  std::function<void(const PlayedAttack&)> hitLanded_;
};

}  // namespace dw
