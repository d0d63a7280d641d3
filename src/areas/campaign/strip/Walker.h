#pragma once

#include "platform/widgets/Button.h"

namespace dw {

class Skeleton;
class Sound;

/// What tells one walker from another on screen.
struct WalkerLook {
  int64_t infoId = 0;
  std::string skeleton_model{};
  std::string skeleton_skin{};
  std::string bullet{};
  bool lobs = false;

  bool operator==(const WalkerLook&) const = default;
};

/// A member of the squad on the strip, anchored at its feet.
class Walker : public Button {
 public:
  Walker(WalkerLook look, Sound& sound);

  const WalkerLook& look() const { return look_; }
  /// It has nothing to shoot with, and runs up to its target.
  bool melee() const { return melee_; }
  /// Starts walking after that share of a stride, so that the squad does not march in step.
  void setOff(double lag);
  /// Strikes at whoever stands on that point of the parent.
  void attack(Vec2 target);
  /// The hormone fire on its head; 0 puts it out.
  void updateFireLevel(int level);
  /// Starts up at a dose.
  void hop();

 private:
  void shoot();
  void carryFire();

  WalkerLook look_;
  Node* body_;
  Skeleton* figure_;
  Skeleton* flash_;
  std::array<Skeleton*, 2> fires_;
  bool melee_;
  Vec2 target_;
};

}  // namespace dw
