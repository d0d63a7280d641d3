#pragma once

#include <cstdint>

namespace dw {

/// What the union creation screen offers: an emblem is background * 100 + symbol.
inline constexpr int kUnionBackgrounds = 24;
inline constexpr int kUnionSymbols = 17;

/// Whether a founder could have chosen that emblem on the creation screen.
constexpr bool isOfferedEmblem(int64_t icon) {
  const int64_t background = icon / 100;
  const int64_t symbol = icon % 100;
  return background >= 1 && background <= kUnionBackgrounds && symbol >= 1 && symbol <= kUnionSymbols;
}

}  // namespace dw
