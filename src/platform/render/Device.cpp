/*
 * Gathers a frame's quads in memory and hands them to an SDL renderer in one go, for a real window
 * or a hidden one. A frame runs through `beginFrame`, then `setClip` and `addQuad`, then
 * `endFrame`, then `present`; pixels are read between the last two, since a window's back buffer
 * need not survive being presented. The quads are drawn only in `endFrame`, so glyphs met anywhere
 * in the frame can be uploaded first.
 */
#include "platform/render/Device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace dw {
namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// The scale quality is read when a texture is made, so it must be set before the first one. SDL
// counts initialisations: the check keeps the count at one when `fitToScreen` ran first, so that
// the one quit in the destructor ends it.
void startVideo() {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    fail("cannot start the display");
}

int whole(float value) {
  return static_cast<int>(std::lround(value));
}

// Not a static object: at exit the graphics driver may be gone before static destructors run.
Device* hiddenDevice = nullptr;

}  // namespace

Device& Device::offscreen() {
  if (!hiddenDevice) {
    // Both hints must precede the constructor, which starts the video. Override priority beats a
    // driver named in the environment, and without SDL's signal handlers Ctrl+C keeps its usual
    // effect instead of becoming a quit event.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    hiddenDevice = new Device("", {16, 16}, true);
  }
  return *hiddenDevice;
}

void Device::closeOffscreen() {
  delete std::exchange(hiddenDevice, nullptr);
}

Size Device::fitToScreen(Size wanted) {
  constexpr int kTitleBar = 64;
  startVideo();
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return wanted;
  // A wish of 400 by 800 on 664 usable rows gives (664 - 64) / 800 = 0.75, so 300 by 600. The
  // upper bound of 1 keeps a small wish from being enlarged.
  const float fit = std::clamp(static_cast<float>(screen.h - kTitleBar) / wanted.height, .25f, 1.f);
  const float width = std::floor(wanted.width * fit);
  return {width, std::round(width * wanted.height / wanted.width)};
}

Device::Device(const std::string& title, Size size, bool hidden) {
  startVideo();
  // Without a display SDL falls back to its offscreen driver, and the game would run unseen.
  if (!hidden && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
      std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    throw std::runtime_error("cannot open a window: there is no display");
  }
  const Uint32 flags = hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const auto open = [&](Uint32 extra) {
    return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, whole(size.width),
                            whole(size.height), flags | extra);
  };
  // The renderer draws through OpenGL where it can: a window made for it at once spares the renderer making
  // it anew. Without OpenGL a plain window takes another renderer.
  window_ = open(SDL_WINDOW_OPENGL);
  if (!window_) window_ = open(0);
  if (!window_) fail("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) {
    // A constructor that throws runs no destructor, so the window is let go by hand.
    SDL_DestroyWindow(window_);
    fail("cannot start a renderer");
  }
  if (!hidden) SDL_SetWindowMinimumSize(window_, 120, 120);
  SDL_StopTextInput();
  textures_ = std::make_unique<TextureCache>(renderer_);
  glyphs_ = std::make_unique<GlyphAtlas>(renderer_);
  // Two triangles a quad: 0 1 2 0 2 3, then 4 5 6 4 6 7. Indices count from a batch's own first
  // vertex, so this one table serves every batch, and a batch may hold no more than kBatchQuads.
  for (int first = 0; first < kBatchQuads * 4; first += 4) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + corner);
  }
}

// The members are destroyed after this body, when the renderer is already gone, so the destructors
// of the texture cache and the atlas must not touch SDL textures.
Device::~Device() {
  // Letting go of a target while the renderer is destroyed queues drawing state that is never freed.
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_DestroyRenderer(renderer_);  // Takes its textures with it.
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Device::windowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

Size Device::pixelSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return {width, height};
}

bool Device::minimised() const {
  return SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

void Device::beginFrame(const FrameInfo& frame) {
  // Carries out what is still queued before the textures it may use are rewritten or destroyed
  // below.
  SDL_RenderFlush(renderer_);
  frame_ = frame;
  vertices_.clear();
  batches_.clear();
  clip_.reset();
  textures_->beginFrame(frame.density, frame.still);
  glyphs_->beginFrame();
  if (frame.offscreen && frame.size != targetSize_) {
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                whole(frame.size.width), whole(frame.size.height));
    if (!target_) fail("cannot make a frame of that size");
    targetSize_ = frame.size;
  }
  SDL_SetRenderTarget(renderer_, frame.offscreen ? target_ : nullptr);
  // `endFrame` takes it that the renderer starts without a clip, and sets one only where a batch's
  // differs from the one before.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void Device::setClip(const Rect& pixels) {
  clip_ = pixels;
}

void Device::startBatch(SDL_Texture* texture, Blend blend) {
  // The start is kept as an index, since `vertices_` may move as it grows.
  batches_.push_back({texture, blend, clip_, vertices_.size()});
}

void Device::endFrame() {
  glyphs_->upload();
  std::optional<Rect> clip;
  for (const Batch& batch : batches_) {
    if (batch.clip != clip) {
      clip = batch.clip;
      SDL_Rect area{};
      if (clip) area = {whole(clip->x), whole(clip->y), whole(clip->width), whole(clip->height)};
      SDL_RenderSetClipRect(renderer_, clip ? &area : nullptr);
    }
    const SDL_BlendMode mode = batch.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (batch.texture) {
      // In SDL the blend mode belongs to the texture, and two batches may use one texture in
      // different modes, so it is set for each.
      SDL_SetTextureBlendMode(batch.texture, mode);
    } else {
      SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    constexpr int kStride = sizeof(Vertex);
    const Vertex& first = vertices_[batch.first];
    const int count = batch.quads * 4;
    // SDL reads positions, colours and texture coordinates straight from the interleaved vertices,
    // so Vec2 must stay two floats and Color four bytes in RGBA order. Three quads make 12
    // vertices and 18 indices.
    SDL_RenderGeometryRaw(renderer_, batch.texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          count, indices_.data(), count / 4 * 6, sizeof(int));
  }
  submitted_ = static_cast<int>(batches_.size());
  batches_.clear();
}

void Device::present() {
  if (frame_.offscreen) {
    // Nothing ever shows an offscreen frame, so a driver may keep queueing them, gigabytes deep. Reading a
    // pixel back makes it finish this one.
    const SDL_Rect corner{0, 0, 1, 1};
    Color pixel;
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  } else {
    SDL_RenderPresent(renderer_);
  }
}

std::vector<Color> Device::readPixels() {
  const int width = whole(frame_.size.width), height = whole(frame_.size.height);
  std::vector<Color> pixels(static_cast<std::size_t>(width * height));
  SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width * 4);
  for (Color& pixel : pixels) pixel.a = 255;
  return pixels;
}

bool Device::savePng(const std::string& path) {
  auto pixels = readPixels();
  const int width = whole(frame_.size.width);
  // The surface borrows the pixels rather than copying them, so `pixels` must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, whole(frame_.size.height),
                                                            32, width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace dw
