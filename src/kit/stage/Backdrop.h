#pragma once

#include <string>
#include <vector>

#include "platform/scene/Sprite.h"

namespace dw {

/// A scenery set: its sky, and the rows of earth, back and front tiles that drift to the left. It follows
/// its own size.
class Backdrop : public Fluent<Backdrop> {
 public:
  explicit Backdrop(Size size = {});

  /// A set such as "layer1". Showing the same one again changes nothing.
  Backdrop& setScenery(const std::string& set);
  const std::string& scenery() const { return set_; }
  /// Moves the rows on by that much walking.
  void scroll(float seconds);
  /// The layer between the back and the front row, for the figures. A change of scenery leaves it alone.
  Node& stage() { return *stage_; }

 protected:
  void handleResize() override;

 private:
  struct Row {
    Node* tiles;
    float step;
    float speed;
  };

  void build();
  void addRow(Node& layer, const char* name, float speed);

  std::string set_;
  Node* back_;
  Node* stage_;
  Node* front_;
  std::vector<Row> rows_;
  double animation_time_ = 0;
};

}  // namespace dw
