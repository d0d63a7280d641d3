#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace dw {

class Random;
class Skeleton;

/// The squad that holds the road on the login screen, and the zombies that keep trying it. Its origin is on
/// the ground at the screen's left edge.
class TitleParade : public Node {
 public:
  explicit TitleParade(Random& random);

 private:
  Skeleton& addFigure(const std::string& model, std::string_view skin, Vec2 feet);
  void sendZombie();
  void fireAt(Skeleton& zombie);

  Random& random_;
  std::vector<Skeleton*> squad_;
};

}  // namespace dw
