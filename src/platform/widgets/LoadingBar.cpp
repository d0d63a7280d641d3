/*
 * Draws the track over the whole node, then the image over a padded groove in it, as wide as the
 * percentage says; the setters store what draw reads.
 */
#include "platform/widgets/LoadingBar.h"

#include <algorithm>

#include "platform/render/Canvas.h"

namespace dw {

LoadingBar::LoadingBar(std::string_view image, float percent) {
  setImage(image);
  setPercent(percent);
}

LoadingBar& LoadingBar::setPercent(double percent) {
  // NaN fails the comparison and becomes 0, as negatives do; 250 becomes 100.
  percent_ = percent > 0 ? static_cast<float>(std::min(percent, 100.0)) : 0;
  return *this;
}

LoadingBar& LoadingBar::setReversed(bool reversed) {
  reversed_ = reversed;
  return *this;
}

LoadingBar& LoadingBar::setTrack(std::string_view image) {
  track_ = image.empty() ? Frame{} : loadImage(image);
  return *this;
}

LoadingBar& LoadingBar::setTrackPadding(float padding) {
  padding_ = padding;
  return *this;
}

void LoadingBar::draw(Canvas& canvas) {
  canvas.nineSlice(track_, track_.slices.value_or(Insets{}), {{}, size()});
  const auto filled = [&](const Rect& whole) {
    const float length = whole.width * percent_ / 100;
    return Rect{reversed_ ? whole.right() - length : whole.x, whole.y, length, whole.height};
  };
  const Rect groove{padding_, padding_, width() - 2 * padding_, height() - 2 * padding_};
  // A nine-slice is squeezed whole into the filled part. Any other image is cut by the same share
  // and from the same side, so it is not squashed.
  paint(canvas, slicesOf(frame()) ? frame() : frame().part(filled({{}, naturalSize()})), filled(groove));
}

}  // namespace dw
