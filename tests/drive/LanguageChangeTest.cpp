#include <gtest/gtest.h>

#include <vector>

#include "core/Strings.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Script.h"

namespace dw {
namespace {

// A change of language rebuilds the open screens. What one of them had opened or scheduled elsewhere goes
// with it: a dialog that the player then taps, or a chest whose reward calls back into the page, would reach
// it.
TEST(LanguageChange, WhatAScreenOpenedGoesWithIt) {
  const struct {
    const char* name;
    std::vector<const char*> before;
    const char* gone;
    const char* rebuilt;
    /// In the new language, as the player goes on.
    std::vector<const char*> after;
  } cases[] = {
      {"the engine dialog, then Remove",
       {"tap NavigationBottumLayerS/Button_Team", "tap Image_Engine1", "tap Engine18003"},
       "Layout_ChooseEngine",
       "Image_Engine1",
       {"tap Image_Engine1", "tap Engine18003", "tap Button_Remove", "tap Layout_Engine/Button_Close"}},
      {"the engine dialog, then Close",
       {"tap NavigationBottumLayerS/Button_Team", "tap Image_Engine1"},
       "Layout_ChooseEngine",
       "Image_Engine1",
       {"tap Image_Engine1", "tap Layout_Engine/Button_Close"}},
      {"the storehouse's quantity box, then Yes",
       {"tap Button_StoreHouse", "tap TabLayer/Button_2", "tap Button_Detail", "tap Button_Sell"},
       "StoreQuantityDialog",
       "Button_Detail",
       {"tap Button_Detail", "tap Button_Sell", "tap StoreQuantityDialog/Button_Yes"}},
      {"a summon's chest",
       {"tap NavigationBottumLayerS/Button_Shop", "tap Layout_Stone/Button_Gacha_1"},
       "GachaMask",
       "Layout_Stone/Button_Gacha_1",
       {"wait 5", "tap Layout_Stone/Button_Gacha_1", "await Layout_Lottery 30"}},
  };
  for (const auto& [name, before, gone, rebuilt, after] : cases) {
    SCOPED_TRACE(name);
    Harness game({.player = Player::Veteran, .language = "en"});
    for (const char* line : before) playLine(game, line);
    ASSERT_TRUE(game.has(gone));
    playLine(game, "language ch");
    EXPECT_FALSE(game.has(gone));
    EXPECT_TRUE(game.has(rebuilt));
    for (const char* line : after) EXPECT_NO_THROW(playLine(game, line)) << line;
  }
}

TEST(LanguageChange, AScriptNamesALanguageThatThereIs) {
  Harness game({.player = Player::New});
  EXPECT_THROW(playLine(game, "language fr"), DriveError);
  EXPECT_NO_THROW(playLine(game, "language en"));
  EXPECT_EQ(stringStore().getLanguage(), "en");
}

}  // namespace
}  // namespace dw
