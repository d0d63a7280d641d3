/*
 * Draws the children once for each of four clip rectangles around the hole, so that nothing is
 * drawn inside it.
 */
#include "platform/scene/Cutout.h"

#include "platform/render/Canvas.h"

namespace dw {

void Cutout::drawChildren(Canvas& canvas) {
  if (hole_.empty()) return Node::drawChildren(canvas);
  constexpr float kFar = 8192;
  // The first two strips span the full width, so the side ones need only the hole's height and
  // none overlap.
  const Rect around[] = {{-kFar, hole_.top(), 2 * kFar, kFar},
                         {-kFar, hole_.y - kFar, 2 * kFar, kFar},
                         {hole_.x - kFar, hole_.y, kFar, hole_.height},
                         {hole_.right(), hole_.y, kFar, hole_.height}};
  for (const Rect& side : around) {
    const Canvas::Clip clip(canvas, side);
    Node::drawChildren(canvas);
  }
}

}  // namespace dw
