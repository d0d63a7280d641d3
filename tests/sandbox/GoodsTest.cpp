/*
 * Checks how goods are paid for, granted and reported. Payments are posted straight to the
 * server's pay path under the client's session, and a paid order waits there until a recharge
 * query or a login delivers it. Other tests run the charging and granting functions inside edit on
 * the player's context, then read either the balances or the reply being built. Cool-downs, daily
 * limits and card days depend on the test clock, so the waits between steps are part of what is
 * checked.
 */
#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"
#include "protocol/ads.proto.h"
#include "protocol/recharge.proto.h"
#include "protocol/shops.proto.h"
#include "sandbox/Changes.h"
#include "sandbox/Gear.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class GoodsTest : public SandboxTest {
 protected:
  // Posts the form past the client, with the session read from client.head at each call, so a test
  // can change the session to have the payment refused. Success is judged by the code 0 in the
  // body.
  bool pay(const std::string& product) {
    const std::string form = "session=" + client.head.session() + "&productId=" + product;
    return server.handle({std::string(kPayPath), {}, form}).body.find("\"code\":0") != std::string::npos;
  }
  pb::ResponseCommand collect() {
    return client.send([](auto& request) { request.mutable_queryrechargecommand()->set_orderid("ok"); });
  }
  // The parameter names the product for an ad that gives one, as with ad_free_libao, and stays
  // empty for the others.
  pb::ResponseCommand watch(const std::string& ad, const std::string& param = "") {
    return client.send([&](auto& request) {
      request.mutable_adresultcommand()->set_id(ad);
      request.mutable_adresultcommand()->set_param(param);
    });
  }
};

// Each case starts with 100 gold and 20 diamonds, and lists the diamonds it should take, or none
// when it should be refused.
TEST_F(GoodsTest, AShortfallIsPaidInDiamondsAtTheRateOfItsKind) {
  struct Case {
    Shortfall shortfall;
    std::vector<ItemCount> costs;
    std::optional<int64_t> diamonds;
  };
  // Shortfalls round up. An upgrade costing 250 gold is 150 short and takes 2 diamonds at 100 gold
  // each, while a purchase costing 1101 is 1001 short and takes 2 at 1000 each. Three of 24101
  // take 15, and the 1 gold missing beside them takes 1 more, making 16; five would take 25, more
  // than the 20 owned. Two costs of 60 gold count as 120, so they cannot each pass alone against
  // 100.
  const Case cases[] = {
      {Shortfall::Refuse, {{kGold, 100}}, 0},
      {Shortfall::Refuse, {{kGold, 101}}, {}},
      {Shortfall::Upgrade, {{kGold, 250}}, 2},
      {Shortfall::Purchase, {{kGold, 1101}}, 2},
      {Shortfall::Upgrade, {{ItemId("24101"), 3}, {kGold, 101}}, 16},
      {Shortfall::Upgrade, {{ItemId("24101"), 5}}, {}},
      {Shortfall::Upgrade, {{kHeroExp, 1}}, {}},
      {Shortfall::Purchase, {{kDiamonds, 21}}, {}},
      {Shortfall::Refuse, {{kGold, 60}, {kGold, 60}}, {}},
      {Shortfall::Refuse, {{kGold, -1}}, {}},
  };
  start();
  for (const Case& one : cases) {
    SCOPED_TRACE(&one - cases);
    // Set again for each case, because an accepted one spends from both balances.
    own("1001", 100);
    own("1002", 20);
    const auto tryIt = [&] { edit([&](Context& context) { charge(context, one.costs, one.shortfall); }); };
    if (one.diamonds) {
      tryIt();
    } else {
      EXPECT_THROW(tryIt(), Refusal);
    }
    EXPECT_EQ(owns("1002"), 20 - one.diamonds.value_or(0));
    // Each accepted case costs at least 100 gold, so the gold is used up before diamonds fill the
    // gap. A refusal leaves both balances as they were.
    EXPECT_EQ(owns("1001"), one.diamonds ? 0 : 100);
  }
}

// An item that no rule can give logs an error.
TEST_F(GoodsTest, EverythingThatTheTablesPromiseCanBeGiven) {
  start();
  edit([&](Context& context) {
    // Gathered in a set, so an item named by several tables is added once.
    std::set<ItemId> items;
    for (const auto& event : data.QX_EVENT) {
      for (const auto& loot : event.lootlist) items.insert(loot.itemid);
    }
    for (const auto& package : data.QX_PACKAGE) {
      for (const auto& content : package.reward) items.insert(content.itemid);
    }
    for (const auto& pack : data.QX_LIBAO) items.insert(pack.itemid);
    for (const auto& recipe : data.QX_EQUIPCOMPOSE) items.insert(recipe.targetid);
    for (const auto& kind : data.QX_EQUIP) items.insert(kind.id);
    for (const auto& kind : data.QX_ARMOR) items.insert(kind.id);
    for (const ItemId& item : items) add(context, item, 1);
  });
}

