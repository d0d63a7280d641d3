#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Node.h"

namespace dw {

/// What a union's emblem number, background * 100 + symbol, shows. Numbers that no picture has show as 1;
/// the number itself stays as the founder chose it.
struct UnionEmblemParts {
  int background = 1;
  int symbol = 1;
};

inline constexpr int kUnionBackgrounds = 24;
inline constexpr int kUnionSymbols = 17;

UnionEmblemParts unionEmblemParts(int64_t icon);
std::string unionBackgroundImage(int background);
std::string unionSymbolImage(int symbol);

/// A union's emblem, `size` square and anchored at its middle: background, symbol and the ring on top.
std::unique_ptr<Node> createUnionEmblem(int64_t icon, float size = 100);

}  // namespace dw
