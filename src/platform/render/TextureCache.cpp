#include "platform/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "core/Log.h"

namespace dw {
namespace {

constexpr float kLargestSide = 4096;
constexpr int kWorkers = 2;
// An animation may go through several large sheets in turn: freeing one that it is about to draw again would
// read it back each time.
constexpr unsigned kRecentFrames = 60;
// A frame reads back from disk only small images, and only this long; the rest come from the workers.
constexpr std::size_t kQuickBytes = 4u << 20;
constexpr auto kQuickReads = std::chrono::milliseconds(4);
// Uploading a large sheet takes a while: past this, a frame leaves the rest of the workers' images to the
// next.
constexpr auto kUploads = std::chrono::milliseconds(6);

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

struct TextureCache::Job {
  std::size_t id = 0;
  std::string path;
  bool vector = false;
  float scale = 0;
  int width = 0;  ///< In pixels.
  float unitWidth = 0;
  bool grey = false;
  std::shared_ptr<const RasterStore> store;

  std::optional<std::string> key() const {
    return store && vector ? RasterStore::key(path, width, grey) : std::nullopt;
  }

  std::optional<Pixels> stored() const {
    const auto name = key();
    return name ? store->load(*name) : std::nullopt;
  }

  /// Safe on any thread: it touches no renderer. A failure gives no pixels and says why.
  Pixels draw(std::string& failure) const {
    const auto name = key();
    if (auto pixels = name ? store->load(*name) : std::nullopt) return std::move(*pixels);
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    Surface surface(vector ? loadSvg(path, width) : IMG_Load(path.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
      surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) {
      failure = SDL_GetError();
      return {};
    }
    Pixels pixels{surface->w, surface->h, std::vector<Color>(std::size_t(surface->w) * surface->h)};
    for (int row = 0; row < surface->h; ++row) {
      const auto* from = static_cast<const Color*>(surface->pixels) + row * (surface->pitch / 4);
      std::copy_n(from, surface->w, pixels.data.begin() + std::ptrdiff_t{row} * surface->w);
    }
    if (grey) std::ranges::transform(pixels.data, pixels.data.begin(), desaturated);
    if (name) store->save(*name, pixels);
    return pixels;
  }
};

struct TextureCache::Work {
  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<Job> jobs;
  struct Finished {
    Job job;
    Pixels pixels;
    std::string failure;
  };
  std::vector<Finished> finished;
  int busy = 0;
  bool trim = false;
  bool stopping = false;
  std::shared_ptr<const RasterStore> store;
  std::vector<std::thread> threads;

  void serve() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [this] { return stopping || trim || !jobs.empty(); });
      if (stopping) return;
      if (std::exchange(trim, false)) {
        ++busy;
        lock.unlock();
        malloc_trim(0);
        lock.lock();
        if (--busy == 0 && jobs.empty()) idle.notify_all();
        continue;
      }
      Job job = std::move(jobs.front());
      jobs.pop_front();
      ++busy;
      lock.unlock();
      std::string failure;
      Pixels pixels = job.draw(failure);
      lock.lock();
      finished.push_back({std::move(job), std::move(pixels), std::move(failure)});
      if (--busy == 0 && jobs.empty()) idle.notify_all();
    }
  }
};

TextureCache::TextureCache(SDL_Renderer* renderer, std::size_t budget, std::size_t idleBudget)
    : renderer_(renderer), budget_(budget), idleBudget_(idleBudget), work_(std::make_unique<Work>()) {
  // The image library sets itself up on first use, which is not safe from two threads at once.
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // Rasters are large and short-lived. Left to itself the allocator raises its threshold for mapping memory
  // of its own with every large block freed, and then keeps such blocks in the heaps of the workers.
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
  for (int i = 0; i < kWorkers; ++i) work_->threads.emplace_back([this] { work_->serve(); });
}

TextureCache::~TextureCache() {
  {
    const std::scoped_lock lock(work_->mutex);
    work_->stopping = true;
  }
  work_->wake.notify_all();
  for (auto& thread : work_->threads) thread.join();
  // The textures go with their renderer.
}

