/*
 * Keeps rasterised pictures on disk so that a later run can read them instead of making them
 * again. `key` describes a raster, its hash names the file, and the file repeats the whole key
 * ahead of the pixels, so that `load` can tell a true match from two keys with one hash. `load`
 * renews a file's write time and `trim` deletes by that time, which drops the least recently used
 * first.
 */
#include "platform/render/RasterStore.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

#include "core/Log.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".rgba";
constexpr char kMagic[8] = {'D', 'W', 'R', 'G', 'B', 'A', '0', '1'};

// Written as it lies in memory, 8 + 3 * 4 = 20 bytes, with the key and then the pixels behind it.
// A change of this layout needs another kMagic, or `load` would misread older files.
struct Header {
  char magic[8];
  std::uint32_t width, height, keyLength;
};

// Stable from run to run, unlike std::hash.
std::uint64_t fnv1a(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 1099511628211ull;
  return hash;
}

}  // namespace

// The source's length and write time are part of the key, so an edited picture misses its old
// raster, which stays on disk until `trim` removes it.
std::optional<std::string> RasterStore::key(const Path& source, int width, bool grey) {
  std::error_code error;
  const Path path = fs::absolute(source, error);
  const auto length = fs::file_size(path, error);
  if (error) return std::nullopt;
  const auto changed = fs::last_write_time(path, error);
  if (error) return std::nullopt;
  return fmt::format("{}\n{}\n{}\n{}\n{}", path.string(), length, changed.time_since_epoch().count(), width,
                     grey ? "grey" : "colour");
}

Path RasterStore::fileFor(std::string_view key) const {
  return folder_ / fmt::format("{:016x}{}", fnv1a(key), kExtension);
}

std::optional<Pixels> RasterStore::load(std::string_view key) const {
  const Path path = fileFor(key);
  std::ifstream file(path, std::ios::binary);
  Header header{};
  if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
  // The length is compared first, so the string below is sized by the key asked for and not by
  // what the file claims.
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.keyLength != key.size())
    return std::nullopt;
  std::string stored(key.size(), '\0');
  if (!file.read(stored.data(), static_cast<std::streamsize>(stored.size())) || stored != key)
    return std::nullopt;
  // A width or height that no image has would make a vector of any size.
  constexpr std::uint32_t kLargest = 1 << 14;
  if (header.width == 0 || header.height == 0 || header.width > kLargest || header.height > kLargest)
    return std::nullopt;
  Pixels pixels{static_cast<int>(header.width), static_cast<int>(header.height), {}};
  pixels.data.resize(std::size_t{header.width} * header.height);
  const auto bytes = static_cast<std::streamsize>(pixels.data.size() * sizeof(Color));
  // The file must end right after the pixels: 64 by 32 needs 64 * 32 * 4 = 8192 bytes, and a file
  // that is shorter or longer counts as a miss.
  if (!file.read(reinterpret_cast<char*>(pixels.data.data()), bytes) || file.peek() != EOF)
    return std::nullopt;
  std::error_code error;
  // A failure here is ignored: the pixels are good, and the file only looks older to `trim`.
  fs::last_write_time(path, fs::file_time_type::clock::now(), error);
  return pixels;
}

void RasterStore::save(std::string_view key, const Pixels& pixels) const {
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = static_cast<std::uint32_t>(pixels.width);
  header.height = static_cast<std::uint32_t>(pixels.height);
  header.keyLength = static_cast<std::uint32_t>(key.size());
  std::string content(reinterpret_cast<const char*>(&header), sizeof header);
  content += key;
  content.append(reinterpret_cast<const char*>(pixels.data.data()), pixels.data.size() * sizeof(Color));
  std::error_code error;
  fs::create_directories(folder_, error);
  // Only a later run is slower without it.
  if (!writeFile(fileFor(key), content)) log::warn("cannot keep a raster in {}", folder_.string());
}

void RasterStore::trim(std::uintmax_t limit) const {
  struct Stored {
    Path path;
    fs::file_time_type used;
    std::uintmax_t bytes;
  };
  std::vector<Stored> files;
  std::uintmax_t total = 0;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder_, error)) {
    if (entry.path().extension() != kExtension) continue;
    Stored file{entry.path(), entry.last_write_time(error), entry.file_size(error)};
    if (error) continue;
    total += file.bytes;
    files.push_back(std::move(file));
  }
  std::ranges::sort(files, {}, &Stored::used);
  // With files of 40, 30 and 50 bytes, oldest first, and a limit of 90, the first goes, 80 remain
  // and the loop stops. A file that cannot be removed still counts, so the next oldest is tried.
  for (auto file = files.begin(); total > limit && file != files.end(); ++file) {
    if (fs::remove(file->path, error)) total -= file->bytes;
  }
}

}  // namespace dw
