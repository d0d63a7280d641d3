#pragma once

#include <chrono>
#include <vector>

#include "platform/render/Frame.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dw {

/// The same brightness without the hue.
constexpr Color desaturated(Color c) {
  const int grey = (c.r * 77 + c.g * 150 + c.b * 29) >> 8;
  return {grey, grey, grey, c.a};
}

/// The pixels of images. A vector image is rasterised at the display's density times the power of two that is
/// nearest to the scale it is drawn at, so it is neither blurred nor jagged.
class TextureCache {
 public:
  struct Raster {
    SDL_Texture* texture = nullptr;
    Vec2 uvPerUnit;
    float scale = 0;  ///< Pixels an image unit.
    bool grey = false;
    unsigned lastFrame = 0;
  };

  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  /// Also frees what has not been drawn for long.
  void beginFrame(float density, bool still);
  const Raster& raster(const Texture& texture, float pixelsPerUnit, bool grey);

 private:
  Raster rasterise(const Texture& texture, float scale, bool grey);

  SDL_Renderer* renderer_;
  std::vector<std::vector<Raster>> rasters_;  // By texture id.
  float density_ = 1;
  bool still_ = false;
  unsigned frame_ = 0;
  std::chrono::steady_clock::duration spent_{};
};

}  // namespace dw
