/*
 * Drives the common, honour, PvP and mystery shops through a sandbox client and checks the replies
 * against the player's balances. A purchase names a row by both its index and its id, so each test
 * fetches a page first and buys from what it read there. Balances are set outright before a
 * purchase, and the clock is moved by hand because the end time of a page follows the server's
 * calendar.
 */
#include "core/Calendar.h"
#include "protocol/shops.proto.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class ShopsTest : public SandboxTest {
 protected:
  pb::ResponseDailyShopCommand commonShop() {
    return client.send([](auto& request) { request.mutable_dailyshopcommand(); }).dailyshopcommand();
  }
  pb::ResponseCommand buyCommon(int64_t index, const std::string& id) {
    return client.send([&](auto& request) {
      request.mutable_dailyshoppurchasecommand()->set_index(index);
      request.mutable_dailyshoppurchasecommand()->set_id(id);
    });
  }
  pb::ResponseCommand buyHonour(int64_t index, const std::string& id) {
    return client.send([&](auto& request) {
      request.mutable_laddershoppurchasecommand()->set_index(index);
      request.mutable_laddershoppurchasecommand()->set_id(id);
    });
  }
  /// Moves both clocks to that hour of the server's next day.
  void nextDayAt(int hour) {
    // The target is counted from the server's midnight, not from the present hour: at 15:00, hour
    // 12 advances 9 + 12 = 21 hours. Hour 0 still lies ahead of now, so the clock is not turned
    // back.
    const int64_t now = clock.seconds();
    clock.advance(static_cast<double>(serverMidnight(now) + kSecondsPerDay + hour * kSecondsPerHour - now));
  }
};

TEST_F(ShopsTest, TheCommonShopSellsEachRowOnceUntilItsNextRestockHour) {
  start();
  nextDayAt(12);
  const auto page = commonShop();
  ASSERT_GT(page.items_size(), 5);
  EXPECT_EQ(page.endtime(), serverMidnight(clock.seconds()) + 18 * kSecondsPerHour);
  const pb::Commodity& row = page.items(2);
  EXPECT_EQ(row.currency(), "1001");
  EXPECT_EQ(row.limit(), 0);
  EXPECT_EQ(row.maxlimit(), 1);

  // own() sets the balance rather than adding to it, so holding exactly the price must leave 0
  // after the purchase.
  own("1001", row.cost());
  const auto bought = buyCommon(2, row.id());
  ASSERT_EQ(errorOf(bought), 0);
  EXPECT_EQ(owns("1001"), 0);
  EXPECT_EQ(lootOf(bought.rewardcommand(), row.itemid()), row.count());
  ASSERT_GE(bought.dailyshopcommand().items_size(), 3) << "the reply brings the page again";
  EXPECT_TRUE(bought.dailyshopcommand().items(2).isout());
  EXPECT_EQ(bought.dailyshopcommand().items(2).limit(), 1);
  int64_t purchases = 0;
  edit([&](Context& context) { purchases = countIn(context.ledger.today(), target::kDailyPurchases); });
  EXPECT_EQ(purchases, 1) << "the daily task to buy in the common shop";

  // The gold is topped up again so that the refusals below cannot come from the price. The index
  // and the id must belong together: a real id sent with index 1 is refused like a row that is
  // sold out.
  own("1001", row.cost());
  EXPECT_EQ(refusalOf(buyCommon(2, row.id())), "sandboxNotForSale") << "its limit is reached";
  EXPECT_EQ(refusalOf(buyCommon(1, row.id())), "sandboxNotForSale") << "another row's place";
  EXPECT_EQ(refusalOf(buyCommon(99, row.id())), "sandboxNotForSale");

  // 12:00 plus 6 hours is exactly the end time of the first page, so the restock has to be in
  // force at that second and not one later.
  clock.advance(6 * kSecondsPerHour);
  const auto restocked = commonShop();
  ASSERT_GE(restocked.items_size(), 3);
  EXPECT_FALSE(restocked.items(2).isout());
  EXPECT_EQ(restocked.endtime(), serverMidnight(clock.seconds()) + 21 * kSecondsPerHour);
}

