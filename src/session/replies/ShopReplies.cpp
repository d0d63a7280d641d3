/*
 * Fills the shop cache from a reply. `replies::applyShops` replaces the page of each shop whose
 * command came and leaves the other pages as they were. Ordinary shops send complete goods and
 * share `toPage`, while gift packs bring little more than an id and take their contents and price
 * from the client's own tables. First recharge status and the remaining coin purchases are kept
 * next to the pages.
 */
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "protocol/envelope.proto.h"
#include "protocol/shops.proto.h"
#include "session/Session.h"
#include "session/models/ShopCache.h"
#include "session/replies/Replies.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

using wire::amount;
using wire::small;

// Pack ids of the two month cards, matched against `ShopItem::id` in `parse_pb_libaoShopCommand`.
constexpr std::string_view kPrimaryCard = "17";
constexpr std::string_view kSeniorCard = "18";

ShopItem toShopItem(const pb::Commodity& row) {
  ShopItem item{.id = row.id(),
                .itemid = ItemId(row.itemid()),
                .count = amount(row.count()),
                .currency = ItemId(row.currency()),
                .cost = amount(row.cost()),
                .isOut = row.isout(),
                .will = small(row.will()),
                .judge = small(row.judge()),
                .discount = small(row.discount()),
                .discost = amount(row.discost())};
  // These fields are copied only when sent, so an absent one keeps the default of `ShopItem`. A
  // `limit` of 0 that the server did send thus replaces that default.
  if (row.has_limit()) item.limit = small(row.limit());
  if (row.has_maxlimit()) item.maxlimit = small(row.maxlimit());
  if (row.has_name()) item.name = row.name();
  if (row.has_des()) item.des = row.des();
  if (row.has_img()) item.img = itemImagePath(row.img());
  return item;
}

/// Every ordinary shop has a message of its own, with the same three fields.
template <class Message>
ShopData toPage(const Message& message) {
  // The values are given by position and must follow the order of `ShopData`: goods, end time,
  // refresh cost. The template works for any message that has these three fields; one that lacks a
  // field fails to compile.
  return {wire::list(message.items(), toShopItem), amount(message.endtime()), amount(message.refreshcost())};
}

ShopItem toGiftPack(const GameData& tables, const pb::Libao& pack) {
  ShopItem item{.id = pack.rechargeid(), .purchase = small(pack.purchase()), .validtime = pack.validtime()};
  // The pack is looked up by its recharge id. If the table has no such product, the item still
  // joins the page with its id, purchase count and valid time, but with default contents, price
  // and image.
  if (const auto* product = tables.QX_RMB.find(pack.rechargeid())) {
    item.itemid = product->reward.itemid;
    item.count = product->reward.count;
    item.currency = product->cost.itemid;
    item.cost = product->cost.count;
    item.img = itemImagePath(product->img);
  }
  return item;
}

void parse_pb_libaoShopCommand(Session& session, const pb::ResponseLibaoShopCommand& message) {
  ShopCache& shops = session.shops;
  ShopData page;
  for (const pb::Libao& pack : message.items()) {
    // The reference is good only within this pass, because the next `emplace_back` may move the
    // items. The month cards below are therefore stored as copies.
    const ShopItem& item = page.items.emplace_back(toGiftPack(session.context.data, pack));
    // A card is overwritten when its pack is in the message. If a later message leaves the pack
    // out, the copy from the earlier one remains, although the page itself no longer lists it.
    if (item.id == kPrimaryCard) shops.monthCardPrimary = item;
    if (item.id == kSeniorCard) shops.monthCardSenior = item;
  }
  // The page is built aside and moved in at the end, replacing the old one whole, so packs no
  // longer offered disappear.
  shops._shopData[Shop::packageShop] = std::move(page);
}

}  // namespace

void replies::applyShops(Session& session, const pb::ResponseCommand& reply) {
  ShopCache& shops = session.shops;
  auto& pages = shops._shopData;
  if (reply.has_dailyshopcommand()) pages[Shop::dailyShop] = toPage(reply.dailyshopcommand());
  if (reply.has_blackshopcommand()) pages[Shop::blackShop] = toPage(reply.blackshopcommand());
  if (reply.has_unionshopcommand()) pages[Shop::unionShop] = toPage(reply.unionshopcommand());
  if (reply.has_pvpshopcommand()) pages[Shop::PVPShop] = toPage(reply.pvpshopcommand());
  if (reply.has_expeditionshopcommand()) pages[Shop::expeditionShop] = toPage(reply.expeditionshopcommand());
  if (reply.has_laddershopcommand()) pages[Shop::ladderShop] = toPage(reply.laddershopcommand());
  if (reply.has_battletowershopcommand())
    pages[Shop::battletowerShop] = toPage(reply.battletowershopcommand());
  if (reply.has_libaoshopcommand()) parse_pb_libaoShopCommand(session, reply.libaoshopcommand());

  // Clearing is tied to the command's presence: a reply without it must not wipe the known states.
  // The loop needs no such test, since it then has nothing to visit. When the command does come
  // empty, all states are dropped.
  if (reply.has_firstrechargestatuscommand()) shops._firstRecharge.clear();
  for (const auto& status : reply.firstrechargestatuscommand().status()) {
    shops._firstRecharge[status.id()] = status.canpurchase();
  }
  // Both numbers are taken from the same message, so the purchases left and their total always
  // belong together.
  if (reply.has_purchasecoincommand()) {
    shops._coinLeftTimes = small(reply.purchasecoincommand().lefttime());
    shops._coinTotalTimes = small(reply.purchasecoincommand().totaltime());
  }
}

}  // namespace dw
