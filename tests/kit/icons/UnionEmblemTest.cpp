/*
 * Checks how a union's icon number is split into a background and a symbol, and how the emblem is
 * assembled from the two pictures and a ring.
 */
#include "kit/icons/UnionEmblem.h"

#include <gmock/gmock.h>

#include "platform/Ui.h"

namespace dw {
namespace {

// The number is the background times 100 plus the symbol, so 1203 means background 12 and symbol
// 3.
struct EmblemCase {
  int64_t icon;
  int background;
  int symbol;
};

// Creation offers backgrounds 1 to 24 and symbols 1 to 17; an emblem shows 1 to 23 and 1 to 16.
TEST(UnionEmblem, ShowsTheBackgroundsAndSymbolsThatItTakesAndAnythingElseAsOne) {
  // Each half is checked by itself, and one out of range becomes 1 without touching the other:
  // 2317 keeps background 23, and 2416 keeps symbol 16. A zero half counts as out of range too, so
  // 5 gives 1 and 5, and 1700 gives 17 and 1. A negative number gives 1 for both.
  for (const auto& [icon, background, symbol] : std::initializer_list<EmblemCase>{{101, 1, 1},
                                                                                  {305, 3, 5},
                                                                                  {1203, 12, 3},
                                                                                  {2417, 1, 1},
                                                                                  {2317, 23, 1},
                                                                                  {2416, 1, 16},
                                                                                  {2316, 23, 16},
                                                                                  {2305, 23, 5},
                                                                                  {0, 1, 1},
                                                                                  {5, 1, 5},
                                                                                  {2518, 1, 1},
                                                                                  {-101, 1, 1},
                                                                                  {1700, 17, 1}}) {
    const UnionEmblemParts parts = unionEmblemParts(icon);
    EXPECT_EQ(parts.background, background) << icon;
    EXPECT_EQ(parts.symbol, symbol) << icon;
  }
}

TEST(UnionEmblem, StacksTheRingOverBackgroundAndSymbol) {
  const auto emblem = createUnionEmblem(2316, 80);
  EXPECT_EQ(emblem->child<Image>("Image_Background").image(), "unioniconbg/23.png");
  EXPECT_EQ(emblem->child<Image>("Image_Symbol").image(), "unionicon/16.png");
  // Later children are drawn over earlier ones, so the ring must be the last child to frame the
  // pictures.
  EXPECT_EQ(emblem->children().back()->name(), "Image_Ring");
}

}  // namespace
}  // namespace dw
