/*
 * Holds a colour as four 8-bit channels, usable at compile time and opaque white by default.
 */
#pragma once

#include <cstdint>

namespace dw {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color() = default;
  // The casts keep the low eight bits and do not clamp: 256 becomes 0.
  constexpr Color(int r, int g, int b, int a = 255)
      : r(static_cast<std::uint8_t>(r)),
        g(static_cast<std::uint8_t>(g)),
        b(static_cast<std::uint8_t>(b)),
        a(static_cast<std::uint8_t>(a)) {}

  /// `Color::hex(0xefe4c8)`
  static constexpr Color hex(int rgb) { return {rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255}; }
  static constexpr Color white() { return {255, 255, 255}; }
  static constexpr Color black() { return {0, 0, 0}; }

  constexpr Color withAlpha(int alpha) const { return {r, g, b, alpha}; }
  // Multiplies as if 255 were 1: white changes nothing, and 128 with 128 gives 64.
  constexpr Color operator*(Color o) const {
    return {r * o.r / 255, g * o.g / 255, b * o.b / 255, a * o.a / 255};
  }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace dw
