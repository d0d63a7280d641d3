/*
 * Opens the list filter twice, the second time starting from what the first reported. Options
 * decide which buttons are there, and a choice reaches the callback once, when the dialog closes,
 * whichever way that happens.
 */
#include "kit/dialogs/FilterDialog.h"

#include <gtest/gtest.h>

#include "tools/drive/Harness.h"

namespace dw {

TEST(FilterDialog, OffersWhatTheListAsksForAndReportsOnAnyClose) {
  Harness game({.player = Player::New});
  std::vector<ListFilter> reports;
  const auto open = [&](FilterOptions options) {
    btnSortCallback(game.app(), std::move(options),
                    [&](const ListFilter& chosen) { reports.push_back(chosen); });
    game.settle();
  };

  open({.secTypeName = "armorType", .hideTab = {SortKey::Star}, .startIndex = 10});
  EXPECT_FALSE(game.has("Button_Star"));
  game.tap("Button_Type19");
  game.tap("Button_Red");
  game.tap("Button_Zhanli");

  open({.current = reports.at(0),
        .secTypeName = "equipType",
        .hideTab = {SortKey::Rare, SortKey::Level, SortKey::Star, SortKey::Zhanli},
        .onlyOne = true});
  EXPECT_TRUE(game.has("Button_Red/Image_Tick"));
  EXPECT_FALSE(game.has("Layout_Sort"));
  EXPECT_FALSE(game.has("Button_Type1"));
  game.tap("Button_Type0");
  // A tap outside closes the dialog and still reports. The type is now 0, while Red and Zhanli
  // carry over from the first report, although this dialog has no sort buttons at all.
  game.tap(Vec2{5, 5});

  EXPECT_EQ(reports, (std::vector<ListFilter>{{RareFilter::Red, 19, SortKey::Zhanli},
                                              {RareFilter::Red, 0, SortKey::Zhanli}}));
}

}  // namespace dw
