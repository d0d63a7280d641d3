/*
 * Computes the rectangle and affine-map results that are too long for the header. `Transform::of`
 * builds a map, and the other methods invert it, box it or measure it.
 */
#include "platform/scene/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dw {

float Vec2::length() const {
  return std::sqrt(x * x + y * y);
}

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x), bottom = std::max(y, other.y);
  // Clamping at 0 turns the negative extent of disjoint rectangles into one that `empty()`
  // recognises.
  return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
          std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
  // Skips the trigonometry and keeps the zero terms exact.
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians), sin = std::sin(radians);
  return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
}

Transform Transform::inverse() const {
  const float det = a * d - b * c;
  // Maps each point to (-1e9, -1e9) instead of dividing by zero.
  if (det == 0) return {0, 0, 0, 0, -1e9f, -1e9f};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

Rect Transform::bounds(const Rect& rect) const {
  const Vec2 corner = (*this)(rect.origin());
  const Vec2 across{a * rect.width, b * rect.width}, up{c * rect.height, d * rect.height};
  // An edge vector pointing left or down moves the minimum corner: an `across` of (0, -10) lowers
  // y by 10.
  return {corner.x + std::min(0.f, across.x) + std::min(0.f, up.x),
          corner.y + std::min(0.f, across.y) + std::min(0.f, up.y), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

float Transform::magnification() const {
  return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

}  // namespace dw
