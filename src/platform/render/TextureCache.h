#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Files.h"
#include "platform/render/Frame.h"
#include "platform/render/RasterStore.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace dw {

/// The same brightness without the hue.
constexpr Color desaturated(Color c) {
  const int grey = (c.r * 77 + c.g * 150 + c.b * 29) >> 8;
  return {grey, grey, grey, c.a};
}

/// The pixels of images. A vector image is rasterised at the display's density times the power of two that is
/// nearest to the scale it is drawn at, so it is neither blurred nor jagged. Rasterising is done by worker
/// threads, so that a frame never waits for it: until a size is ready, the nearest one that is there is
/// drawn, or nothing. Once the textures pass their budget, those drawn longest ago are freed, but none
/// that the last second drew. Those that no frame of the last second drew, such as a closed view's, are
/// kept only within a smaller budget, for a view that opens again soon.
class TextureCache {
 public:
  struct Raster {
    SDL_Texture* texture = nullptr;
    Vec2 uvPerUnit;
    float scale = 0;  ///< Pixels an image unit.
    bool grey = false;
    bool pending = false;  ///< With a worker, not yet drawable.
    std::size_t bytes = 0;
    unsigned lastFrame = 0;
  };

  static constexpr std::size_t kBudget = 64u << 20;
  static constexpr std::size_t kIdleBudget = 16u << 20;

  explicit TextureCache(SDL_Renderer* renderer, std::size_t budget = kBudget,
                        std::size_t idleBudget = kIdleBudget);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// Where rasters are kept between runs; none keeps nothing. A new folder is first trimmed to its limit.
  void keepOnDisk(std::optional<Path> folder);

  /// Takes what the workers have finished, and frees the least recently drawn textures past the budget. A
  /// still frame must be at its best at once, so it rasterises what it lacks itself.
  void beginFrame(float density, bool still);
  const Raster& raster(const Texture& texture, float pixelsPerUnit, bool grey);

  /// On the graphics card.
  std::size_t bytes() const { return bytes_; }
  bool holds(const Texture& texture) const;
  /// Whether images are being made, or wait for a frame to take them.
  bool hasWork() const;
  /// Counts the pictures that were asked for and drew nothing, since none of their sizes was ready yet.
  unsigned long misses() const { return misses_; }
  /// Blocks until the workers are idle; for benchmarks.
  void finishWork();
  /// Forgets what the workers have not finished, once they are idle.
  void dropWork();
  /// Frees every texture, as if none had been drawn yet; for benchmarks.
  void clear();

 private:
  struct Job;
  struct Work;

  void takeFinished();
  void freeOverBudget();
  void giveBack(std::size_t freed);
  void upload(Raster& raster, const Job& job, const Pixels& pixels, std::string_view failure);
  Job jobFor(const Texture& texture, float scale, bool grey) const;

  SDL_Renderer* renderer_;
  std::size_t budget_;
  std::size_t idleBudget_;
  std::unique_ptr<Work> work_;
  std::vector<std::vector<Raster>> rasters_;  // By texture id.
  std::size_t bytes_ = 0;
  std::size_t freedSinceTrim_ = 0;
  float density_ = 1;
  bool still_ = false;
  unsigned frame_ = 0;
  unsigned long misses_ = 0;
  std::chrono::steady_clock::duration readTime_{};
};

}  // namespace dw