TEST_F(GoodsTest, ARewardedEngineIsLeftForTheRevealToEnterInTheBook) {
  start();
  edit([](Context& context) {
    // Both calls give an engine, but only the added one may show up in the book of the reply.
    grant(context, ItemId("18021"), 1);
    add(context, ItemId("18022"), 1);
    reportChanges(context);
    const auto& book = context.reply.equippokedecommand().userequippokede();
    ASSERT_EQ(book.size(), 1);
    EXPECT_EQ(book[0].itemid(), "18022");
  });
}

TEST_F(GoodsTest, EachKindOfItemArrivesInItsOwnPartOfTheReply) {
  start();
  for (const char* item : {"51001", "10001", "18001", "31001", "24101", "62001", "2"})
    server.give("guest", ItemId(item), 2);
  // Three levels' worth of experience and 5 over, which is why the talent below stands at level 4
  // with 5.
  server.give("guest", kTalentExp, 600 + 1350 + 2250 + 5);
  const auto reply = client.refresh();
  EXPECT_EQ(reply.getuserherocommand().userhero_size(), 2);
  EXPECT_FALSE(reply.has_userpokedecommand()) << "or the reveal could not tell a new hero";
  EXPECT_EQ(reply.equipmentcommand().userequipment_size(), 2);
  EXPECT_EQ(reply.equippokedecommand().userequippokede_size(), 2);
  ASSERT_GE(reply.userpropcommand().userprop_size(), 1);
  EXPECT_EQ(reply.userpropcommand().userprop(0).propid(), "31001");
  ASSERT_GE(reply.userequipcommand().userequip_size(), 1);
  EXPECT_EQ(reply.userequipcommand().userequip(0).equipid(), "24101");
  EXPECT_EQ(reply.userheadcommand().userhead_size(), 1);
  ASSERT_EQ(reply.usertalentcommand().usertalent_size(), 2);
  EXPECT_EQ(reply.usertalentcommand().usertalent(0).level(), 4);
  EXPECT_EQ(reply.usertalentcommand().usertalent(0).exp(), 5);
}

TEST_F(GoodsTest, DropsAreWithinWhatTheClientsTablesCover) {
  start();
  // The two stages lie on either side of the power limit checked below: pieces stay at 100 or less
  // at stage 1 and exceed it at stage 80.
  for (const int stage : {1, 80}) {
    server.setProgress("guest", stage, 0);
    edit([&](Context& context) {
      // Drops vary, so 200 are drawn to exercise many types, rarities and affixes.
      grant(context, ItemId("33122"), 200);
      ASSERT_EQ(context.reply.rewardcommand().loot_size(), 200);
      for (const pb::RewardInfo& loot : context.reply.rewardcommand().loot()) {
        const pb::UserEquipment& piece = pieceOf(context, loot.infoid());
        // Holds in both directions: weapon types carry EQUIPMENT_ID, and other types must not.
        EXPECT_EQ(EQUIPMENT_ID == piece.equipid(), piece.type() <= kLastWeaponType);
        EXPECT_TRUE(data.QX_POSITION_COREAFFIX.contains(asKey(piece.type())));
        EXPECT_TRUE(data.QX_IPOWER_COREAFFIX.contains(asKey(piece.ipower())));
        EXPECT_EQ(piece.ipower() > 100, stage == 80);
        std::set<std::string> attributes;
        for (const pb::Affix& affix : piece.affixes()) {
          EXPECT_TRUE(data.MY_COMMON_STATE.contains(parseAttr(affix.stateid()).value()));
          EXPECT_GT(affix.statelevel(), 0);
          attributes.insert(affix.stateid());
        }
        // The set counts a repeated attribute once, so a piece with a duplicate would have to
        // carry more affixes than its rarity allows to reach this count.
        EXPECT_EQ(std::ssize(attributes), data.QX_RANDOM_EQUIP_AFFIX.at(asKey(piece.rare())).count);
      }
    });
  }
}

