#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace dw {

/// Follows one press from down to up, and decides who hears of it.
class TouchRouter {
 public:
  static std::vector<Node*> hitTest(Node& root, Vec2 point);
  static void wheel(Node& root, Vec2 point, Vec2 notches);

  void down(Node& root, Vec2 point);
  void move(Vec2 point);
  void up(Vec2 point);
  void cancel();

 private:
  struct Party {
    NodeRef<> node;
    bool hit = false;  ///< It was touched itself, and so can be clicked.
    bool begun = false;
  };

  static bool collect(Node& node, Vec2 point, std::vector<Node*>& hits);
  static void deliver(const NodeRef<>& node, Touch touch, Touch::Phase phase);
  void dispatch(Touch::Phase phase);
  void keepOnly(std::size_t index);

  std::vector<Party> parties_;
  Touch touch_;
};

}  // namespace dw
