/*
 * Splits a union's emblem number into background and symbol and stacks their images under a ring.
 */
#include "kit/icons/UnionEmblem.h"

#include <fmt/format.h>

#include "platform/Ui.h"

namespace dw {

// 305 splits into background 3 and symbol 5, while 300 leaves symbol 0, which shows as 1. Ranges
// are tested on the 64-bit values, before the casts, so a huge number cannot wrap into a valid
// one.
UnionEmblemParts unionEmblemParts(int64_t icon) {
  const int64_t symbol = icon % 100;
  const int64_t background = (icon - symbol) / 100;
  return {.background =
              background >= 1 && background <= kShownUnionBackgrounds ? static_cast<int>(background) : 1,
          .symbol = symbol >= 1 && symbol <= kShownUnionSymbols ? static_cast<int>(symbol) : 1};
}

std::string unionBackgroundImage(int background) {
  return fmt::format("unioniconbg/{}.png", background);
}

std::string unionSymbolImage(int symbol) {
  return fmt::format("unionicon/{}.png", symbol);
}

std::unique_ptr<Node> createUnionEmblem(int64_t icon, float size) {
  const UnionEmblemParts parts = unionEmblemParts(icon);
  auto emblem = std::make_unique<Node>();
  emblem->setName("UnionEmblem").setSize(size, size).setAnchor({.5f, .5f});
  const auto layer = [&](const char* name, const std::string& image) {
    emblem->add<Image>(image).setName(name).setSize(size, size).setPosition(size / 2, size / 2);
  };
  // Later layers are drawn over earlier ones, so the background goes first and the ring last.
  layer("Image_Background", unionBackgroundImage(parts.background));
  layer("Image_Symbol", unionSymbolImage(parts.symbol));
  layer("Image_Ring", "unionicon_bg.png");
  return emblem;
}

}  // namespace dw
