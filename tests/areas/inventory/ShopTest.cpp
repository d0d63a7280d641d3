/*
 * Exercises the shop window and the purchase code beneath it on a clock that the tests move by
 * hand. Opening a page fills the session's shop cache, purchases mark its rows as sold, and
 * passing a restock hour lights the red dot until the page is visited. The gift pack test leaves
 * the window out and drives CommonShop from a bare node, holding back the answers to its order
 * queries.
 */
#include <gmock/gmock.h>

#include "areas/inventory/shop/CommonShop.h"
#include "areas/inventory/shop/ShopScene.h"
#include "core/Calendar.h"
#include "kit/dialogs/Dialog.h"
#include "platform/Ui.h"
#include "protocol/envelope.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/ShopCache.h"
#include "shell/routes/MainScreenRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

class ShopWindow : public testing::Test {
 protected:
  ShopScene& open(const std::string& page) {
    auto& shop = static_cast<ShopScene&>(*game.app().open(route::ShopWindow{page}));
    game.settle();
    return shop;
  }
  // Reads the session's cache without asking for anything, so null means that this page has not
  // been loaded. The pointer leads into the cache itself; tests copy a row when they need its
  // values after a purchase.
  const ShopData* page(Shop shop) {
    const auto& pages = game.session().shops._shopData;
    return pages.contains(shop) ? &pages.at(shop) : nullptr;
  }
  bool dotLit() { return game.has("Button_Shop/RedTips"); }
  /// To that hour of the server's next day, a minute before it and then past it.
  void untilNextDay(int hour) {
    const int64_t now = game.session().getCurrentServerTime();
    // At 10:00 with hour 12 this skips 24 - 10 + 12 hours less a minute, 25:59, and stops at 11:59
    // tomorrow. Hour 0 stops at 23:59 today.
    game.skip(static_cast<double>(serverMidnight(now) + kSecondsPerDay + hour * kSecondsPerHour - 60 - now));
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
};

TEST_F(ShopWindow, OpensOnThePageOfItsKind) {
  EXPECT_EQ(open("chongzhi").shown(), Shop::blackShop);
  EXPECT_FALSE(page(Shop::dailyShop)) << "only the mystery shop is asked for";
  game.tap("Button_Close");

  EXPECT_EQ(open("honor").shown(), Shop::ladderShop);
  EXPECT_FALSE(page(Shop::dailyShop));
  EXPECT_EQ(game.node("Image_choose").position(), game.node("Button_Honour").position());
  EXPECT_EQ(game.text("Text_Diamond"), "10000") << "honour points";

  game.tap("Button_Add");
  EXPECT_TRUE(game.sees(MY_STRING("gotoTiantiTips")));
}

TEST_F(ShopWindow, BuysARowOnceUntilTheCommonShopRestocksAndThenLightsTheDot) {
  open("putong");
  ASSERT_TRUE(page(Shop::dailyShop));
  EXPECT_FALSE(dotLit()) << "the visit is noted";
  const ShopItem row = page(Shop::dailyShop)->items.front();
  const int64_t gold = game.session().myCommon._coin;
  game.tap("Button_Buy");
  game.settle();
  // Gold may trickle in while the purchase settles, so up to 100 extra is allowed: from 5000 with
  // a cost of 300, anything up to 4800 passes.
  EXPECT_LE(game.session().myCommon._coin, gold - row.cost + 100) << "idle income aside";
  EXPECT_TRUE(page(Shop::dailyShop)->items.front().isOut);
  EXPECT_TRUE(game.sees("Sold out"));

  // Closes the reward layers one tap at a time. The bound of five keeps a layer that will not
  // close from hanging the test.
  for (int taps = 0; taps < 5 && game.has("Layout_Lottery"); ++taps) game.tap("Layout_Lottery");
  untilNextDay(12);
  game.wait(1);
  EXPECT_FALSE(dotLit());
  // Two minutes carry the clock from 11:59 over noon to 12:01, so the dot changes between the two
  // checks.
  game.skip(120);
  game.wait(.5);
  EXPECT_TRUE(dotLit()) << "the common shop has restocked";
  game.tap("Button_Common");
  game.settle();
  EXPECT_FALSE(dotLit());
  EXPECT_FALSE(page(Shop::dailyShop)->items.front().isOut);
}

TEST_F(ShopWindow, AGoldShortfallIsOfferedInDiamonds) {
  game.edit([](sandbox::Context& context) {
    context.user.set_coin(0);
    context.user.set_jewel(1000);
  });
  open("putong");
  const ShopItem row = page(Shop::dailyShop)->items.front();
  game.tap("Button_Buy");
  EXPECT_TRUE(game.sees(MY_STRING("lack", "Gold")));
  game.tap("Button_Confirm");
  game.settle();
  // Each started thousand of gold costs one diamond: a row at 2500 gives (2500 + 999) / 1000 = 3,
  // and one at exactly 1000 gives 1.
  EXPECT_EQ(game.session().myCommon._jewel, 1000 - (row.cost + 999) / 1000);
  EXPECT_TRUE(page(Shop::dailyShop)->items.front().isOut);
}

TEST_F(ShopWindow, AVisitBeforeARestockHourLightsTheDotAtTheNextOpening) {
  open("putong");
  game.tap("Button_Close");
  untilNextDay(0);
  // From 23:59 this goes to 11:59 the next day. The window is then opened on another page, because
  // opening the common one would put the dot out at once.
  game.skip(12 * kSecondsPerHour);
  open("chongzhi");
  EXPECT_TRUE(dotLit());
  game.tap("Button_Shop");
  game.settle();
  EXPECT_FALSE(dotLit());
  EXPECT_FALSE(game.node("Button_Shop").touchEnabled()) << "the page on show";
}

TEST_F(ShopWindow, APaidGiftPackIsAskedAboutUntilItComesAndFiveTimesAtMost) {
  std::vector<double> queries;
  size_t deliveredFrom = 99;  // the first query that the sandbox sees; those before find nothing
  // Returning nullopt lets a request through untouched; returning a response answers it in place
  // of the sandbox. Everything but a recharge query passes.
  game.network().intercept = [&](const HttpRequest& http) -> std::optional<HttpResponse> {
    pb::RequestCommand request;
    if (!request.ParseFromString(http.body) || !request.has_queryrechargecommand()) return std::nullopt;
    queries.push_back(game.clock().now());
    if (queries.size() >= deliveredFrom) return std::nullopt;
    // Only the query is cut out and the rest is still forwarded, so the client gets a genuine
    // answer that simply says nothing about its order.
    request.clear_queryrechargecommand();
    HttpRequest withheld = http;
    withheld.body = request.SerializeAsString();
    return game.network().forward(withheld);
  };
  CommonShop engine(game.app());
  Node& window = dialogLayer(game.app()).add<Node>();
  // The polling has no timer of its own here: it moves on only as this node is updated.
  window.setUpdate([&](float) { engine.updateRecharge(window); });
  const auto& packs = page(Shop::packageShop)->items;
  // A purchase value of -1 marks a pack without a limit; a limited one might refuse the second
  // purchase below.
  const auto unlimited = std::ranges::find(packs, -1, &ShopItem::purchase);  // bought twice here
  ASSERT_NE(unlimited, packs.end());
  const ShopItem pack = *unlimited;
  ASSERT_EQ(pack.currency, ItemId("1008"));
  const auto buy = [&] {
    engine.shopPurchase(Shop::packageShop, 0, pack, window, {});
    game.tap("PaySheet/Button_Pay");
  };

  const int64_t diamonds = game.session().myCommon._jewel;
  buy();
  game.wait(12);
  ASSERT_EQ(queries.size(), 5);
  // Five queries leave four gaps of about 2.05 seconds, some 8.2 in all, which fits in the 12
  // waited.
  for (size_t i = 1; i < queries.size(); ++i) EXPECT_NEAR(queries[i] - queries[i - 1], 2.05, .05);
  EXPECT_EQ(game.session().myCommon._jewel, diamonds);
  EXPECT_FALSE(game.has("LotteryHeroScene"));

  // The intercept compares the list's length with deliveredFrom. Without clearing, the five old
  // entries would let the very next query through; now the first is withheld and the second
  // delivered.
  queries.clear();
  deliveredFrom = 2;
  buy();
  game.wait(6);
  EXPECT_EQ(queries.size(), 2) << "the second answer brought both orders";
  EXPECT_GT(game.session().myCommon._jewel, diamonds);
  EXPECT_TRUE(game.has("LotteryHeroScene"));
}

}  // namespace
}  // namespace dw
