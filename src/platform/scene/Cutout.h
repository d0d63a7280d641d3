#pragma once

#include "platform/scene/Node.h"

namespace dw {

/// Inverted clipping: draws its children everywhere but in a hole. Touches ignore the hole.
class Cutout : public Fluent<Cutout> {
 public:
  explicit Cutout(const Rect& hole = {}) : hole_(hole) {}

  /// In the node's coordinates; an empty hole cuts nothing.
  const Rect& hole() const { return hole_; }

 protected:
  void drawChildren(Canvas& canvas) override;

 private:
  Rect hole_;
};

}  // namespace dw