TEST_F(ShopsTest, AShortfallIsPaidInDiamondsExceptForPoints) {
  start();
  const auto page = commonShop();
  const pb::Commodity& row = page.items(0);
  ASSERT_EQ(row.cost() % 1000, 0);
  // The player is 1500 gold short. At 1000 gold to a diamond that is 1.5, charged as 2, which uses
  // up both diamonds.
  own("1001", row.cost() - 1500);
  own("1002", 2);
  ASSERT_EQ(errorOf(buyCommon(0, row.id())), 0);
  EXPECT_EQ(owns("1002"), 0) << "1500 gold is 1.5 diamonds, rounded up";
  EXPECT_EQ(owns("1001"), 0);

  // Copied, not bound to a reference, because the reply it is read from is a temporary that ends
  // with this statement.
  const pb::Commodity honour =
      client.send([](auto& request) { request.mutable_laddershopcommand(); }).laddershopcommand().items(5);
  EXPECT_EQ(honour.currency(), "1005");
  EXPECT_FALSE(honour.has_limit()) << "a row without a limit";
  // One point short with plenty of diamonds: the refusal and the untouched diamonds show that
  // points are not topped up.
  own("1005", honour.cost() - 1);
  own("1002", 10'000);
  EXPECT_EQ(refusalOf(buyHonour(5, honour.id())), "sandboxNotEnough");
  EXPECT_EQ(owns("1002"), 10'000);
  own("1005", honour.cost() * 2);
  EXPECT_EQ(errorOf(buyHonour(5, honour.id())), 0);
  EXPECT_EQ(errorOf(buyHonour(5, honour.id())), 0);
}

TEST_F(ShopsTest, HonourAndPvpShopsRestockOnMondayAndTheMysteryShopAtMidnight) {
  start();
  const int64_t now = clock.seconds();
  // With Monday as day 1 this is the coming Monday: a Wednesday (3) adds 5 days, and a Monday adds
  // 7, so the restock is not placed on the day itself.
  const int64_t monday = serverMidnight(now) + (8 - serverWeekday(now)) * kSecondsPerDay;
  const auto reply = client.send([](auto& request) {
    request.mutable_laddershopcommand();
    request.mutable_pvpshopcommand();
    request.mutable_blackshopcommand();
  });
  EXPECT_EQ(reply.laddershopcommand().endtime(), monday);
  EXPECT_EQ(reply.pvpshopcommand().endtime(), monday);
  ASSERT_GE(reply.pvpshopcommand().items_size(), 1);
  EXPECT_EQ(reply.pvpshopcommand().items(0).currency(), "1003");
  EXPECT_EQ(reply.blackshopcommand().endtime(), serverMidnight(now) + kSecondsPerDay);
  const pb::Commodity& mystery = reply.blackshopcommand().items(0);
  EXPECT_FALSE(mystery.name().empty()) << "it brings its own words";
  EXPECT_EQ(mystery.currency(), "1002");
}

TEST_F(ShopsTest, AHeroCardNeedsRoom) {
  start();
  // A limit equal to the present number of heroes leaves no free place.
  edit([](Context& context) { context.user.set_herolimit(context.player.heroes_size()); });
  own("1001", 1'000'000);
  // The stock differs from day to day, so the search goes on from midnight to midnight until a row
  // offers an item whose id starts with 51. The first one found decides the test; 40 pages without
  // one fail it.
  for (int attempt = 0; attempt < 40; ++attempt) {
    const auto page = commonShop();
    for (int i = 0; i < page.items_size(); ++i) {
      if (!page.items(i).itemid().starts_with("51")) continue;
      EXPECT_EQ(refusalOf(buyCommon(i, page.items(i).id())), "sandboxNoHeroRoom");
      return;
    }
    nextDayAt(0);
  }
  FAIL() << "no hero card came up";
}

}  // namespace
}  // namespace dw::sandbox
