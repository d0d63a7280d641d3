#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "core/Log.h"

namespace dw {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr float kLargestSide = 4096;
constexpr unsigned kIdleFrames = 7200, kSweepFrames = 60;
// Past this, a frame makes do with the sizes that it already has.
constexpr auto kFrameBudget = std::chrono::milliseconds(3);

float stepFor(float ratio) {
  if (ratio > 2.5f) return 4;
  if (ratio > 1.25f) return 2;
  if (ratio > .6f) return 1;
  return ratio > .3f ? .5f : .25f;
}

SDL_Surface* loadSvg(const std::string& path, int width) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) return nullptr;
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(file, width, 0);
  SDL_RWclose(file);
  return surface;
}

}  // namespace

void TextureCache::beginFrame(float density, bool still) {
  // Dragging the window's edge goes through many densities that never come back.
  const unsigned idle = density != density_ && !still ? 2 : kIdleFrames;
  density_ = density;
  still_ = still;
  spent_ = {};
  if (++frame_ % kSweepFrames != 0 && idle == kIdleFrames) return;
  for (auto& sizes : rasters_) {
    std::erase_if(sizes, [&](const Raster& raster) {
      const bool stale = frame_ - raster.lastFrame > idle;
      if (stale && raster.texture) SDL_DestroyTexture(raster.texture);
      return stale;
    });
  }
}

const TextureCache::Raster& TextureCache::raster(const Texture& texture, float pixelsPerUnit, bool grey) {
  if (texture.id >= rasters_.size()) rasters_.resize(texture.id + 1);
  auto& sizes = rasters_[texture.id];
  const float limit = kLargestSide / std::max(texture.size.width, texture.size.height);
  const float scale = texture.vector ? std::min(density_ * stepFor(pixelsPerUnit / density_), limit) : 1;

  Raster* nearest = nullptr;
  for (Raster& raster : sizes) {
    if (raster.grey != grey) continue;
    if (!nearest || std::abs(raster.scale - scale) < std::abs(nearest->scale - scale)) nearest = &raster;
  }
  if (!nearest || (nearest->scale != scale && (still_ || spent_ < kFrameBudget))) {
    const auto start = std::chrono::steady_clock::now();
    nearest = &sizes.emplace_back(rasterise(texture, scale, grey));
    spent_ += std::chrono::steady_clock::now() - start;
  }
  nearest->lastFrame = frame_;
  return *nearest;
}

TextureCache::Raster TextureCache::rasterise(const Texture& texture, float scale, bool grey) {
  Raster raster{nullptr, {}, scale, grey};
  const int width = std::max(1, static_cast<int>(std::lround(texture.size.width * scale)));
  Surface surface(texture.vector ? loadSvg(texture.path, width) : IMG_Load(texture.path.c_str()),
                  SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (surface) {
    if (grey) {
      const std::span pixels(static_cast<Color*>(surface->pixels),
                             static_cast<std::size_t>(surface->pitch / 4 * surface->h));
      for (Color& pixel : pixels) pixel = desaturated(pixel);
    }
    raster.texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
    // The surface is rounded up to whole pixels, so the picture may not quite fill it.
    const float drawn = static_cast<float>(width) / texture.size.width;
    raster.uvPerUnit = {drawn / static_cast<float>(surface->w), drawn / static_cast<float>(surface->h)};
  }
  if (!raster.texture) log::error("{}: cannot be drawn: {}", texture.path, SDL_GetError());
  return raster;
}

}  // namespace dw
