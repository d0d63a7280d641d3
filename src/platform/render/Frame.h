#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Geometry.h"

namespace dw {

/// An image file. It is only measured when found, and rasterised when first drawn, at the size it has on
/// screen.
struct Texture {
  std::size_t id = 0;
  std::string path;
  Size size;
  bool vector = false;
};

/// A rectangle of a texture: a whole image, or one frame of a sheet. Without a texture it draws nothing.
struct Frame {
  const Texture* texture = nullptr;
  Rect rect;                     ///< From the image's top-left corner.
  std::optional<Insets> slices;  ///< The image's own nine-slice margins.

  explicit operator bool() const { return texture != nullptr; }
  Size size() const { return rect.size(); }
  Frame part(const Rect& area) const { return {texture, {rect.origin() + area.origin(), area.size()}, {}}; }
};

/// "skill/12.png" is images/skill/12.png or .svg under the search paths, else that path itself (as in
/// "fonts/x.png"), else a frame of any sheet. A miss logs an error and gives an empty frame.
Frame loadImage(std::string_view name);
bool imageExists(std::string_view name);

}  // namespace dw
