/*
 * Fills its rectangle with the background colour and draws the image over it, with the anchor
 * starting at the bottom-left corner.
 */
#include "platform/widgets/Panel.h"

#include "platform/render/Canvas.h"

namespace dw {

Panel::Panel(Size size, Color background) : background_(background) {
  setAnchor(0, 0);
  if (size != Size{}) setSize(size);
}

Panel& Panel::setBackground(Color color) {
  background_ = color;
  return *this;
}

void Panel::draw(Canvas& canvas) {
  canvas.fill({{}, size()}, background_);
  Image::draw(canvas);
}

}  // namespace dw
