#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dw {

struct GlyphQuad {
  SDL_Texture* page = nullptr;  ///< Null for a glyph without ink.
  Rect pixels;                  ///< y points down.
  Rect uv;
  Color color;
};

/// The glyphs of all labels on a few shared textures, so that text is rasterised once and drawn in one batch.
/// A new glyph reaches its page only at `upload`: writing to a page that the frame has drawn from already
/// would make the renderer finish everything queued before it, once for every label with a new letter.
class GlyphAtlas {
 public:
  explicit GlyphAtlas(SDL_Renderer* renderer);

  /// Starts over when the pages have grown too many.
  void beginFrame();
  /// Quads of another generation are void.
  unsigned generation() const { return generation_; }
  /// The glyph with its pen at `pen`; all in pixels. With an outline it is the shape behind the letter.
  GlyphQuad place(char32_t character, float size, float outline, Vec2 pen, Color color);
  std::size_t glyphCount() const { return glyphs_.size(); }
  /// Glyphs rasterised since the frame began.
  std::size_t addedThisFrame() const { return pending_.size(); }
  /// Glyphs rasterised since the atlas was made, those of pages given up included.
  std::size_t rasterised() const { return rasterised_; }
  /// Writes the glyphs placed since the last call to their pages. Call it before the frame's drawing is
  /// handed to the renderer.
  void upload();

 private:
  struct Pending {
    SDL_Texture* page;
    int x, y, width, height;
    std::vector<Color> pixels;
  };

  GlyphQuad add(char32_t character, float size, float outline, float shift);

  SDL_Renderer* renderer_;
  std::unordered_map<std::uint64_t, GlyphQuad> glyphs_;
  std::vector<SDL_Texture*> pages_;
  std::vector<Pending> pending_;
  int x_ = 0, y_ = 0, rowHeight_ = 0;
  std::size_t rasterised_ = 0;
  unsigned generation_;
};

}  // namespace dw
