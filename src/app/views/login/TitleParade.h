#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace dw {

class Random;
class Skeleton;

/// The squad that walks across the login screen and deals with whoever comes the other way. Its origin is
/// the left end of the road.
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
