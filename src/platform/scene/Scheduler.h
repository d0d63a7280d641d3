#pragma once

#include <vector>

namespace dw {

class Node;

/// The running nodes that have something to do each frame, so that idle ones cost nothing.
class Scheduler {
 public:
  void add(Node& node);
  void remove(Node& node);
  /// Nodes that are added meanwhile wait for the next frame.
  void advance(float dt);

 private:
  std::vector<Node*> nodes_;
};

}  // namespace dw