void TextureCache::keepOnDisk(std::optional<Path> folder) {
  const std::scoped_lock lock(work_->mutex);
  if (!folder) {
    work_->store.reset();
  } else if (!work_->store || work_->store->folder() != *folder) {
    work_->store = std::make_shared<const RasterStore>(std::move(*folder));
    work_->store->trim();
  }
}

void TextureCache::finishWork() {
  std::unique_lock lock(work_->mutex);
  work_->idle.wait(lock, [this] { return work_->busy == 0 && work_->jobs.empty(); });
}

void TextureCache::dropWork() {
  {
    const std::scoped_lock lock(work_->mutex);
    work_->jobs.clear();
  }
  finishWork();
  {
    const std::scoped_lock lock(work_->mutex);
    work_->finished.clear();
  }
  for (auto& sizes : rasters_) std::erase_if(sizes, &Raster::pending);
}

void TextureCache::clear() {
  dropWork();
  for (auto& sizes : rasters_) {
    for (const Raster& raster : sizes) {
      if (raster.texture) SDL_DestroyTexture(raster.texture);
    }
  }
  rasters_.clear();
  bytes_ = 0;
}

void TextureCache::beginFrame(float density, bool still) {
  if (density != density_) {
    // Dragging the window's edge goes through many densities that never come back.
    {
      const std::scoped_lock lock(work_->mutex);
      work_->jobs.clear();
    }
    for (auto& sizes : rasters_) std::erase_if(sizes, &Raster::pending);
  }
  density_ = density;
  still_ = still;
  readTime_ = {};
  takeFinished();
  freeOverBudget();
  ++frame_;
}

void TextureCache::takeFinished() {
  std::vector<Work::Finished> finished;
  {
    const std::scoped_lock lock(work_->mutex);
    finished.swap(work_->finished);
  }
  const auto start = std::chrono::steady_clock::now();
  std::size_t taken = 0;
  for (; taken < finished.size(); ++taken) {
    if (taken > 0 && std::chrono::steady_clock::now() - start > kUploads) break;
    auto& [job, pixels, failure] = finished[taken];
    // A still frame may have made it meanwhile.
    auto& sizes = rasters_[job.id];
    const auto waiting = std::ranges::find_if(sizes, [&](const Raster& raster) {
      return raster.pending && raster.scale == job.scale && raster.grey == job.grey;
    });
    if (waiting == sizes.end()) continue;
    upload(*waiting, job, pixels, failure);
    waiting->lastFrame = frame_;
  }
  if (taken == finished.size()) return;
  const std::scoped_lock lock(work_->mutex);
  work_->finished.insert(work_->finished.begin(), std::make_move_iterator(finished.begin() + taken),
                         std::make_move_iterator(finished.end()));
}

bool TextureCache::hasWork() const {
  const std::scoped_lock lock(work_->mutex);
  return work_->busy > 0 || !work_->jobs.empty() || !work_->finished.empty();
}

void TextureCache::freeOverBudget() {
  std::size_t idle = 0;
  for (const auto& sizes : rasters_) {
    for (const Raster& raster : sizes) {
      if (raster.texture && frame_ - raster.lastFrame >= kRecentFrames) idle += raster.bytes;
    }
  }
  if (bytes_ <= budget_ && idle <= idleBudget_) return;
  std::vector<Raster*> drawable;
  for (auto& sizes : rasters_) {
    for (Raster& raster : sizes) {
      if (raster.texture && frame_ - raster.lastFrame >= kRecentFrames) drawable.push_back(&raster);
    }
  }
  std::ranges::sort(drawable, {}, &Raster::lastFrame);
  std::size_t freed = 0;
  for (Raster* raster : drawable) {
    if (bytes_ <= budget_ && idle <= idleBudget_) break;
    SDL_DestroyTexture(raster->texture);
    bytes_ -= raster->bytes;
    idle -= raster->bytes;
    freed += raster->bytes;
    raster->texture = nullptr;
  }
  for (auto& sizes : rasters_) {
    std::erase_if(sizes, [](const Raster& raster) { return !raster.texture && !raster.pending; });
  }
  giveBack(freed);
}

