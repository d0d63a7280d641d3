#pragma once

#include "platform/render/Frame.h"
#include "platform/scene/Node.h"

namespace dw {

/// A picture. It has its image's size until it is given one; from then on every image is stretched to that
/// size, as a nine-slice when the image or the node has slices.
class Image : public Fluent<Image> {
 public:
  Image();
  explicit Image(std::string_view image);

  /// An image or sheet frame by name (see `loadImage`); "" shows nothing.
  Image& setImage(std::string_view image);
  Image& setFrame(const Frame& frame);
  const std::string& image() const { return image_; }
  const Frame& frame() const { return frame_; }
  Size naturalSize() const { return frame_.size(); }
  /// Fits the image into the size without distorting it.
  Image& setKeepAspect(bool keep);
  Image& setSlices(Insets slices);
  /// The same by the rectangle that stretches, from the present image's top-left corner.
  Image& setCenterSlice(const Rect& center);
  Image& setFlippedX(bool flipped);
  Image& setFlippedY(bool flipped);
  Image& setBlend(Blend blend);

 protected:
  void draw(Canvas& canvas) override;
  void requestSize(Size size) override;
  /// Draws any frame the way this node draws its own.
  void paint(Canvas& canvas, const Frame& frame, const Rect& rect) const;
  std::optional<Insets> slicesOf(const Frame& frame) const { return slices_ ? slices_ : frame.slices; }

 private:
  Frame frame_;
  std::optional<Insets> slices_;
  Blend blend_ = Blend::Normal;
  bool sized_ = false, keepAspect_ = false, flippedX_ = false, flippedY_ = false;
  std::string image_;
};

/// An image whose name goes through the string store first, so that a language can bring its own picture.
class Sprite : public Fluent<Sprite, Image> {
 public:
  Sprite() = default;
  explicit Sprite(std::string_view image);
  /// A rectangle of the image, from its top-left corner.
  Sprite(std::string_view image, const Rect& part);
};

}  // namespace dw
