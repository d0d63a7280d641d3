#include "platform/render/GlyphAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/text/Font.h"

namespace dw {
namespace {

// Not a power of two, as the rasters of most pictures are not: a software driver compiles its drawing anew
// for each kind of texture size it meets, and on a first start text would cost it one compile more.
constexpr int kPageSide = 1020;
constexpr std::size_t kMostPages = 8;
// Sizes, outlines and the pen's place are kept to a quarter of a pixel.
constexpr float kSteps = 4;

unsigned generations = 0;

std::uint64_t steps(float pixels) {
  return static_cast<std::uint64_t>(std::lround(pixels * kSteps));
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer), generation_(++generations) {}

void GlyphAtlas::beginFrame() {
  upload();
  if (pages_.size() <= kMostPages) return;
  for (SDL_Texture* page : std::exchange(pages_, {})) SDL_DestroyTexture(page);
  glyphs_.clear();
  generation_ = ++generations;
}

GlyphQuad GlyphAtlas::place(char32_t character, float size, float outline, Vec2 pen, Color color) {
  // Ideographs are many and dense: whole pixels keep them sharp and the atlas small.
  const float x = isWide(character) ? std::round(pen.x) : std::round(pen.x * kSteps) / kSteps;
  const float shift = x - std::floor(x);
  const std::uint64_t key = character | steps(shift) << 22 | steps(size) << 24 | steps(outline) << 44;
  const auto [entry, added] = glyphs_.try_emplace(key);
  if (added) {
    ++rasterised_;
    entry->second = add(character, static_cast<float>(steps(size)) / kSteps,
                        static_cast<float>(steps(outline)) / kSteps, shift);
  }
  GlyphQuad quad = entry->second;
  quad.pixels.x += std::floor(x);
  quad.pixels.y += std::round(pen.y);
  quad.color = color;
  return quad;
}

void GlyphAtlas::upload() {
  for (const Pending& glyph : pending_) {
    const SDL_Rect area{glyph.x, glyph.y, glyph.width, glyph.height};
    SDL_UpdateTexture(glyph.page, &area, glyph.pixels.data(), glyph.width * 4);
  }
  pending_.clear();
}

GlyphQuad GlyphAtlas::add(char32_t character, float size, float outline, float shift) {
  const Font::Bitmap bitmap = Font::shared().render(character, size, outline, shift);
  // A clear border lets a scaled glyph fade out, and keeps its neighbours away.
  const int width = bitmap.width + 2, height = bitmap.height + 2;
  if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide) return {};

  if (x_ + width > kPageSide) {
    x_ = 0;
    y_ += std::exchange(rowHeight_, 0);
  }
  const Color clear = Color::white().withAlpha(0);
  if (pages_.empty() || y_ + height > kPageSide) {
    pages_.push_back(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide));
    SDL_UpdateTexture(pages_.back(), nullptr, std::vector(kPageSide * kPageSide, clear).data(),
                      kPageSide * 4);
    x_ = y_ = rowHeight_ = 0;
  }

  std::vector pixels(static_cast<std::size_t>(width * height), clear);
  auto coverage = bitmap.coverage.begin();
  for (int y = 1; y <= bitmap.height; ++y) {
    for (int x = 1; x <= bitmap.width; ++x) pixels[static_cast<std::size_t>(y * width + x)].a = *coverage++;
  }
  const SDL_Rect area{x_, y_, width, height};
  pending_.push_back({pages_.back(), area.x, area.y, width, height, std::move(pixels)});
  x_ += width;
  rowHeight_ = std::max(rowHeight_, height);

  constexpr double kUv = 1.0 / kPageSide;
  return {pages_.back(),
          {bitmap.left - 1, -bitmap.top - 1, width, height},
          {area.x * kUv, area.y * kUv, width * kUv, height * kUv},
          {}};
}

}  // namespace dw
