/*
 * Holds one frame with its drawing options and paints it into the node's box, plain or as a
 * nine-slice. Both ways of changing the picture end in setFrame, which also adopts the frame's
 * size until requestSize has fixed one. Sprite only passes the name through getString first.
 */
#include "platform/scene/Sprite.h"

#include <algorithm>

#include "core/Strings.h"
#include "platform/render/Canvas.h"

namespace dw {

Image::Image() {
  setAnchor(.5, .5);
}

Image::Image(std::string_view image) : Image() {
  setImage(image);
}

Image& Image::setImage(std::string_view image) {
  if (image == image_ && !image.empty()) return *this;
  // Copied before setFrame clears image_, because the caller's view may point into that very
  // string.
  std::string name(image);
  setFrame(name.empty() ? Frame{} : loadImage(name));
  image_ = std::move(name);
  return *this;
}

Image& Image::setFrame(const Frame& frame) {
  frame_ = frame;
  image_.clear();
  if (!sized_) resize(frame_.size());
  return *this;
}

void Image::requestSize(Size size) {
  sized_ = true;
  resize(size);
}

Image& Image::setKeepAspect(bool keep) {
  keepAspect_ = keep;
  return *this;
}

Image& Image::setSlices(Insets slices) {
  slices_ = slices;
  return *this;
}

Image& Image::setCenterSlice(const Rect& center) {
  // Measured against the present frame, so the image has to be set first. A centre of {10, 10, 20,
  // 20} in a 50 by 40 frame gives 10, 10, 20 and 10.
  return setSlices(
      {center.x, center.y, frame_.rect.width - center.right(), frame_.rect.height - center.top()});
}

Image& Image::setFlippedX(bool flipped) {
  flippedX_ = flipped;
  return *this;
}

Image& Image::setFlippedY(bool flipped) {
  flippedY_ = flipped;
  return *this;
}

Image& Image::setBlend(Blend blend) {
  blend_ = blend;
  return *this;
}

void Image::draw(Canvas& canvas) {
  paint(canvas, frame_, {{}, size()});
}

void Image::paint(Canvas& canvas, const Frame& frame, const Rect& rect) const {
  if (!frame || rect.empty() || frame.rect.empty()) return;
  Rect area = rect;
  if (keepAspect_) {
    // The tighter side decides: a 100 by 50 frame in an 80 by 80 box gets .8 and is drawn 80 by
    // 40, centred.
    const float fit = std::min(rect.width / frame.rect.width, rect.height / frame.rect.height);
    const Size fitted{frame.rect.width * fit, frame.rect.height * fit};
    area = {rect.center() - fitted.center(), fitted};
  }
  // Decided before the flips, whose negative sizes would never equal the frame's.
  const auto slices = keepAspect_ || area.size() == frame.size() ? std::nullopt : slicesOf(frame);
  // A flip starts at the opposite edge with a negative extent: x 10 and width 30 become x 40 and
  // width -30.
  if (flippedX_) area = {area.right(), area.y, -area.width, area.height};
  if (flippedY_) area = {area.x, area.top(), area.width, -area.height};
  if (slices) {
    canvas.nineSlice(frame, *slices, area, {}, blend_);
  } else {
    canvas.image(frame, area, {}, blend_);
  }
}

Sprite::Sprite(std::string_view image) {
  setImage(getString(image));
}

Sprite::Sprite(std::string_view image, const Rect& part) {
  setFrame(loadImage(getString(image)).part(part));
}

}  // namespace dw
