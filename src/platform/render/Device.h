#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Frame.h"
#include "platform/render/GlyphAtlas.h"
#include "platform/render/TextureCache.h"

struct SDL_Window;

namespace dw {

/// A window, or a stand-in for one, with its renderer and everything that lives on the graphics card.
class Device {
 public:
  struct FrameInfo {
    Size size;
    float density = 1;  ///< Pixels a design unit.
    bool offscreen = false;
    bool still = false;  ///< The picture must be at its best at once, as for a screenshot.
  };
  struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
  };

  /// The one hidden device that all headless directors share, so that its textures stay warm.
  static Device& offscreen();
  /// Ends it, and the threads of its driver and its picture workers, while the driver is still loaded:
  /// a program that used it calls this before it returns from main.
  static void closeOffscreen();
  /// The largest window of that shape, up to that size, that the screen has room for.
  static Size fitToScreen(Size wanted);

  Device(const std::string& title, Size size, bool hidden);
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  Size windowSize() const;
  Size pixelSize() const;
  bool minimised() const;

  void beginFrame(const FrameInfo& frame);
  const FrameInfo& frame() const { return frame_; }
  void setClip(const Rect& pixels);
  /// Room for the corners of one quad, in order around it, until the next call.
  Vertex* addQuad(SDL_Texture* texture, Blend blend) {
    if (batches_.empty() || texture != batches_.back().texture || blend != batches_.back().blend ||
        clip_ != batches_.back().clip || batches_.back().quads == kBatchQuads) {
      startBatch(texture, blend);
    }
    ++batches_.back().quads;
    vertices_.resize(vertices_.size() + 4);
    return &vertices_[vertices_.size() - 4];
  }
  /// Hands the frame to the renderer, new glyphs first.
  void endFrame();
  void present();
  /// Of the latest frame.
  int batches() const { return submitted_; }
  std::vector<Color> readPixels();
  bool savePng(const std::string& path);

  TextureCache& textures() { return *textures_; }
  GlyphAtlas& glyphs() { return *glyphs_; }

 private:
  /// Quads that share a texture, a blend and a clip. A frame's batches are kept until its end, so that
  /// nothing drawn waits on a texture being written.
  struct Batch {
    SDL_Texture* texture;
    Blend blend;
    std::optional<Rect> clip;
    std::size_t first = 0;  ///< Of the vertices.
    int quads = 0;
  };
  static constexpr int kBatchQuads = 4096;

  void startBatch(SDL_Texture* texture, Blend blend);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
  Size targetSize_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<GlyphAtlas> glyphs_;
  FrameInfo frame_;

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
  std::optional<Rect> clip_;
  int submitted_ = 0;
};

}  // namespace dw
