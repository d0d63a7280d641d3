#pragma once

#include "platform/scene/Geometry.h"

namespace dw {

/// One step of a press by finger or mouse. A node that got `Began` gets exactly one of `Ended` (let go on the
/// node) and `Cancelled` (let go elsewhere, or a list took the drag), even when it was hidden meanwhile.
struct Touch {
  enum Phase { Began, Moved, Ended, Cancelled };

  Phase phase = Began;
  Vec2 position;  ///< In world coordinates, like the other two; see `Node::toLocal`.
  Vec2 start;
  Vec2 previous;

  bool began() const { return phase == Began; }
  bool moved() const { return phase == Moved; }
  bool finished() const { return phase == Ended || phase == Cancelled; }
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter };

}  // namespace dw
