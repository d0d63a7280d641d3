#pragma once

#include <optional>
#include <string>
#include <vector>

#include "areas/battle/PlayedAttack.h"
#include "platform/skeleton/Skeleton.h"

namespace dw {

class Battlefield;
struct CombatHero;
struct GameData;

/// How the figure of a slot looks and fights.
struct ActorLook {
  std::string skeleton_model;
  std::string skeleton_skin;
  float scale = 0;
  bool is_melee = false;
  std::string bullet = "bullet_0";
  /// Thrown in an arc, not shot straight.
  bool throws = false;
  /// The combat class.
  int position = 0;

  bool isZombie() const { return skeleton_model == "corpse"; }
  bool isZombieBoss() const { return isZombie() && skeleton_skin == "2"; }
  bool isGiant() const { return skeleton_model == "titan" || skeleton_model == "bombard"; }
  bool hasSkillAnimation() const;
};

ActorLook actorLook(const GameData& data, BattleSide side, const CombatHero& hero);

/// The figure of a hero, monster or minion. It only shows what the battle has decided, in real seconds
/// whatever the battle's speed.
class BattleActor : public Skeleton {
 public:
  /// Walks in to `place`.
  BattleActor(Battlefield& field, BattleSide side, const CombatHero& hero, ActorLook look, Vec2 place);

  BattleSide side() const { return side_; }
  int hero_pos() const { return hero_pos_; }
  const ActorLook& look() const { return look_; }
  /// 1 when it faces right, -1 when left.
  float walk_direction() const { return walk_direction_; }
  bool isDead() const { return pose_ == Pose::Dead; }
  /// Where its latest move ends.
  Vec2 goal() const { return goal_; }

  /// Returns whether an earlier attack was still waiting for its blow, which then lands at once.
  bool attack(const PlayedAttack& attack, BattleActor& target);
  void hurt();
  /// Tilts and is pushed to `x`, bouncing off the edges of the field.
  void knockBack(float x, float tilt);
  void setDown(bool down);
  /// A big boss loses parts as the share of its hit points falls.
  void showWounds(double hpShare);
  void die();
  /// A big boss gloats. Returns the seconds that the result should wait.
  float win();

 private:
  enum class Pose { Idle, Walk, Down, Dead };
  enum Track { kBaseTrack, kAttackTrack, kHurtTrack, kFirstWoundTrack, kSkillTrack = 6 };
  enum Tag { kTickTag = 2, kApproachTag, kWanderTag, kRestTag, kWindUpTag };

  // BattleActor.cpp
  void addShadow(bool isLead);
  void addSideMarks();
  /// In the model's units and present pose. Warns of a bone that the model lacks.
  std::optional<Vec2> findBone(std::string_view name) const;
  Vec2 withinSight(Vec2 feet) const;
  void enterFormation(Vec2 place);
  void think();
  void face(const BattleActor& target);
  void wander(const BattleActor& target);
  void idle();
  void walk();
  void walkTo(Vec2 goal, float speed, Tag tag);
  void stopMoving();
  void clearActionTracks();
  float headHeight() const { return headend_ * look_.scale; }

  // BattleActorAttack.cpp
  void mountGun();
  /// Returns how long to wait before the swing.
  float approach(BattleActor& target);
  void aim(const BattleActor& target);
  void create_skillLab(const Attack& attack);
  void placeBanner(Node& banner) const;
  void handleEvent(const std::string& name, const std::string& text);
  void create_bullet(std::vector<float> intervals = {});
  float createBullet(const BattleActor& target);

  Battlefield& field_;
  BattleSide side_;
  int hero_pos_;
  ActorLook look_;
  float walk_direction_;
  /// In the model's units.
  float headend_ = 100;
  /// From the feet, in the field's units, facing right.
  Vec2 gunfire_{87, 47};
  Node* shadow_ = nullptr;
  Node* sideMark_ = nullptr;
  Skeleton* gunfireskeleton_ = nullptr;
  Skeleton* bulletSkeleton_ = nullptr;
  NodeRef<> skill_bg_;

  Pose pose_ = Pose::Idle;
  bool ismoving_ = false;
  int wounds_ = 0;
  Vec2 lastPosition_;
  Vec2 goal_;
  /// Whom it faces and wanders about.
  NodeRef<BattleActor> lasttarget_;
  NodeRef<BattleActor> target_node_;
  /// Waits for the "attack" event of the animation.
  std::optional<PlayedAttack> last_damage_;
};

/// 1 for 0.
constexpr float sign(float x) {
  return x < 0 ? -1.f : 1.f;
}

}  // namespace dw
