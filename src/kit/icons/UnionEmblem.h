#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "properties/world/UnionEmblems.h"

namespace dw {

/// What a union's emblem number, background * 100 + symbol, shows wherever a union is drawn. Those screens
/// take one background and one symbol fewer than creation offers: the last of each, like any number out of
/// range, shows as 1. The number itself stays as the founder chose it.
struct UnionEmblemParts {
  int background = 1;
  int symbol = 1;
};

/// What an emblem shows.
inline constexpr int kShownUnionBackgrounds = kUnionBackgrounds - 1;
inline constexpr int kShownUnionSymbols = kUnionSymbols - 1;

UnionEmblemParts unionEmblemParts(int64_t icon);
std::string unionBackgroundImage(int background);
std::string unionSymbolImage(int symbol);

/// A union's emblem, `size` square and anchored at its middle: background, symbol and the ring on top.
std::unique_ptr<Node> createUnionEmblem(int64_t icon, float size = 100);

}  // namespace dw
