/*
 * Checks how missing items are priced in diamonds, once for upgrades and once for purchases, which
 * use different rates. Upgrade costs are compared with what is owned, while a purchase is given
 * the missing amount directly.
 */
#include "properties/items/Prices.h"

#include <gtest/gtest.h>

#include "tests/support/ShippedData.h"

namespace dw {
namespace {

const ItemId kGold("1001");
const ItemId kHonor("1005");
const ItemId kSkillCore("24101");

TEST(Prices, AnUpgradeShortfallIsRoundedUpEntryByEntry) {
  struct Case {
    std::vector<ItemCount> costs;
    int64_t diamonds;
    bool possible;
  };
  const Case cases[] = {
      {{{kGold, 100}}, 0, true},
      {{{kGold, 101}}, 1, true},
      {{{kGold, 800}}, 7, true},
      {{{kGold, 250}, {kSkillCore, 102}, {kHonor, 3}}, 2 + 10, true},
      {{{ItemId("1009"), 101}}, 200, true},
      {{{kHonor, 101}, {ItemId("77"), 101}}, 0, false},
  };
  const OwnedCount hundredOfEach = [](const ItemId&) { return 100; };
  for (const Case& c : cases) {
    EXPECT_EQ(diamondShortfall(test::shippedData(), c.costs, hundredOfEach), c.diamonds);
    EXPECT_EQ(canMakeUp(test::shippedData(), c.costs, hundredOfEach), c.possible);
    EXPECT_EQ(canAfford(c.costs, hundredOfEach), c.possible && c.diamonds == 0);
  }
}

TEST(Prices, APurchaseShortfallHasRatesOfItsOwn) {
  const GameData& data = test::shippedData();
  EXPECT_EQ(purchaseShortfall(data, kGold, 1001), 2);
  EXPECT_EQ(purchaseShortfall(data, kHonor, 30), 3);
  EXPECT_EQ(purchaseShortfall(data, ItemId("28001"), 2), 10);
  // A negative amount means nothing is missing and costs 0, whereas an item without a rate gives
  // no price at all.
  EXPECT_EQ(purchaseShortfall(data, kSkillCore, -4), 0);
  EXPECT_EQ(purchaseShortfall(data, ItemId("1002"), 1), std::nullopt);
}

}  // namespace
}  // namespace dw
