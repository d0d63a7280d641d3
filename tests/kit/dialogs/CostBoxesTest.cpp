/*
 * Drives the boxes that ask for a payment: a single shortfall priced in diamonds, a list of costs,
 * and the purchase of bag room. The tests count callbacks or compare the stock before and after,
 * so a button that runs the wrong callback, or runs it twice, shows up as a wrong number. The
 * boxes share the name Layout_Pay, so a test tells one from the next by its texts and by whether
 * it has a Button_Cancel.
 */
#include "kit/dialogs/CostBoxes.h"

#include <gmock/gmock.h>

#include "session/Session.h"
#include "session/net/Requests.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

const ItemId kGold("1001");
const ItemId kDiamonds("1002");

class CostBoxes : public testing::Test {
 protected:
  int64_t owned(const ItemId& item) { return game.session().getCount(item); }

  Harness game{{.player = Player::Veteran}};
  AppBase& app = game.app();
  PlayerProfile& profile = game.session().myCommon;
};

TEST_F(CostBoxes, AShortfallIsOfferedInDiamondsRoundedUp) {
  int bought = 0;
  // With nothing missing the callback runs at once and no box opens. One diamond short does the
  // same in the next call, as diamonds have no price in diamonds.
  showLack(app, owned(kGold), kGold, [&] { ++bought; });
  showLack(app, owned(kDiamonds) + 1, kDiamonds, [&] { ++bought; });
  EXPECT_EQ(bought, 2) << "nothing missing, and no rate";
  EXPECT_FALSE(game.has("Layout_Pay"));

  // 1500 gold short is offered for 2 diamonds. Here the callback waits for Confirm, so the count
  // stays at 2 until the tap.
  showLack(app, owned(kGold) + 1500, kGold, [&] { ++bought; });
  game.settle();
  EXPECT_EQ(game.text("Layout_Pay/Text_Label"), "x2");
  EXPECT_FALSE(game.has("Layout_Pay/Button_Cancel"));
  EXPECT_EQ(bought, 2);
  game.tap("Layout_Pay/Button_Confirm");
  EXPECT_EQ(bought, 3);
}

TEST_F(CostBoxes, EachButtonOfACostListRunsItsOwnCallback) {
  std::string pressed;
  for (const char* button : {"Button_Cancel", "Button_Close", "Button_Confirm"}) {
    // Cancel runs supplement, Confirm runs yescallback and Close runs neither, which is why three
    // taps leave only two words.
    CommonMulPayPopup(app, {.costs = {{.itemid = ItemId("29102"), .count = 7}},
                            .yescallback = [&] { pressed += "yes"; },
                            .supplement = [&] { pressed += "diamonds "; }});
    game.settle();
    EXPECT_THAT(game.text("Layout_Pay/Text_Count"), testing::EndsWith("/7)"));
    game.tap(std::string("Layout_Pay/") + button);
  }
  EXPECT_EQ(pressed, "diamonds yes");
}

TEST_F(CostBoxes, ADoubleTapBuysBagRoomOnce) {
  const int64_t diamonds = owned(kDiamonds);
  const int limit = profile._heroLimit;
  ShowHeroLimit(app, Capacity::Heroes);
  game.tap("Button_Yes");
  game.doubleTap("Layout_Pay/Button_Confirm");
  // Room costs 100 diamonds; a second purchase would show as 200 gone.
  EXPECT_EQ(owned(kDiamonds), diamonds - 100);
  EXPECT_GT(profile._heroLimit, limit);
  EXPECT_TRUE(game.sees(MY_STRING("buyHeroLimitSuccess")));
}

TEST_F(CostBoxes, RefusedBagRoomIsNoSuccess) {
  // give() adds a difference, which is negative here if more than 99 are owned. 99 is one short of
  // the price.
  game.give(kDiamonds, 99 - owned(kDiamonds));
  const int limit = profile._equipLimit;
  ShowHeroLimit(app, Capacity::Equipment);
  game.tap("Button_Yes");
  game.tap("Layout_Pay/Button_Confirm");
  EXPECT_EQ(owned(kDiamonds), 99);
  EXPECT_EQ(profile._equipLimit, limit);
  EXPECT_FALSE(game.sees(MY_STRING("buyEquipLimitSuccess")));
}

TEST_F(CostBoxes, TheLargestBagIsOfferedNoRoom) {
  profile._heroLimit = HERO_MAX;
  ShowHeroLimit(app, Capacity::Heroes);
  EXPECT_TRUE(game.sees(MY_STRING("hero_count_limit_max")));
  game.tap("Button_Yes");
  // Yes can still be tapped at the limit, but must not lead on to a payment.
  EXPECT_FALSE(game.has("Layout_Pay"));
}

// Two boxes follow each other. In the first, Confirm only reports the missing material, and Cancel
// leads to the second, which asks for the diamonds. Only the Confirm of the second sends, and a
// double tap on it sends once.
TEST_F(CostBoxes, AShortfallListOnlySaysSoUntilItsDiamondsArePaid) {
  int sent = 0;
  const auto offer = [&] {
    offerShortfall(app, {.costs = {{.itemid = ItemId("29102"), .count = 7}},
                         .diamonds = 35,
                         .text = "list",
                         .payTitle = "pay",
                         .payText = "35 diamonds?",
                         .send = [&] { ++sent; }});
    game.settle();
  };
  offer();
  game.tap("Layout_Pay/Button_Confirm");
  EXPECT_TRUE(game.sees(MY_STRING("notEnoughMaterial")));

  offer();
  game.tap("Layout_Pay/Button_Cancel");
  game.settle();
  EXPECT_EQ(game.text("Layout_Pay/Text_Title"), "pay");
  EXPECT_EQ(game.text("Layout_Pay/Text_Main"), "35 diamonds?");
  EXPECT_EQ(game.text("Layout_Pay/Text_Label"), "x35");
  EXPECT_FALSE(game.has("Layout_Pay/Button_Cancel"));
  EXPECT_EQ(sent, 0);
  game.doubleTap("Layout_Pay/Button_Confirm");
  EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace dw
