/*
 * Covers the raster cache and the disk store beneath it, with a software renderer so that no
 * window is needed. After beginFrame a texture is asked for with raster: a still frame makes it at
 * once, an ordinary one leaves it to workers, and both ways the raster also lands on disk, where a
 * later cache finds it. Ages are counted in frames, 60 to the second, so the eviction tests need
 * no real waiting.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "platform/render/TextureCache.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

/// A cache over a renderer that draws into memory, and square vector images of the test's own.
class TextureCacheTest : public testing::Test {
 protected:
  TextureCacheTest() : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32)) {
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  // Textures belong to the renderer and the renderer draws into the surface, so each has to go
  // before what it depends on.
  ~TextureCacheTest() override {
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  // Starts over with empty memory but the same disk folder, as a restarted program would, and ends
  // the cache that earlier references name.
  TextureCache& cache(std::size_t budget = TextureCache::kBudget,
                      std::size_t idleBudget = TextureCache::kIdleBudget) {
    cache_.reset();
    cache_.emplace(renderer_, budget, idleBudget);
    cache_->keepOnDisk(store_);
    return *cache_;
  }

  /// 10 × 10, filled with red.
  Texture image(std::size_t id) {
    const Path path = folder_.path() / fmt::format("{}.svg", id);
    EXPECT_TRUE(writeFile(path,
                          "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                          "<rect width='10' height='10' fill='#f00'/></svg>"));
    return {id, path.string(), {10, 10}, true};
  }

  /// Draws these in one still frame, which rasterises at once.
  void drawFrame(std::initializer_list<const Texture*> textures) {
    // An empty list still passes a frame, which is how the tests let images age.
    cache_->beginFrame(1, true);
    for (const Texture* texture : textures) ASSERT_TRUE(cache_->raster(*texture, 1, false).texture);
  }

  std::vector<Path> storedFiles() const {
    std::vector<Path> files;
    for (const auto& entry : fs::directory_iterator(store_)) files.push_back(entry.path());
    return files;
  }

  TemporaryDir folder_;
  Path store_ = folder_.path() / "rasters";
  SDL_Surface* surface_;
  SDL_Renderer* renderer_ = nullptr;
  std::optional<TextureCache> cache_;
};

TEST_F(TextureCacheTest, TheKeyChangesWithTheSourceTheWidthAndTheGreyFlag) {
  const Path source = image(0).path;
  const auto key = RasterStore::key(source, 20, false);
  ASSERT_TRUE(key);
  EXPECT_EQ(RasterStore::key(source, 20, false), key);
  EXPECT_NE(RasterStore::key(source, 40, false), key);
  EXPECT_NE(RasterStore::key(source, 20, true), key);

  fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(1));
  EXPECT_NE(RasterStore::key(source, 20, false), key);
  const auto touched = RasterStore::key(source, 20, false);
  std::ofstream(source, std::ios::app) << ' ';
  fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(1));
  EXPECT_NE(RasterStore::key(source, 20, false), touched) << "only the length differs";

  // Without a source file there is no key.
  EXPECT_FALSE(RasterStore::key(folder_.path() / "missing.svg", 20, false));
}

TEST_F(TextureCacheTest, AStoredFileThatDoesNotMatchItsKeyIsIgnored) {
  const RasterStore store(store_);
  const Pixels pixels{2, 1, {Color{1, 2, 3}, Color{4, 5, 6}}};
  store.save("key", pixels);
  ASSERT_EQ(storedFiles().size(), 1u);
  const Path file = storedFiles().front();
  ASSERT_TRUE(store.load("key"));
  EXPECT_EQ(store.load("key")->data[1].b, 6);
  EXPECT_FALSE(store.load("kex")) << "same length, other key";

  const std::string whole = *readFile(file);
  // One byte short, one too many, a changed first byte at full length, 10 bytes, and nothing: each
  // replaces the same file, so it is the content that has to be refused.
  for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole + "x", "Z" + whole.substr(1),
                                     whole.substr(0, 10), std::string()}) {
    ASSERT_TRUE(writeFile(file, damaged));
    EXPECT_FALSE(store.load("key")) << damaged.size() << " bytes";
  }
}

TEST_F(TextureCacheTest, TrimmingRemovesTheRastersUsedLongestAgoAndNothingElse) {
  const RasterStore store(store_);
  // Listing a missing folder throws, and the loop lists it before the first save.
  fs::create_directories(store_);
  const auto now = fs::file_time_type::clock::now();
  std::uintmax_t each = 0;
  for (int age : {3, 2, 1}) {
    // The store picks the file names, so the new file is the one that was not there before.
    const auto before = storedFiles();
    store.save(fmt::format("aged {}", age), {4, 4, std::vector<Color>(16)});
    for (const Path& file : storedFiles()) {
      if (std::ranges::find(before, file) != before.end()) continue;
      fs::last_write_time(file, now - std::chrono::hours(age));
      each = fs::file_size(file);
    }
  }
  ASSERT_EQ(storedFiles().size(), 3u);
  ASSERT_TRUE(writeFile(store_ / "notes.txt", std::string(1000, 'x')));
  ASSERT_TRUE(store.load("aged 3")) << "reading marks it as used now";

  // The load has made aged 3 the newest, so dropping aged 2 brings three files down to the room of
  // two. If the notes counted, the total would still be over the limit and aged 1 would go too.
  store.trim(2 * each);
  EXPECT_TRUE(store.load("aged 3"));
  EXPECT_FALSE(store.load("aged 2"));
  EXPECT_TRUE(store.load("aged 1"));
  EXPECT_TRUE(fs::exists(store_ / "notes.txt"));

  store.trim(0);
  EXPECT_EQ(storedFiles(), std::vector<Path>{store_ / "notes.txt"});
}

TEST_F(TextureCacheTest, ACorruptRasterIsMadeAgainAndRewritten) {
  const Texture red = image(0);
  cache();
  drawFrame({&red});
  ASSERT_EQ(storedFiles().size(), 1u);
  const Path file = storedFiles().front();
  const auto size = fs::file_size(file);
  fs::resize_file(file, size / 2);

  // A new cache has nothing in memory and has to turn to the damaged file.
  cache();
  drawFrame({&red});
  EXPECT_EQ(fs::file_size(file), size);
  const auto pixels = RasterStore(store_).load(*RasterStore::key(red.path, 10, false));
  ASSERT_TRUE(pixels);
  // Entry 55 is row 5, column 5 of the 10 by 10 picture.
  EXPECT_EQ(pixels->data[55].r, 255);
  EXPECT_EQ(pixels->data[55].g, 0);
}

TEST_F(TextureCacheTest, AnOrdinaryFrameLeavesRasterisingToTheWorkersUnlessTheDiskHasIt) {
  const Texture red = image(0);
  TextureCache& textures = cache();
  textures.beginFrame(1, false);
  EXPECT_FALSE(textures.raster(red, 1, false).texture);
  // Waits for the workers; the texture is then asked for again in a new frame.
  textures.finishWork();
  textures.beginFrame(1, false);
  EXPECT_TRUE(textures.raster(red, 1, false).texture);

  TextureCache& next = cache();
  next.beginFrame(1, false);
  EXPECT_TRUE(next.raster(red, 1, false).texture) << "from the disk";
}

TEST_F(TextureCacheTest, PastTheBudgetTheLeastRecentlyDrawnGoFirstButNoneThatTheLastSecondDrew) {
  const Texture a = image(0), b = image(1), c = image(2);
  constexpr std::size_t kOne = 10 * 10 * 4;
  constexpr int kSecond = 60;
  const auto wait = [this](int frames) {
    for (int i = 0; i < frames; ++i) drawFrame({});
  };
  TextureCache& textures = cache(2 * kOne);
  drawFrame({&a});
  drawFrame({&b});
  drawFrame({&a});
  drawFrame({&c});
  // So far a was drawn in frames 1 and 3, b in 2 and c in 4. These 58 reach frame 62, where b has
  // gone 60 frames undrawn and is still held. Frame 63 drops b, which brings the total down to the
  // budget of 800 bytes, so a, next in line, stays.
  wait(kSecond - 2);
  EXPECT_EQ(textures.bytes(), 3 * kOne) << "c was drawn in the last second";
  drawFrame({&c});
  EXPECT_TRUE(textures.holds(a));
  EXPECT_FALSE(textures.holds(b));
  EXPECT_TRUE(textures.holds(c));
  EXPECT_EQ(textures.bytes(), 2 * kOne);

  TextureCache& none = cache(0);
  drawFrame({&a, &b});
  // Even with a budget of 0 an image outlives its last drawing by 60 frames: b, drawn in frame 60,
  // is still held in frame 120 and goes in 121.
  wait(kSecond - 2);
  drawFrame({&b});
  EXPECT_TRUE(none.holds(a) && none.holds(b));
  wait(kSecond);
  EXPECT_FALSE(none.holds(a));
  EXPECT_TRUE(none.holds(b));
  wait(1);
  EXPECT_EQ(none.bytes(), 0u);
}

TEST_F(TextureCacheTest, WhatTheLastSecondDidNotDrawIsKeptOnlyWithinTheIdleBudget) {
  const Texture a = image(0), b = image(1), c = image(2);
  constexpr std::size_t kOne = 10 * 10 * 4;
  TextureCache& textures = cache(TextureCache::kBudget, kOne);
  drawFrame({&a});
  drawFrame({&b});
  // These are frames 3 to 62. By then a, drawn in 1, is idle and fills the 400 bytes; in frame 63
  // b turns idle as well, and a is the older.
  for (int i = 0; i < 60; ++i) drawFrame({&c});
  EXPECT_EQ(textures.bytes(), 3 * kOne) << "a alone has been left a second, which the idle budget holds";
  drawFrame({&c});
  EXPECT_FALSE(textures.holds(a)) << "drawn longest ago";
  EXPECT_TRUE(textures.holds(b));
  EXPECT_TRUE(textures.holds(c)) << "still drawn";
}

}  // namespace
}  // namespace dw
