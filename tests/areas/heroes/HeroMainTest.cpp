/*
 * Checks how the hero hub moves between its tabs, and what survives closing it, a locked tab or a
 * change of language. The tests open the hub through the main scene with a tab number, tap the
 * tabs, and ask the scene manager which pages are showing. They also compare the marker's position
 * with that of the tapped button, since marker and open page can differ.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "areas/heroes/HeroMainScene.h"
#include "core/Strings.h"
#include "properties/units/Growth.h"
#include "properties/world/CampaignTables.h"
#include "session/Session.h"
#include "shell/SceneManager.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

constexpr const char* kHeroesTab = "NavigationBottumLayerS/Button_Team";

TEST(HeroMain, IsMadeOnceThenOnlyShownAndHidden) {
  Harness game({.player = Player::Veteran, .language = "en"});
  game.app().mainScene()->btnHeroMainCallback(3);
  game.settle();
  SceneManager& screens = game.app().sceneManager();
  Node* hub = screens.get(hub::kHub);
  ASSERT_TRUE(hub);
  Node* page = screens.get(hub::kHero);
  ASSERT_TRUE(page);
  EXPECT_TRUE(game.has("HeroListLayer"));

  // The hero button closes the page, then the hub, which stays on the main screen.
  game.tap(kHeroesTab);
  EXPECT_FALSE(screens.get(hub::kHub));
  EXPECT_FALSE(game.has("TeamSceneS"));
  game.app().mainScene()->btnHeroMainCallback(3);
  game.settle();
  // Comparing the pointers shows that the same nodes came back. In between, the manager gave null
  // for the hub, so hidden screens are not reported.
  EXPECT_EQ(screens.get(hub::kHub), hub);
  EXPECT_EQ(screens.get(hub::kHero), page);
}

// Tapping the tab that is already open must not close its page, and the marker must end up on that
// button.
TEST(HeroMain, TheOpenTabOnlyMovesTheMarker) {
  Harness game({.player = Player::Veteran, .language = "en"});
  game.app().mainScene()->btnHeroMainCallback(3);
  game.settle();
  game.tap("TeamSceneS/Tab/TabLayer/Button_3");
  game.settle();
  EXPECT_TRUE(game.app().sceneManager().get(hub::kHero));
  EXPECT_EQ(game.node("image_sel").position(), game.node("TeamSceneS/Tab/TabLayer/Button_3").position());
}

TEST(HeroMain, TheLockedEquipTabLeavesTheOpenPage) {
  Harness game({.player = Player::New, .language = "en"});
  game.app().mainScene()->btnHeroMainCallback(3);
  game.settle();
  game.tap("TeamSceneS/Tab/TabLayer/Button_4");
  EXPECT_TRUE(game.sees("Clear 1-2 to unlock"));
  EXPECT_TRUE(game.app().sceneManager().get(hub::kHero));
  EXPECT_FALSE(game.app().sceneManager().get(hub::kEquip));
  // The page is checked again after settling, so that a switch that comes only after a delay would
  // be noticed too.
  game.settle();
  EXPECT_TRUE(game.app().sceneManager().get(hub::kHero)) << "the box changed nothing";
  EXPECT_EQ(game.node("image_sel").position(), game.node("TeamSceneS/Tab/TabLayer/Button_4").position())
      << "the marker stays where the tap put it";
}

TEST(HeroMain, ANewLanguageKeepsThePageAndItsMarker) {
  // The hub is opened on tab 1, so either tab is a real change of page, and falling back to the
  // first page after the language change would show.
  for (const int tab : {2, 5}) {
    Harness game({.player = Player::Veteran, .language = "en"});
    game.app().mainScene()->btnHeroMainCallback(1);
    const std::string button = fmt::format("TeamSceneS/Tab/TabLayer/Button_{}", tab);
    game.tap(button);
    game.settle();
    stringStore().setLanguage("ch");
    game.settle();
    // The expected text is looked up after the change, so it is the new language's wording that
    // the button must carry.
    EXPECT_EQ(game.text("TeamSceneS/Tab/TabLayer/Button_1"), MY_STRING("biandui"));
    EXPECT_TRUE(game.app().sceneManager().get(tab == 2 ? hub::kLead : hub::kPokedex)) << tab;
    EXPECT_EQ(game.node("image_sel").position(), game.node(button).position()) << tab;
    // The string store is reached outside the harness, so the language is put back for whatever
    // runs next.
    stringStore().setLanguage("en");
  }
}

}  // namespace
}  // namespace dw

namespace dw {
namespace {

// The new player has no spare hero at first, so the dot must be absent before the gift; that way
// its later presence can be put down to the new hero.
TEST(HeroMain, TheSquadTabIsMarkedWhileASlotIsFreeAndAHeroSpare) {
  Harness game({.player = Player::New, .language = "en"});
  game.app().mainScene()->btnHeroMainCallback(3);
  game.settle();
  const char* dot = "TeamSceneS/Tab/TabLayer/Button_1/redpoint";
  EXPECT_FALSE(game.has(dot)) << "nobody to put in";
  game.give(heroCardId(HeroId("1"), 1), 1);
  // Closes the page and the hub, so the dot is looked for when they are next shown.
  game.tap(kHeroesTab);
  game.app().mainScene()->btnHeroMainCallback(3);
  game.settle();
  EXPECT_TRUE(game.has(dot));
}

}  // namespace
}  // namespace dw
