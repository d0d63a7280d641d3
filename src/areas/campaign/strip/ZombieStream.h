#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace dw {

class Random;
class Skeleton;
class Walker;
class WalkingTeam;

/// The zombies that come down the road for ever, each to be shot by one of the first five members.
class ZombieStream {
 public:
  ZombieStream(Node& stage, const WalkingTeam& team, Random& random);

  /// Once a frame. Its pace counts on the main screen's 30 frames a second.
  void update();
  /// Clears the road; the next zombie comes in a second or two.
  void restart();

 private:
  struct Zombie {
    Node* node;
    Skeleton* figure;
    Skeleton* hit;
  };

  void createEnemy(const Zombie& zombie, int shooter);
  void kill(const Zombie& zombie, Vec2 fall);

  Node& stage_;
  const WalkingTeam& team_;
  Random& random_;
  std::vector<Zombie> enemyPool_;
  size_t enemyIndex_ = 0;
  int64_t createEnemyCnt_ = 0;
};

}  // namespace dw
