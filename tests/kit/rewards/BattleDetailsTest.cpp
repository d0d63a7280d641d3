/*
 * Opens the battle details popup through the harness and works it by button name. Begin and give
 * up each run their handler and leave the popup standing, and with no onGiveUp given there is no
 * give-up button.
 */
#include "kit/rewards/BattleDetails.h"

#include <gtest/gtest.h>

#include "tools/drive/Harness.h"

namespace dw {
namespace {

TEST(BattleDetails, ItsButtonsLeaveItOpenAndGivingUpIsOptional) {
  Harness game({.player = Player::New});
  std::string pressed;
  Dialog& box = showBattleDetailsScene(
      game.app(), {.onBegin = [&] { pressed += "begin "; }, .onGiveUp = [&] { pressed += "give up"; }});
  game.settle();
  game.tap("Button_Begin");
  game.tap("Button_Giveup");
  EXPECT_EQ(pressed, "begin give up");
  box.remove();

  showBattleDetailsScene(game.app(), {.rewards = {{ItemId("1001"), 5}}});
  game.settle();
  EXPECT_FALSE(game.has("Button_Giveup"));
  game.tap("Button_Begin");
  game.tap("ListView_Item/item");
  // Two children are the popup, still open after Begin, and what the tap on the item opened.
  EXPECT_EQ(dialogLayer(game.app()).childCount(), 2u);
}

}  // namespace
}  // namespace dw
