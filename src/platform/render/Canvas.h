#pragma once

#include <span>

#include "platform/render/Frame.h"
#include "platform/scene/Geometry.h"

namespace dw {

class Device;
struct GlyphQuad;

/// What `Node::draw` paints on, in the node's coordinates and under its tint and opacity. Consecutive quads
/// of one texture and blend mode leave as one batch.
class Canvas {
 public:
  struct State {
    Transform toPixels;  ///< To the frame's pixels, whose y points down.
    Color tint;
    bool grey = false;
  };

  Canvas(Device& device, const Transform& toPixels, const Rect& viewport);

  void fill(const Rect& rect, Color color);
  /// Stretches the frame over `rect`; a negative width or height mirrors it.
  void image(const Frame& frame, const Rect& rect, Color color = {}, Blend blend = Blend::Normal);
  /// Draws the frame at its own size, its bottom-left corner at the origin of `placement`. Past one and a
  /// half times its size, what `placement` enlarges asks for no larger raster: such a picture is a glow or a
  /// gradient drawn small on purpose, with no edges to keep, and the whole sheet that holds it would be
  /// rasterised that large.
  void quad(const Frame& frame, const Transform& placement, Color color = {}, Blend blend = Blend::Normal);
  void nineSlice(const Frame& frame, const Insets& slices, const Rect& rect, Color color = {},
                 Blend blend = Blend::Normal);
  /// Draws glyphs that were set at `scale` pixels a unit, counted from `topLeft`.
  void glyphs(std::span<const GlyphQuad> quads, Vec2 topLeft, float scale, Color color);

  /// Cuts all drawing to the upright box around a rectangle while it lives.
  class Clip {
   public:
    Clip(Canvas& canvas, const Rect& rect);
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

   private:
    Canvas& canvas_;
    Rect outer_;
  };

  /// Whether any of the rectangle can reach the screen.
  bool sees(const Rect& rect) const;
  Device& device() const { return device_; }

  State state;

 private:
  Color shade(Color color) const;
  bool exact(float scale) const;
  /// `pixelsPerUnit` chooses the raster.
  void stretch(const Frame& frame, const Rect& rect, const Transform& toPixels, float pixelsPerUnit,
               Color color, Blend blend, bool snap);

  Device& device_;
  Rect clip_;
};

}  // namespace dw
