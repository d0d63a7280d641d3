#pragma once

#include "platform/scene/Geometry.h"

namespace dw {

/// The smallest letters that read well on a phone, in the units of a screen 640 wide.
inline constexpr float kReadableFontSize = 18;

struct TextStyle {
  float fontSize = 24;
  Color color = Color::white();
  float outline = 0;
  Color outlineColor = Color::black();

  bool operator==(const TextStyle&) const = default;
};

/// Where text goes and how it is set there.
struct TextBox {
  Size area;           ///< A width of 0 never wraps; a height of 0 grows with the text.
  float maxWidth = 0;  ///< For text that does not wrap.
  Align align = Align::Left;
  VAlign valign = VAlign::Center;
  float lineHeight = 0;  ///< 0 is 1.2 times the font size.
  /// Text that is too large for `area` or `maxWidth` gets smaller, down to 60 %. A word wider than its line
  /// gets smaller only while it stays readable, and is then cut with "…"; without `shrink` it is broken.
  bool shrink = true;

  bool operator==(const TextBox&) const = default;
};

}  // namespace dw
