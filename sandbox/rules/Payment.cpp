/*
 * Turns orders for products into goods, and keeps the month cards, growth funds, VIP level and
 * purchase limits that go with them. Placing an order only puts it on a pending list and counts it
 * against its limit. queryRecharge, called by the client or at login, delivers the whole list,
 * empties it and sends the pack shop afresh. Cards are stored as an end time under their product
 * id, which the daily payout and the experience bonus both read.
 */
#include "sandbox/rules/Payment.h"

#include "core/Calendar.h"
#include "protocol/recharge.proto.h"
#include "protocol/shops.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/payment.pb.h"

namespace dw::sandbox {
namespace {

struct CardTerms {
  MonthCard card;
  int64_t dailyDiamonds;
  int talentExpBonus;

  // The enum's number as text is both the product id and the key in the ledger's cards.
  std::string productId() const { return std::to_string(static_cast<int>(card)); }
};
// Product, diamonds a day, and percent of bonus experience.
constexpr CardTerms kCards[] = {{MonthCard::Primary, 75, 10}, {MonthCard::Senior, 225, 20}};

constexpr int64_t kCardDays = 30;
constexpr int64_t kVipExpPerUnit = 10;
constexpr int64_t kFundLimit = 4;
constexpr int64_t kNoLimit = -1;
constexpr std::string_view kFreePackAd = "ad_free_libao";
const ItemId kDiamondFund{"44007"};
const std::string kFirstTopUpGift = "201";

// Returns -1 for no limit, otherwise the limit less what was bought. The later rules override the
// offer's own number: a fund allows 4, so after 3 orders 1 is left, and a pack paid for by video
// has none.
int64_t purchasesLeft(Context& context, const ProductRow& product) {
  const auto offer = std::ranges::find(context.data.QX_SHOPLIBAO, product.id, &PackOfferRow::rechargeid);
  int64_t limit = offer == context.data.QX_SHOPLIBAO.end() ? kNoLimit : offer->purchase;
  if (context.data.QX_POOL.contains(product.reward.itemid)) limit = kFundLimit;
  // Its row offers the video only while it shows as sold out.
  if (product.view_ad == kFreePackAd) limit = 0;
  return limit < 0 ? kNoLimit : limit - countIn(context.state<state::Purchases>().bought(), product.id);
}

void sendPackShop(Context& context) {
  auto& page = *context.reply.mutable_libaoshopcommand();
  // Emptied first, so that a second call for the same reply doesn't list each pack twice.
  page.Clear();
  for (const PackOfferRow& offer : context.data.QX_SHOPLIBAO) {
    pb::Libao& pack = *page.add_items();
    pack.set_rechargeid(offer.rechargeid);
    pack.set_purchase(purchasesLeft(context, context.data.QX_RMB.at(offer.rechargeid)));
    if (const int64_t end = countIn(context.ledger.cards(), offer.rechargeid))
      pack.set_validtime(dateText(end));
  }
}

void extendCard(Context& context, const CardTerms& terms) {
  // Today's payout has gone by for a new card, so it is paid here. This must come before the end
  // time moves, or the card would already count as held.
  if (!holdsCard(context, terms.card)) grant(context, kDiamonds, terms.dailyDiamonds);
  int64_t& end = (*context.ledger.mutable_cards())[terms.productId()];
  // Time is added to a running card, and a lapsed one starts from today's midnight. Bought at
  // 15:00 on day 1, a card ends as day 31 begins: one payout now and up to 29 from startDay, 30 in
  // all.
  end = std::max(end, serverMidnight(context.now)) + kCardDays * kSecondsPerDay;
}

void payIntoFund(Context& context, const FundRow& fund) {
  auto& tiers =
      fund.id == kDiamondFund ? *context.user.mutable_growjewelcount() : *context.user.mutable_growexpcount();
  while (tiers.size() < std::ssize(fund.order)) tiers.Add()->set_rewarded(0);
  for (pb::JewelPool& tier : tiers) tier.set_recharged(tier.recharged() + 1);
}

void creditPrice(Context& context, int64_t price) {
  pb::UserInfo& user = context.user;
  // A price of 6 adds 60 to both counters.
  user.set_vipexp(user.vipexp() + price * kVipExpPerUnit);
  user.set_rechargerecord(user.rechargerecord() + price * kVipExpPerUnit);
  // Opens the first top-up gift that shouchongReward pays.
  user.set_shouchongiscomplete(1);
  for (const VipRow& level : context.data.QX_VIP) {
    // The last level reached wins, so the rows must rise by `zuanshi`.
    if (user.vipexp() >= level.zuanshi) user.set_vip(level.vip);
  }
}

// Apart from diamonds or a pack, the steps don't exclude each other: a product can be a card or
// pay into a fund as well, and its price is credited in any case.
void deliver(Context& context, const ProductRow& product) {
  const ProductReward& reward = product.reward;
  if (reward.itemid == kDiamonds) {
    grant(context, kDiamonds, reward.count + reward.countb);
  } else if (context.data.QX_LIBAO.contains(reward.itemid)) {
    grant(context, reward.itemid, 1);
  }
  for (const CardTerms& terms : kCards) {
    if (terms.productId() == product.id) extendCard(context, terms);
  }
  if (const FundRow* fund = context.data.QX_POOL.find(reward.itemid)) payIntoFund(context, *fund);
  creditPrice(context, product.cost.count);
  // The client asks until a reply has a reward, even an empty one.
  context.reply.mutable_rewardcommand();
}

// The order id is always "ok" and says nothing, so every open order is delivered.
void queryRecharge(Context& context, const pb::RequestQueryRechargeCommand&) {
  auto& purchases = context.state<state::Purchases>();
  for (const std::string& product : purchases.pending()) deliver(context, context.data.QX_RMB.at(product));
  // Cleared once all are delivered, or the next query would deliver them again.
  purchases.clear_pending();
  sendPackShop(context);
}

// The gift of the first top-up, once.
void shouchongReward(Context& context, const pb::RequestShouchongRewardCommand&) {
  require(context.user.shouchongiscomplete() == 1, "sandboxNotEarned");
  // The flag set below makes a second claim fail here.
  require(context.user.shouchongisgetreward() != 1, "sandboxAlreadyClaimed");
  grant(context, need(context.data.QX_TASKSHOUCHONG.find(kFirstTopUpGift)).reward);
  context.user.set_shouchongisgetreward(1);
}

void libaoShop(Context& context, const pb::RequestLibaoShopCommand&) {
  sendPackShop(context);
}

// An order that was paid just before the client closed is not lost.
void collectAtLogin(Context& context) {
  queryRecharge(context, {});
}

void startDay(Context& context) {
  for (const CardTerms& terms : kCards) {
    // Runs over both cards, so a holder of the two gets 75 + 225 = 300 diamonds.
    if (holdsCard(context, terms.card)) add(context, kDiamonds, terms.dailyDiamonds);
  }
  for (const PackOfferRow& offer : context.data.QX_SHOPLIBAO) {
    // Dropping the count gives a refreshing offer its full limit again; the other counts last.
    if (offer.refresh) context.state<state::Purchases>().mutable_bought()->erase(offer.rechargeid);
  }
}

void freePack(Context& context, const std::string& productId) {
  const ProductRow& product = need(context.data.QX_RMB.find(productId), "sandboxNotForSale");
  // Without this test, a video could be exchanged for any product in the table.
  require(product.view_ad == kFreePackAd, "sandboxNotForSale");
  grant(context, product.reward.itemid, 1);
}

// Left for `queryRechargeCommand` to collect.
bool placeOrder(Context& context, const std::string& productId) {
  const ProductRow* product = context.data.QX_RMB.find(productId);
  // Only 0 means sold out; -1 is no limit and goes through.
  if (!product || purchasesLeft(context, *product) == 0) return false;
  auto& purchases = context.state<state::Purchases>();
  purchases.add_pending(productId);
  // Counted when ordered, not when delivered, so several orders in a row can't pass the limit
  // while they wait.
  ++(*purchases.mutable_bought())[productId];
  return true;
}

}  // namespace

bool holdsCard(const Context& context, MonthCard card) {
  // The end is exclusive: at that very second the card is over.
  return countIn(context.ledger.cards(), std::to_string(static_cast<int>(card))) > context.now;
}

int talentExpBonus(const Context& context) {
  int bonus = 0;
  // The bonuses add up, so both cards together give 30.
  for (const CardTerms& terms : kCards) bonus += holdsCard(context, terms.card) ? terms.talentExpBonus : 0;
  return bonus;
}

void addPaymentRules(Rulebook& rules) {
  rules.onNewDay.push_back(startDay);
  rules.onLogin.push_back(collectAtLogin);
  rules.adEffects[std::string(kFreePackAd)] = freePack;
  rules.placeOrder = placeOrder;
  rules.on(queryRecharge);
  rules.on(libaoShop);
  rules.on(shouchongReward);
}

}  // namespace dw::sandbox
