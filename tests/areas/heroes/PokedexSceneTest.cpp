/*
 * Drives the book page of heroes, equipment and engines through the harness and checks two plain
 * functions that need no scene: the share text and the window of cells. The page builds cells just
 * around the scroll position, so the fixture works out how many rows fit and the tests compare the
 * Cell nodes that exist with that. Catalogue sizes are counted from the game data and not written
 * down, so new entries move the expectations with them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "areas/heroes/PokedexScene.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/Host.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

// The text is a cut and not a rounding: 43 of 50 is 86 percent, and 85.9 is what must be shown. An
// empty total gives 0.0 and no division by zero.
TEST(Pokedex, TheShareIsCutToOneDecimal) {
  const std::tuple<int, int, std::string> cases[] = {
      {43, 50, "85.9"}, {1, 3, "33.3"}, {50, 50, "100.0"}, {0, 22, "0.0"}, {0, 0, "0.0"}};
  for (const auto& [collected, total, text] : cases) EXPECT_EQ(completionText(collected, total), text);
}

// The pair is a first cell and an end that is not included, at most 25 apart and in steps of five.
// With 60 cells, 370 from the top lies in the fourth row, so the window is 15 to 40. With 27 cells
// the start is held at 27 - 25 = 2. At 104 the window has not moved yet; at 112 it has.
TEST(Pokedex, TwentyFiveCellsFollowTheTopRowInSight) {
  const std::tuple<size_t, float, BookWindow> cases[] = {
      {27, 0, {0, 25}},   {27, 104, {0, 25}},  {27, 112, {2, 27}},     {27, 500, {2, 27}}, {10, 300, {0, 10}},
      {60, 103, {0, 25}}, {60, 370, {15, 40}}, {60, 10'000, {35, 60}}, {60, -50, {0, 25}}};
  for (const auto& [count, fromTop, window] : cases) {
    EXPECT_EQ(bookWindow(count, fromTop), window) << count << " " << fromTop;
  }
}

class PokedexTest : public ::testing::Test {
 protected:
  // The first tab must have settled before its tab bar can be tapped.
  PokedexTest() {
    game.app().mainScene()->btnHeroMainCallback(1);
    game.settle();
    game.tap("TeamSceneS/Tab/TabLayer/Button_5");
  }
  // Looked up on each call, so a test still gets the right node after a tap has changed the page.
  ScrollView& scroll() { return dynamic_cast<ScrollView&>(game.node("PokedexLayerS/ScrollView")); }
  /// The rows that the window shows, whole or in part.
  size_t rowsInSight() { return static_cast<size_t>(std::ceil(scroll().height() / 104)); }
  /// The cells from `first` to `last` exist.
  void expectCells(size_t first, size_t last) {
    // Cell names count from 1, and both ends are included.
    for (size_t index = first; index <= last; ++index)
      EXPECT_TRUE(game.has(fmt::format("Cell{}", index))) << index;
  }
  // Built before the constructor's body, which already taps through it.
  Harness game{{.player = Player::Veteran, .language = "en"}};
};

TEST_F(PokedexTest, TheWindowFillsThePageBelowTheFilter) {
  const Rect window = scroll().worldBox();
  // A box's y is its lower edge, so this is the gap under the window; the next line measures the
  // gap between the filter button and the window's top.
  EXPECT_LT(window.y - game.node("PokedexLayerS").worldBox().y, 60);
  EXPECT_LT(game.node("PokedexLayerS/Button_Sort").worldBox().y - window.top(), 40);
}

TEST_F(PokedexTest, AJumpToEitherEndIsFilledInTheSameFrame) {
  const auto heroes = std::ranges::count(game.data().QX_M_HERO, 1, &HeroBase::handbook);
  // The list has to be longer than the cells built at once, or Cell1 would still exist at the
  // bottom.
  ASSERT_GT(static_cast<size_t>(heroes), (rowsInSight() + 1) * 5);
  scroll().jumpToBottom();
  // One step and no settle: a cell that came a frame later would fail the test.
  game.step();
  EXPECT_TRUE(game.has(fmt::format("Cell{}", heroes)));
  EXPECT_FALSE(game.has("Cell1"));
  // Rounds up to whole rows: 43 heroes would make (43 + 4) / 5 = 9.
  const size_t rows = (heroes + 4) / 5;
  expectCells((rows - rowsInSight()) * 5 + 1, heroes);
  scroll().jumpToTop();
  game.step();
  expectCells(1, rowsInSight() * 5);
  EXPECT_FALSE(game.has(fmt::format("Cell{}", heroes)));
  // One row more than is in sight is kept, which covers a row cut at both edges.
  EXPECT_EQ(scroll().content().childCount(), (rowsInSight() + 1) * 5);
}

TEST_F(PokedexTest, AFilteredPageShowsTheShareOfTheWholePage) {
  game.tap("Button_Equip");
  // Read before the filter is set, since the share must not follow the filter.
  const std::string whole = game.text("Text_Complete");
  game.tap("Button_Sort");
  game.tap("Button_Red");
  game.tap("Layout_Pokedexfilter/Button_Close");
  EXPECT_EQ(game.text("Text_Complete"), whole);
  // A kind counts with the rarity of the variant that the player's order selects, or of the first
  // in its list when there is none.
  const auto red = std::ranges::count_if(game.data().QX_M_EQUIP, [&](const EquipBase& kind) {
    const EquipVariant* shown = kind.variant(game.session().myData.getEquipOrder(kind.id));
    return (shown ? shown->rare : kind.list.front().rare) >= 6;
  });
  // Fewer matches than the window holds give just as many cells.
  EXPECT_EQ(scroll().content().childCount(), std::min<size_t>(red, (rowsInSight() + 1) * 5));
}

TEST_F(PokedexTest, AnUncollectedEngineIsGreyAndFaint) {
  game.tap("Button_Engine");
  const EngineCatalogue engines = game.session().myData.getEngine();
  size_t faint = 0;
  for (const Node* cell : scroll().content().children()) {
    if (cell->opacity() != 128) continue;
    ++faint;
    EXPECT_EQ(cell->color(), (Color{98, 98, 98}));
  }
  // Holds as long as all the engines not owned are among the cells built at the top of the page.
  EXPECT_EQ(faint, engines.notown.size());
  EXPECT_EQ(game.text("Text_Complete"),
            MY_STRING("pokedexComplete", completionText(static_cast<int>(engines.own.size()),
                                                        static_cast<int>(engines.all.size())) +
                                             "%"));
}

}  // namespace
}  // namespace dw
