/*
 * Checks the hero list's filter and order on made-up entries, then the hero picker and the hero
 * page in a running game. The first test needs no harness, since filterAndSort takes plain entries
 * and gives back the ones to show. The others tap through the dialogs and count or measure the
 * cells on screen, which covers filters, card layout, buying room and a level that arrives late.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>

#include "areas/heroes/HeroListScene.h"
#include "common/Settings.h"
#include "platform/text/Text.h"
#include "session/Session.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

TEST(HeroList, FiltersAndOrders) {
  // The index doubles as the entry's name in the expected strings, so it has to stay a single
  // digit and differ between entries.
  const auto entry = [](const char* id, int index, int quality, int position, int level) {
    return HeroListEntry{
        .heroId = HeroId(id), .heroIndex = index, .heroLv = level, .quality = quality, .position = position};
  };
  const std::vector entries = {entry("9", 1, 3, 0, 5), entry("10", 2, 3, 1, 5), entry("9", 3, 3, 0, 1),
                               entry("4", 4, 5, 1, 5), entry("2", 5, 2, 0, 9)};
  // With no filter, quality 5 leads and quality 2 comes last; by level, entry 5 leads with level 9
  // and entry 3 trails with level 1. Blue keeps qualities 3 and 2 here, and secType 1 then drops
  // entry 2, whose position is 1, while those at position 0 remain.
  const std::pair<ListFilter, std::string> cases[] = {
      {{}, "42315"},
      {{.sortType = SortKey::Level}, "54213"},
      {{.rareType = RareFilter::Blue}, "2315"},
      {{.rareType = RareFilter::Blue, .secType = 1}, "315"},
      {{.rareType = RareFilter::Purp}, ""},
  };
  for (const auto& [filter, expected] : cases) {
    std::string order;
    for (const HeroListEntry& shown : filterAndSort(entries, filter))
      order += std::to_string(shown.heroIndex);
    EXPECT_EQ(order, expected);
  }
}

TEST(HeroPicker, FollowsTheFilterDialogHoweverThatCloses) {
  Harness game({.player = Player::Veteran, .language = "en"});
  game.app().open(route::HeroPicker{});
  game.wait(1.5);
  const auto cells = [] { return screen::findAll("Layout_HeroList/ButtonHero").size(); };
  const size_t all = cells();

  game.tap("Button_Sort");
  game.tap("Button_Purple");
  game.tap("Layout_Pokedexfilter/Button_Close");
  game.wait(1);
  // Purple must hide some heroes but not all, or the comparison with the full count below would
  // prove little.
  EXPECT_GT(cells(), 0u);
  EXPECT_LT(cells(), all);

  game.tap("Button_Sort");
  game.tap("Button_All");
  // Choosing a sort key closes the dialog by itself, and the chosen key is written to the settings
  // as well.
  game.tap("Button_Star");
  game.wait(1.5);
  EXPECT_FALSE(game.has("Layout_Pokedexfilter"));
  EXPECT_EQ(cells(), all);
  EXPECT_EQ(game.app().settings().loadSetting(setting::SORT_TAG), "star");
}

TEST(HeroPicker, EachNameStandsClearBelowItsCard) {
  Harness game({.player = Player::Veteran, .language = "en"});
  game.app().open(route::HeroPicker{});
  game.wait(1.5);
  const std::vector<Node*> cards = screen::findAll("Layout_HeroList/ButtonHero");
  ASSERT_FALSE(cards.empty());
  for (const Node* card : cards) {
    // The name is not a child of the card but a sibling: the first Text among the children of
    // their shared parent.
    const std::vector<Node*> cell = card->parent()->children();
    const auto name =
        std::ranges::find_if(cell, [](const Node* child) { return dynamic_cast<const Text*>(child); });
    ASSERT_NE(name, cell.end());
    // Heights grow upwards, so the name's top edge must lie at least 8 below the card's bottom
    // edge: a card at 100 allows a name up to 92.
    EXPECT_GE(card->worldBox().y - (*name)->worldBox().top(), 8) << screen::textOf(**name);
  }
}

TEST(HeroPicker, SellsRoomUpToTheMaximum) {
  Harness game({.player = Player::Veteran, .language = "en"});
  game.app().open(route::HeroPicker{});
  game.settle();
  // Each purchase is taken to add 100 places, so a limit of 800 would need two rounds. The loop
  // counts on its own and does not read the limit again.
  for (int limit = game.session().myCommon._heroLimit; limit < 1000; limit += 100) {
    game.tap("Layout_HeroList/Button_Add");
    game.tap("Button_Confirm");
  }
  EXPECT_TRUE(game.text("Layout_HeroList/Text_Num").ends_with("/1000"));
  EXPECT_FALSE(game.has("Layout_HeroList/Button_Add"));
}

TEST(HeroPage, ShowsALevelThatLandsAfterTheHeroClosed) {
  Harness game({.player = Player::Veteran, .language = "en"});
  game.tap("NavigationBottumLayerS/Button_Team");
  game.tap("TeamSceneS/Tab/TabLayer/Button_3");
  game.waitFor("HeroListLayer/ScrollView/ButtonHero");
  game.tap("HeroListLayer/ScrollView/ButtonHero[3]");
  // The conversion stops at the first character that is no digit, so a text such as "14/60" gives
  // 14 and "Lv.15" is looked for.
  const std::string next = fmt::format("Lv.{}", std::stoi(game.text("HeroDetailLayerS/Text_Lv")) + 1);
  const auto listed = [&] {
    return std::ranges::count_if(
        screen::findAll("HeroListLayer/ScrollView/ButtonHero"),
        [&](const Node* cell) { return screen::textOf(*cell).find(next) != std::string::npos; });
  };
  // The search matches part of a cell's text, so it has to find nothing beforehand for the single
  // match at the end to mean the raised hero.
  ASSERT_EQ(listed(), 0);

  game.tapBeforeReplies({"HeroDetailLayerS/Button_Levelup", "HeroDetailLayerS/Button_Return"});
  EXPECT_EQ(listed(), 1);
}

}  // namespace
}  // namespace dw
