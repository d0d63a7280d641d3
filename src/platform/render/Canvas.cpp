/*
 * Turns drawing requests in a node's coordinates, whose y points up, into quads of pixels for
 * Device to batch. Pictures pass through `stretch` or `nineSlice`, which ask the texture cache for
 * a raster sharp enough for their size on screen, and then through `emit`, which turns image units
 * into texture coordinates. The clip is held twice, here for skipping what is out of sight and in
 * the device for cutting, and the two must change together.
 */
#include "platform/render/Canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/Device.h"

namespace dw {
namespace {

using Corners = std::array<Vec2, 4>;

// Halves go up on both sides of zero, so a length survives: -0.5 and 0.5 become 0 and 1, where
// std::round would give -1 and 1.
Vec2 rounded(Vec2 p) {
  return {std::floor(p.x + .5f), std::floor(p.y + .5f)};
}

/// From the corner at the rectangle's origin, along x first.
Corners corners(const Transform& map, const Rect& rect) {
  return {map({rect.x, rect.y}), map({rect.right(), rect.y}), map({rect.right(), rect.top()}),
          map({rect.x, rect.top()})};
}

bool meets(const Rect& a, const Rect& b) {
  return !a.empty() && b.x < a.right() && b.right() > a.x && b.y < a.top() && b.top() > a.y;
}

/// `from` and `to` are the texture coordinates of the first and the third corner.
void emit(Device::Vertex* out, const Corners& at, Color color, Vec2 from, Vec2 to) {
  out[0] = {at[0], color, from};
  out[1] = {at[1], color, {to.x, from.y}};
  out[2] = {at[2], color, to};
  out[3] = {at[3], color, {from.x, to.y}};
}

void emit(Device& device, const TextureCache::Raster& raster, const Rect& source, Corners at, Color color,
          Blend blend, bool snap) {
  if (!raster.texture) return;
  if (snap) std::ranges::transform(at, at.begin(), rounded);
  // The renderer drops a whole batch for one coordinate outside the texture.
  const auto uv = [&](float x, float y) {
    return Vec2{std::clamp(x * raster.uvPerUnit.x, 0.f, 1.f), std::clamp(y * raster.uvPerUnit.y, 0.f, 1.f)};
  };
  // The corners start at the bottom left, but image y points down, so the first corner takes the
  // source's far edge, `top()`.
  emit(device.addQuad(raster.texture, blend), at, color, uv(source.x, source.top()),
       uv(source.right(), source.y));
}

}  // namespace

Canvas::Canvas(Device& device, const Transform& toPixels, const Rect& viewport)
    : state{toPixels, {}, false}, device_(device), clip_(viewport) {
  device_.setClip(clip_);
}

Canvas::Clip::Clip(Canvas& canvas, const Rect& rect) : canvas_(canvas), outer_(canvas.clip_) {
  const Rect box = canvas.state.toPixels.bounds(rect);
  // Both edges are rounded, not the size: a box from 10.4 to 20.6 cuts at 10 and 21, the same
  // pixels that snapped pictures round to.
  const Vec2 from = rounded(box.origin()), to = rounded({box.right(), box.top()});
  canvas.clip_ = outer_.intersection({from, {to.x - from.x, to.y - from.y}});
  canvas.device_.setClip(canvas.clip_);
}

// Clips must end in the reverse order of their making, as each puts back the rectangle it found.
// Quads already added keep their own clip.
Canvas::Clip::~Clip() {
  canvas_.clip_ = outer_;
  canvas_.device_.setClip(outer_);
}

bool Canvas::sees(const Rect& rect) const {
  return meets(clip_, state.toPixels.bounds(rect));
}

Color Canvas::shade(Color color) const {
  return state.grey ? desaturated(color * state.tint) : color * state.tint;
}

// Whether the node is upright at `scale` pixels a unit: then whole pixels are worth snapping to.
bool Canvas::exact(float scale) const {
  const Transform& map = state.toPixels;
  const float tolerance = scale * .001f;
  return map.b == 0 && map.c == 0 && std::abs(std::abs(map.a) - scale) < tolerance &&
         std::abs(std::abs(map.d) - scale) < tolerance;
}

void Canvas::fill(const Rect& rect, Color color) {
  if (color.a == 0 || !sees(rect)) return;
  emit(device_.addQuad(nullptr, Blend::Normal), corners(state.toPixels, rect), shade(color), {}, {});
}

void Canvas::image(const Frame& frame, const Rect& rect, Color color, Blend blend) {
  // The axis stretched most decides: a 100 by 50 frame over 200 by 50 gives 2, and a node map of
  // 1.5 then asks for 3 pixels a unit. For an empty frame this divides by zero, and `stretch`
  // returns before it uses the result.
  const float enlarged =
      std::max(std::abs(rect.width) / frame.rect.width, std::abs(rect.height) / frame.rect.height);
  stretch(frame, rect, state.toPixels, state.toPixels.magnification() * enlarged, color, blend,
          exact(device_.frame().density));
}

void Canvas::quad(const Frame& frame, const Transform& placement, Color color, Blend blend) {
  constexpr float kSharpest = 1.5f;
  const float pixelsPerUnit = state.toPixels.magnification() * std::min(placement.magnification(), kSharpest);
  stretch(frame, {{}, frame.size()}, state.toPixels * placement, pixelsPerUnit, color, blend, false);
}

void Canvas::stretch(const Frame& frame, const Rect& rect, const Transform& toPixels, float pixelsPerUnit,
                     Color color, Blend blend, bool snap) {
  if (!frame || frame.rect.empty() || !meets(clip_, toPixels.bounds(rect))) return;
  // Asked for even when the colour is fully transparent: PictureWait draws that way to have the
  // pictures made, and counts the misses.
  const auto& raster = device_.textures().raster(*frame.texture, pixelsPerUnit, state.grey);
  emit(device_, raster, frame.rect, corners(toPixels, rect), shade(color), blend, snap);
}

void Canvas::nineSlice(const Frame& frame, const Insets& slices, const Rect& rect, Color color, Blend blend) {
  if (!frame || !sees(rect)) return;
  // Margins that do not fit are squeezed; a negative length mirrors them.
  const auto cuts = [](float from, float length, float head, float tail) {
    // With margins of 20 and 30, a length of 100 is cut at 0, 20, 70 and 100; a length of 40
    // scales them by 0.8 and is cut at 0, 16, 16 and 40. The .001 avoids dividing by zero where
    // there are no margins.
    const float fit = std::copysign(std::min(1.f, std::abs(length) / std::max(head + tail, .001f)), length);
    return std::array{from, from + head * fit, from + length - tail * fit, from + length};
  };
  const auto xs = cuts(rect.x, rect.width, slices.left, slices.right);
  const auto ys = cuts(rect.top(), -rect.height, slices.top, slices.bottom);
  const auto us = cuts(frame.rect.x, frame.rect.width, slices.left, slices.right);
  const auto vs = cuts(frame.rect.y, frame.rect.height, slices.top, slices.bottom);
  const auto& raster = device_.textures().raster(*frame.texture, state.toPixels.magnification(), state.grey);
  const bool snap = exact(device_.frame().density);

  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // `ys` falls while `vs` grows, so row 0 is the top of both, and a cell's origin lies on its
      // lower edge.
      const Rect cell{xs[column], ys[row + 1], xs[column + 1] - xs[column], ys[row] - ys[row + 1]};
      if (cell.width == 0 || cell.height == 0) continue;
      Rect source{us[column], vs[row], us[column + 1] - us[column], vs[row + 1] - vs[row]};
      // Stay half a texel inside what stretches, or the margins' colours smear far into it.
      const float dx = column == 1 ? std::min(.5f / raster.scale, source.width / 2) : 0;
      const float dy = row == 1 ? std::min(.5f / raster.scale, source.height / 2) : 0;
      source = {source.x + dx, source.y + dy, source.width - 2 * dx, source.height - 2 * dy};
      emit(device_, raster, source, corners(state.toPixels, cell), shade(color), blend, snap);
    }
  }
}

void Canvas::glyphs(std::span<const GlyphQuad> quads, Vec2 topLeft, float scale, Color color) {
  // Glyph pixels count downwards, node units upwards: at scale 2, pixel (10, 6) lies 5 units right
  // of `topLeft` and 3 below it.
  Transform map = state.toPixels * Transform{1 / scale, 0, 0, -1 / scale, topLeft.x, topLeft.y};
  if (exact(scale)) {
    const Vec2 origin = rounded({map.tx, map.ty});
    // The scale is within a thousandth of one already; making it exactly one puts each texel on
    // one pixel instead of blending neighbours.
    map = {std::copysign(1.f, map.a), 0, 0, std::copysign(1.f, map.d), origin.x, origin.y};
  }
  for (const GlyphQuad& quad : quads) {
    emit(device_.addQuad(quad.page, Blend::Normal), corners(map, quad.pixels), shade(quad.color * color),
         quad.uv.origin(), {quad.uv.right(), quad.uv.top()});
  }
}

}  // namespace dw