TEST_F(GoodsTest, OnlyAPaidOrderIsDeliveredAndOnlyOnce) {
  start();
  EXPECT_FALSE(collect().has_rewardcommand());
  EXPECT_FALSE(pay("7"));
  EXPECT_FALSE(pay("25")) << "that one is for a video";
  ASSERT_TRUE(pay("3"));
  const auto reply = collect();
  EXPECT_EQ(lootOf(reply.rewardcommand(), "1002"), 700);
  EXPECT_EQ(reply.userinfocommand().user().vip(), 2);
  EXPECT_EQ(reply.userinfocommand().user().shouchongiscomplete(), 1);
  EXPECT_FALSE(collect().has_rewardcommand());

  // The second payment is refused while the first is still undelivered, then accepted a day later,
  // so the limit goes by the day and not by delivery.
  ASSERT_TRUE(pay("9"));
  EXPECT_FALSE(pay("9"));
  EXPECT_TRUE(client.login().has_rewardcommand()) << "an order outlives the client";
  clock.advance(kSecondsPerDay);
  EXPECT_TRUE(pay("9"));
  // Product 3 was accepted earlier under the real session; here the session is what differs.
  client.head.set_session("forged");
  EXPECT_FALSE(pay("3"));
}

TEST_F(GoodsTest, TheFirstTopUpsGiftIsClaimedOnceAfterIt) {
  start();
  const auto claim = [&] {
    return client.send([](auto& request) { request.mutable_shouchongrewardcommand(); });
  };
  EXPECT_EQ(errorOf(claim()), kRefused) << "before a top-up";
  ASSERT_TRUE(pay("1"));
  collect();
  const auto reply = claim();
  ASSERT_EQ(errorOf(reply), 0);
  for (const ItemCount& gift : data.QX_TASKSHOUCHONG.at("201").reward)
    EXPECT_EQ(lootOf(reply.rewardcommand(), gift.itemid.str()), gift.count) << gift.itemid.str();
  EXPECT_EQ(reply.userinfocommand().user().shouchongisgetreward(), 1);
  EXPECT_EQ(errorOf(claim()), kRefused) << "twice";
}

TEST_F(GoodsTest, AMonthCardPaysOnEachDaySeenForThirtyDays) {
  start();
  pay("18");
  // Copied out of the temporary reply, which is gone by the next line; a reference would dangle.
  const auto shop = collect().libaoshopcommand();
  EXPECT_EQ(std::ranges::find(shop.items(), "18", &pb::Libao::rechargeid)->validtime(),
            "2027-02-03 00:00:00");
  // Read after the order is collected, so the purchase's own diamonds stay out of the difference.
  const int64_t diamonds = owns("1002");
  // Logins fall 1, 29 and 30 days after the purchase. They pay 225 twice between them, and the 27
  // days without a login are not made up for.
  for (const int days : {1, 28, 1}) {
    clock.advance(static_cast<double>(days * kSecondsPerDay));
    client.login();
  }
  EXPECT_EQ(owns("1002") - diamonds, 2 * 225);
}

TEST_F(GoodsTest, AVideoPaysWithinItsCoolDownAndDailyLimit) {
  start();
  const auto first = watch("ad_summon_hero").adconfigcommand();
  const auto entry = std::ranges::find(first.ad(), "ad_summon_hero", &pb::AdConfig::id);
  // After the first view the entry carries the current time and 2 views left, not the full
  // allowance.
  EXPECT_EQ(std::pair(entry->cd_sec(), entry->daily_limit()), std::pair(clock.seconds(), int64_t{2}));
  // The waits add up: 479 seconds is one too few, and 1 more completes the 480, so a refused try
  // does not restart the cool-down. After the third view of the day waiting 480 no longer helps,
  // but a full day does.
  for (const auto& [wait, error] : {std::pair<int, std::string>{479, "sandboxAdCoolingDown"},
                                    {1, ""},
                                    {480, ""},
                                    {480, "sandboxAdsSpent"},
                                    {86400, ""}}) {
    clock.advance(wait);
    EXPECT_EQ(refusalOf(watch("ad_summon_hero")), error) << wait;
  }
  // Four views were accepted, the first one and three in the loop, at 3 items each.
  EXPECT_EQ(owns("1009"), 4 * 3);
  // The free pack is limited to products meant for a video: 25, which pay refuses, is given here,
  // and 13 is not.
  EXPECT_EQ(refusalOf(watch("ad_free_libao", "13")), "sandboxNotForSale");
  EXPECT_GT(lootOf(watch("ad_free_libao", "25").rewardcommand(), "1002"), 0);
}

}  // namespace
}  // namespace dw::sandbox
