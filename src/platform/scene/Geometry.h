#pragma once

#include <cstdint>
#include <type_traits>

#include "core/Color.h"

namespace dw {

/// Any number: coordinates are written as ints, doubles and floats alike.
template <class T>
concept Scalar = std::is_arithmetic_v<T>;

/// A point or a displacement in design units; y points up.
struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Scalar auto x, Scalar auto y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const;
};

struct Size {
  float width = 0, height = 0;

  constexpr Size() = default;
  constexpr Size(Scalar auto width, Scalar auto height)
      : width(static_cast<float>(width)), height(static_cast<float>(height)) {}

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  constexpr bool operator==(const Size&) const = default;
};

/// (x, y) is the bottom-left corner on screen and the top-left corner inside an image file.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(Scalar auto x, Scalar auto y, Scalar auto width, Scalar auto height)
      : Rect(Vec2{x, y}, Size{width, height}) {}
  constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 center() const { return origin() + size().center(); }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < top(); }
  constexpr bool operator==(const Rect&) const = default;
  /// Empty when the two do not meet.
  Rect intersection(const Rect& other) const;
};

/// The margins of a nine-slice that do not stretch, or the padding of a list.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  constexpr bool operator==(const Insets&) const = default;
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then turns clockwise, then moves.
  static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// `inner` applies first.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  /// The inverse of a collapsed map sends every point out of reach.
  Transform inverse() const;
  /// The upright box around the mapped rectangle.
  Rect bounds(const Rect& rect) const;
  /// The larger of the two axes' magnifications.
  float magnification() const;
};

enum class Blend : std::uint8_t { Normal, Additive };
enum class Align : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

}  // namespace dw
