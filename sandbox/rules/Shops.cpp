/*
 * Runs four shops through one path, with a ShopKind telling how each restocks, what it lays out
 * and how a stored key becomes an Offer. Viewing and buying both begin at stockOf, which restocks
 * on the first request at or after the end time, so no timer is needed. The kept state holds keys
 * and purchase counts alone; goods, prices and limits are read from the game tables at each
 * request. A purchase names its offer by index and id, is charged, granted and counted, and is
 * answered with the whole page again.
 */
#include <algorithm>

#include "core/Calendar.h"
#include "properties/items/ItemInfo.h"
#include "protocol/shops.proto.h"
#include "sandbox/Draw.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/shops.pb.h"

namespace dw::sandbox {
namespace {

/// The hours of the server's day at which the common shop restocks.
constexpr int kCommonRestocks[] = {0, 12, 18, 21};
/// Points of the honour and PvP shops are won, never bought.
const ItemId kPvpPoints{"1003"};
const ItemId kHonour{"1005"};

// The comparison is strict, so at exactly 12:00 the answer is 18:00 and the stock laid out at noon
// does not expire at once. At 13:00 it is 18:00 too; from 21:00 on no hour of today is left, and
// the end of the day stands for tomorrow's restock at 0.
int64_t nextCommonRestock(int64_t now) {
  const int64_t midnight = serverMidnight(now);
  for (const int hour : kCommonRestocks) {
    if (midnight + hour * kSecondsPerHour > now) return midnight + hour * kSecondsPerHour;
  }
  return midnight + kSecondsPerDay;
}

// Weekday 1 adds seven days and weekday 7 adds one, so a restock made on a Monday lasts the full
// week.
int64_t nextMonday(int64_t now) {
  return serverMidnight(now) + (8 - serverWeekday(now)) * kSecondsPerDay;
}

int64_t nextMidnight(int64_t now) {
  return serverMidnight(now) + kSecondsPerDay;
}

/// What a row sells, whichever table it comes from.
struct Offer {
  std::vector<ItemCount> goods;
  // The price of one purchase, which hands over all of the goods.
  ItemCount price;
  /// Purchases allowed until the restock; none without a limit.
  std::optional<int64_t> limit;
  // Points into the game data and is not owned. Only mysteryOffer sets it, for rows that bring
  // their own name, text and picture.
  const MysteryOfferRow* worded = nullptr;
};

struct ShopKind {
  // Also the key of the shop's stock in the kept state: under another name the shop would start
  // with a fresh stock and no purchases counted.
  std::string_view name;
  int64_t (*nextRestock)(int64_t now);
  // The keys it returns must be ones that offer can read back, since the two meet only through the
  // stored stock.
  std::vector<std::string> (*stock)(Context& context);
  std::optional<Offer> (*offer)(const GameData& data, const std::string& key);
};

std::vector<std::string> allPositions(const auto& table) {
  std::vector<std::string> keys;
  for (const auto& row : table) keys.push_back(std::to_string(row.position));
  return keys;
}

/// One row of each group that the player's grade lays out.
std::vector<std::string> commonStock(Context& context) {
  const GameData& data = context.data;
  // The last row whose merlevel the player reaches wins, which relies on the table ascending. With
  // rows for 1, 5 and 9, a player at 6 gets the row for 5. The first row serves anyone below them
  // all, so the table must not be empty.
  const ShopLayoutRow* layout = &data.QX_SHOPPUTONG2.front();
  for (const ShopLayoutRow& row : data.QX_SHOPPUTONG2) {
    if (row.merlevel <= context.user.merlevel()) layout = &row;
  }
  std::vector<std::string> keys;
  for (const ShopSlot& slot : layout->will) {
    std::vector<const CommonOfferRow*> group;
    for (const CommonOfferRow& row : data.QX_SHOPPUTONG) {
      if (row.will == slot.will) group.push_back(&row);
    }
    // A slot whose group has no rows adds no key, so the stock can be shorter than the layout.
    if (!group.empty()) keys.push_back(anyRow(context.random, group)->id);
  }
  return keys;
}

std::optional<Offer> commonOffer(const GameData& data, const std::string& key) {
  const CommonOfferRow* row = data.QX_SHOPPUTONG.find(key);
  if (!row) return std::nullopt;
  // The limit of 1 lets each position be bought once until the restock.
  return Offer{{{row->itemid, row->count}}, {row->currency, row->cost}, 1};
}

std::optional<Offer> mysteryOffer(const GameData& data, const std::string& key) {
  // The key must be numeric, as std::stoll throws on other text. Keys come from allPositions, and
  // buy compares the client's id with the stored key before it gets here.
  const MysteryOfferRow* row = data.QX_SHOPSHENMI.find(asKey(std::stoll(key)));
  // describe reads the first of the goods, so a row without a reward cannot be an offer.
  if (!row || row->reward.empty()) return std::nullopt;
  const std::optional<int64_t> limit = row->limit < 0 ? std::nullopt : std::optional<int64_t>(row->limit);
  return Offer{row->reward, {row->currency, row->cost}, limit, row};
}

template <auto Table>
std::optional<Offer> pointsOffer(const GameData& data, const std::string& key) {
  const PointsOfferRow* row = (data.*Table).find(asKey(std::stoll(key)));
  if (!row) return std::nullopt;
  // A negative limit in the table means no limit, while 0 stays a limit, which soldOut treats as
  // already reached.
  const std::optional<int64_t> limit = row->limit < 0 ? std::nullopt : std::optional<int64_t>(row->limit);
  return Offer{{{row->itemid, row->count}}, {row->currency, row->cost}, limit};
}

const ShopKind kMystery{"blackShop", nextMidnight,
                        [](Context& c) { return allPositions(c.data.QX_SHOPSHENMI); }, mysteryOffer};
const ShopKind kCommon{"dailyShop", nextCommonRestock, commonStock, commonOffer};
const ShopKind kHonourShop{"ladderShop", nextMonday,
                           [](Context& c) { return allPositions(c.data.QX_SHOPTIANTI); },
                           pointsOffer<&GameData::QX_SHOPTIANTI>};
const ShopKind kPvpShop{"PVPShop", nextMonday, [](Context& c) { return allPositions(c.data.QX_SHOPMOJING); },
                        pointsOffer<&GameData::QX_SHOPMOJING>};

/// The shop's stock, restocked first when its time has come.
state::ShopStock& stockOf(Context& context, const ShopKind& shop) {
  state::ShopStock& stock = (*context.state<state::Shops>().mutable_stock())[std::string(shop.name)];
  // A shop never opened has no end time and falls through to its first stocking.
  if (stock.has_end_time() && context.now < stock.end_time()) return stock;
  stock.Clear();
  for (std::string& key : shop.stock(context)) {
    stock.add_offers(std::move(key));
    // offers and bought run in parallel: the count at an index belongs to the key at that index,
    // so they must grow together.
    stock.add_bought(0);
  }
  stock.set_end_time(shop.nextRestock(context.now));
  return stock;
}

bool soldOut(const Offer& offer, int64_t bought) {
  return offer.limit && bought >= *offer.limit;
}

void describe(pb::Commodity& row, const std::string& key, const Offer& offer, int64_t bought) {
  row.set_id(key);
  row.set_itemid(offer.goods.front().itemid.str());
  row.set_count(offer.goods.front().count);
  row.set_currency(offer.price.itemid.str());
  row.set_cost(offer.price.count);
  row.set_isout(soldOut(offer, bought));
  if (offer.limit) {
    // On the wire, limit is the number already bought and maxlimit the number allowed: one
    // purchase out of five is sent as 1 and 5.
    row.set_limit(bought);
    row.set_maxlimit(*offer.limit);
  }
  if (const MysteryOfferRow* worded = offer.worded) {
    row.set_name(worded->name.str());
    row.set_des(worded->des.str());
    row.set_img(worded->img);
  }
}

template <class Page>
void sendPage(Context& context, const ShopKind& shop, Page& page) {
  const state::ShopStock& stock = stockOf(context, shop);
  page.Clear();
  for (int i = 0; i < stock.offers_size(); ++i) {
    // A stored key whose row the tables no longer have is left out of the page.
    if (const auto offer = shop.offer(context.data, stock.offers(i)))
      describe(*page.add_items(), stock.offers(i), *offer, stock.bought(i));
  }
  page.set_endtime(stock.end_time());
  page.set_refreshcost(0);
}

template <class Purchase, class Page>
void buy(Context& context, const ShopKind& shop, const Purchase& command, Page& page) {
  state::ShopStock& stock = stockOf(context, shop);
  const int64_t index = command.index();
  // The stock may have been renewed since the client drew its page. Checking the id at the index
  // keeps the player from paying for something other than what was shown.
  require(index >= 0 && index < stock.offers_size() && stock.offers(asKey(index)) == command.id(),
          "sandboxNotForSale");
  const auto offer = shop.offer(context.data, command.id());
  require(offer && !soldOut(*offer, stock.bought(asKey(index))), "sandboxNotForSale");
  const bool points = offer->price.itemid == kPvpPoints || offer->price.itemid == kHonour;
  for (const ItemCount& goods : offer->goods) {
    // Room for heroes is checked before the price is taken.
    if (itemKind(context.data, goods.itemid) == ItemKind::Hero) requireHeroRoom(context, goods.count);
  }
  charge(context, offer->price, points ? Shortfall::Refuse : Shortfall::Purchase);
  grant(context, offer->goods);
  stock.set_bought(asKey(index), stock.bought(asKey(index)) + 1);
  // stockOf runs again here, but context.now is still before the end time, so the page shows the
  // same stock with the new count.
  sendPage(context, shop, page);
}

void blackShop(Context& context, const pb::RequestBlackShopCommand&) {
  sendPage(context, kMystery, *context.reply.mutable_blackshopcommand());
}

void dailyShop(Context& context, const pb::RequestDailyShopCommand&) {
  sendPage(context, kCommon, *context.reply.mutable_dailyshopcommand());
}

void ladderShop(Context& context, const pb::RequestLadderShopCommand&) {
  sendPage(context, kHonourShop, *context.reply.mutable_laddershopcommand());
}

void pvpShop(Context& context, const pb::RequestPVPShopCommand&) {
  sendPage(context, kPvpShop, *context.reply.mutable_pvpshopcommand());
}

void blackShopPurchase(Context& context, const pb::RequestBlackShopPurchaseCommand& command) {
  buy(context, kMystery, command, *context.reply.mutable_blackshopcommand());
}

void dailyShopPurchase(Context& context, const pb::RequestDailyShopPurchaseCommand& command) {
  buy(context, kCommon, command, *context.reply.mutable_dailyshopcommand());
  // Comes after buy, so that a refused purchase does not count towards the daily target.
  context.count(target::kDailyPurchases);
}

void ladderShopPurchase(Context& context, const pb::RequestLadderShopPurchaseCommand& command) {
  buy(context, kHonourShop, command, *context.reply.mutable_laddershopcommand());
}

void pvpShopPurchase(Context& context, const pb::RequestPVPShopPurchaseCommand& command) {
  buy(context, kPvpShop, command, *context.reply.mutable_pvpshopcommand());
}

}  // namespace

void addShopsRules(Rulebook& rules) {
  rules.on(blackShop);
  rules.on(dailyShop);
  rules.on(ladderShop);
  rules.on(pvpShop);
  rules.on(blackShopPurchase);
  rules.on(dailyShopPurchase);
  rules.on(ladderShopPurchase);
  rules.on(pvpShopPurchase);
}

}  // namespace dw::sandbox
