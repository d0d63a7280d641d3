#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Files.h"

namespace dw {

/// The pixels of an image, row after row from the top, with nothing between rows.
struct Pixels {
  int width = 0, height = 0;
  std::vector<Color> data;
};

/// Rasterised images kept between runs, so that a vector image is drawn at a size once and read back in a few
/// milliseconds after. A file that is short, foreign or made for another key is ignored, and the next save
/// replaces it. Reading a file marks it as used, so that `trim` keeps what recent runs drew.
class RasterStore {
 public:
  static constexpr std::uintmax_t kLimit = 256u << 20;

  explicit RasterStore(Path folder) : folder_(std::move(folder)) {}

  /// What names one raster: the source by path, length and time of change, the width drawn and the grey flag.
  /// None for a source that cannot be read.
  static std::optional<std::string> key(const Path& source, int width, bool grey);

  const Path& folder() const { return folder_; }
  std::optional<Pixels> load(std::string_view key) const;
  void save(std::string_view key, const Pixels& pixels) const;
  /// Removes the rasters used longest ago until the rest take at most `limit` bytes.
  void trim(std::uintmax_t limit = kLimit) const;

 private:
  Path fileFor(std::string_view key) const;

  Path folder_;
};

}  // namespace dw