void TextureCache::giveBack(std::size_t freed) {
  // The driver keeps a texture's pixels in blocks too small to be mapped on their own, and the allocator
  // keeps what they leave unless it is asked. It is asked once a good part has gone: most often a second
  // after a view closed, when the view's nodes have gone too. That takes milliseconds, so a worker does it.
  constexpr std::size_t kWorthTrimming = 8u << 20;
  freedSinceTrim_ += freed;
  if (freedSinceTrim_ < kWorthTrimming) return;
  freedSinceTrim_ = 0;
  {
    const std::scoped_lock lock(work_->mutex);
    work_->trim = true;
  }
  work_->wake.notify_one();
}

bool TextureCache::holds(const Texture& texture) const {
  return texture.id < rasters_.size() && std::ranges::any_of(rasters_[texture.id], &Raster::texture);
}

TextureCache::Job TextureCache::jobFor(const Texture& texture, float scale, bool grey) const {
  return {.id = texture.id,
          .path = texture.path,
          .vector = texture.vector,
          .scale = scale,
          .width = std::max(1, static_cast<int>(std::lround(texture.size.width * scale))),
          .unitWidth = texture.size.width,
          .grey = grey,
          .store = work_->store};
}

const TextureCache::Raster& TextureCache::raster(const Texture& texture, float pixelsPerUnit, bool grey) {
  static const Raster nothing;
  if (texture.id >= rasters_.size()) rasters_.resize(texture.id + 1);
  auto& sizes = rasters_[texture.id];
  const float limit = kLargestSide / std::max(texture.size.width, texture.size.height);
  const float scale = texture.vector ? std::min(density_ * stepFor(pixelsPerUnit / density_), limit) : 1;

  std::optional<std::size_t> exact, nearest;
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const Raster& raster = sizes[i];
    if (raster.grey != grey) continue;
    if (raster.scale == scale) exact = i;
    if (raster.texture &&
        (!nearest || std::abs(raster.scale - scale) < std::abs(sizes[*nearest].scale - scale)))
      nearest = i;
  }
  if (!exact || (sizes[*exact].pending && still_)) {
    const Job job = jobFor(texture, scale, grey);
    if (!exact) {
      exact = sizes.size();
      sizes.push_back({.scale = scale, .grey = grey, .pending = true});
    }
    // A small picture read back from disk spares the view a frame without it.
    std::string failure;
    std::optional<Pixels> pixels;
    if (still_) {
      pixels = job.draw(failure);
    } else if (!nearest && readTime_ < kQuickReads &&
               job.width * texture.size.height / texture.size.width * job.width * 4 <= kQuickBytes) {
      const auto start = std::chrono::steady_clock::now();
      pixels = job.stored();
      readTime_ += std::chrono::steady_clock::now() - start;
    }
    if (pixels) {
      upload(sizes[*exact], job, *pixels, failure);
    } else {
      {
        const std::scoped_lock lock(work_->mutex);
        work_->jobs.push_back(job);
      }
      work_->wake.notify_one();
    }
  }
  const auto drawn = sizes[*exact].texture ? exact : nearest;
  if (!drawn) {
    if (sizes[*exact].pending) ++misses_;
    return nothing;
  }
  sizes[*drawn].lastFrame = frame_;
  return sizes[*drawn];
}

void TextureCache::upload(Raster& raster, const Job& job, const Pixels& pixels, std::string_view failure) {
  raster.pending = false;
  if (pixels.data.empty()) {
    log::error("{}: cannot be drawn: {}", job.path, failure);
    return;
  }
  raster.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     pixels.width, pixels.height);
  if (!raster.texture ||
      SDL_UpdateTexture(raster.texture, nullptr, pixels.data.data(), pixels.width * 4) != 0) {
    log::error("{}: cannot be drawn: {}", job.path, SDL_GetError());
    return;
  }
  raster.bytes = pixels.data.size() * sizeof(Color);
  bytes_ += raster.bytes;
  // The surface is rounded up to whole pixels, so the picture may not quite fill it.
  const float drawn = static_cast<float>(job.width) / job.unitWidth;
  raster.uvPerUnit = {drawn / static_cast<float>(pixels.width), drawn / static_cast<float>(pixels.height)};
}

}  // namespace dw
