/*
 * Draws a shop's page into a caller's list and carries out the purchases made there. onEnter asks
 * for a page and runs the caller's redraw on the reply; createAll builds the rows from the page in
 * the session. A buy button leads to shopPurchase, which posts a request or, for real money, goes
 * through payFor to a series of order queries that updateRecharge keeps going. The handlers hold
 * this object and the owner by reference, so both must outlive the rows.
 */
#include "areas/inventory/shop/CommonShop.h"

#include <utility>

#include "common/Constants.h"
#include "core/Calendar.h"
#include "core/TextHelpers.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/gear/ItemDetail.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "protocol/envelope.proto.h"
#include "protocol/recharge.proto.h"
#include "protocol/shops.proto.h"
#include "session/Session.h"
#include "session/account/AccountClient.h"
#include "session/account/PayInfo.h"
#include "session/models/HeroRoster.h"
#include "session/net/Requests.h"
#include "session/net/Telemetry.h"
#include "session/rules/NotedSpends.h"
#include "shell/Sound.h"

namespace dw {
namespace {

const ItemId kPvpPoints{"1003"};
const ItemId kHonour{"1005"};
const ItemId kRealMoney{"1008"};
constexpr Size kSpacer{10, 7};
constexpr float kRowGap = 7;
constexpr Vec2 kIconPlace{58, 65};
constexpr float kPriceIcon = 30;
constexpr size_t kDateTextLength = 19;
/// A payment is confirmed by at most so many order queries, each some seconds after the last empty answer.
constexpr int kOrderQueries = 5;
constexpr double kOrderQueryPause = 2;

// Calling mutable_ is enough to mark a message as present, so the empty message itself names the
// page asked for. A new shop needs a case here and in addPurchase.
void addPageRequest(pb::RequestCommand& request, Shop shop) {
  switch (shop) {
    case Shop::blackShop: request.mutable_blackshopcommand(); break;
    case Shop::dailyShop: request.mutable_dailyshopcommand(); break;
    case Shop::ladderShop: request.mutable_laddershopcommand(); break;
    case Shop::PVPShop: request.mutable_pvpshopcommand(); break;
    case Shop::unionShop: request.mutable_unionshopcommand(); break;
    case Shop::expeditionShop: request.mutable_expeditionshopcommand(); break;
    case Shop::battletowerShop: request.mutable_battletowershopcommand(); break;
    case Shop::packageShop: request.mutable_libaoshopcommand(); break;
  }
}

// The seven ordinary purchase messages are different types with the same two setters, which is why
// `fill` is generic. The package shop sends a recharge message with the id alone and drops the
// index.
void addPurchase(pb::RequestCommand& request, Shop shop, int64_t index, const std::string& id) {
  const auto fill = [&](auto& purchase) {
    purchase.set_index(index);
    purchase.set_id(id);
  };
  switch (shop) {
    case Shop::blackShop: return fill(*request.mutable_blackshoppurchasecommand());
    case Shop::dailyShop: return fill(*request.mutable_dailyshoppurchasecommand());
    case Shop::ladderShop: return fill(*request.mutable_laddershoppurchasecommand());
    case Shop::PVPShop: return fill(*request.mutable_pvpshoppurchasecommand());
    case Shop::unionShop: return fill(*request.mutable_unionshoppurchasecommand());
    case Shop::expeditionShop: return fill(*request.mutable_expeditionshoppurchasecommand());
    case Shop::battletowerShop: return fill(*request.mutable_battletowershoppurchasecommand());
    case Shop::packageShop: request.mutable_rechargecommand()->set_itemid(id); return;
  }
}

// A limit of -1 means that purchases aren't counted, and the text then gives the days left, if
// any. Otherwise it gives the bought and the most: limit 2 with maxlimit 5 ends in ":2/5", with
// maxlimit -1 in ":2/-".
std::string limitText(const Session& session, const ShopItem& row) {
  if (row.limit != -1) {
    const std::string most = row.maxlimit > -1 ? std::to_string(row.maxlimit) : "-";
    return MY_STRING("weekhasbought") + ":" + std::to_string(row.limit) + "/" + most;
  }
  // A validtime of another length, the empty one included, is taken as no end time and isn't
  // parsed.
  if (row.validtime.size() != kDateTextLength) return "";
  const int64_t days = remainDay(convertTimeStringToTimestamp(row.validtime), session.getCurrentServerTime());
  return days > 0 ? MY_STRING("leftDay", days) : "";
}

}  // namespace

// Rebuilds the list from the page that the session holds and returns the times that myUpdate
// needs. Without such a page the list keeps just the spacer and the result is empty.
std::optional<ShopPageTimes> CommonShop::createAll(Shop shop, ListView& list, const Lifetime& owner,
                                                   Redraw redraw,
                                                   const std::optional<std::vector<int>>& judge) {
  // A due order query is dropped.
  retryTime_.reset();
  list.removeAllChildren();
  list.add<Node>().setSize(kSpacer);
  const auto found = app_.session().shops._shopData.find(shop);
  if (found == app_.session().shops._shopData.end()) return std::nullopt;
  // A copy: a purchase's reply replaces the page.
  const ShopData page = found->second;
  for (size_t i = 0; i < page.items.size(); ++i)
    createOneItem(shop, i, page.items[i], list, owner, redraw, judge);
  list.relayout();
  // The list jumps up only when a different shop is drawn, so a redraw after a purchase keeps the
  // player's place. shopName_ must change after this test.
  if (shopName_ != shop) list.jumpToTop();
  shopName_ = shop;
  return ShopPageTimes{page.refreshCost, page.endTime};
}

// Builds one row and wires its clicks. The handlers copy `row`, because the page in createAll ends
// with that call, but they keep `owner` as a reference.
void CommonShop::createOneItem(Shop shop, size_t index, const ShopItem& row, ListView& list,
                               const Lifetime& owner, const Redraw& redraw,
                               const std::optional<std::vector<int>>& judge) {
  AppBase& app = app_;
  auto made = std::make_unique<Layout>("ShopListItem.layout");
  Layout& layout = *made;
  Node& panel = layout.child("Layout_MissionListItem");

  panel.onClick([&app, row] {
    // The row's own texts are used only when it has both; with just one of them the item's usual
    // detail opens.
    if (row.name && row.des) {
      showDetailCustom(app, {.name = *row.name, .des = *row.des, .img = row.img.value_or("")});
    } else {
      ShowDetail(app, {.itemid = row.itemid, .count = row.count});
    }
  });
  panel.child("Button_Buy").setVisible(!row.isOut).onClick([this, &app, shop, index, row, &owner, redraw] {
    app.sound().playSoundClick();
    const Session& session = app.session();
    // A hero needs a free place: with a limit of 100 and 100 heroes held, the purchase stops at a
    // notice and nothing is sent.
    if (isHero(app.data(), row.itemid) && std::ssize(session.myHero.data) >= session.myCommon._heroLimit) {
      return ShowHeroLimit(app, Capacity::Heroes);
    }
    shopPurchase(shop, index, row, owner, redraw);
  });
  Text& buy = panel.child<Text>("Text_Buy");
  buy.setTextKey(row.isOut ? "hasbought" : "buy");
  if (row.isOut) buy.setStyle("bad");

  const std::string limit = limitText(app.session(), row);
  Text& times = panel.child<Text>("Text_Times").setText(limit);
  // Only a row without a count can have an empty text here, and its line is then hidden.
  if (row.limit == -1) times.setVisible(!limit.empty()).setStyle("caption bad right");

  layout.child("Text_Condition").hide();
  // The match is exact, not "at least": with a judge of {3}, a row asking 3 keeps its button,
  // while one asking 4 shows the condition instead. A row asking 0, or a call without a judge, is
  // not held back.
  if (shop == Shop::unionShop && judge && row.judge != 0 && std::ranges::count(*judge, row.judge) == 0) {
    panel.child("Button_Buy").hide();
    layout.child<Text>("Text_Condition").setTextKey("unionShopJudge", row.judge).show();
  }

  ItemInfo info = getInfoByItem(app.data(), row.itemid);
  if (row.name) info.name = *row.name;
  // A picture given by the row still takes the item's rarity. Goods sold for real money show no
  // count.
  auto icon = row.img
                  ? createImageViewCustom(*row.img, info.rare)
                  : createImageViewById(app, row.itemid,
                                        {.label = row.currency == kRealMoney ? "" : countLabel(row.count)});
  // The icon takes no touches itself, which leaves them to the panel, whose click opens the
  // detail.
  icon->setTouchEnabled(false);
  Node& shown = panel.add(std::move(icon)).setPosition(kIconPlace);
  // Only 1 to 9 get a badge, and the number picks its picture: 7 loads "discount7.png".
  if (row.discount > 0 && row.discount < 10) {
    shown.add<Image>("discount.png").setName("Image_Discount").setPosition(-2, 12).setScale(-1, 1);
    shown.add<Image>("discount" + std::to_string(row.discount) + ".png").setPosition(-10, 22);
  }

  Image& price = panel.child<Image>("Image_Icon");
  price.setImage(getInfoByItem(app.data(), row.currency).imgName);
  setSize(price, kPriceIcon, kPriceIcon);
  panel.child<Text>("Text_Name").setText(info.name).setColor(RARE_COLOR(info.rare));
  panel.child<Text>("Text_Num").setText(amountText(row.cost));

  // The holder is taller than the layout by kRowGap, which spaces the rows. Moving `made` hands
  // over the pointer and not the object, so `layout` stays valid.
  list.add<Node>().setSize(layout.width(), layout.height() + kRowGap).add(std::move(made));
}

// Picks one of three ways. In the package shop, real money goes to payFor and other currencies are
// posted at once. In the other shops the purchase is posted directly or passed through showLack,
// depending on the currency.
void CommonShop::shopPurchase(Shop shop, size_t index, const ShopItem& row, const Lifetime& owner,
                              Redraw redraw) {
  AppBase& app = app_;
  if (shop == Shop::packageShop) {
    if (row.currency == kRealMoney) return payFor(row.id, owner);
    auto request = app.session().netcmd.reset();
    addPurchase(*request, shop, static_cast<int64_t>(index), row.id);
    app.session().netcmd.postRequest(std::move(request), owner, {.need_loading = true},
                                     onReply([&app, redraw](const pb::ResponseCommand& reply) {
                                       if (redraw) redraw();
                                       showReward(app, reply);
                                     }));
    return;
  }
  // Holds copies of the row and the redraw, so it can still run after this method has returned.
  const auto purchase = [this, &app, shop, index, row, &owner, redraw] {
    auto request = app.session().netcmd.reset();
    addPurchase(*request, shop, static_cast<int64_t>(index), row.id);
    const ItemCount goods{row.itemid, row.count};
    // A row that counts its purchases says so on its page, asked for again; any other, by what was spent.
    Spend spend = markedSpend({&goods, 1}, {.figure = row.currency.str(),
                                            .bound = app.session().getCount(row.currency) - row.cost,
                                            .falls = true});
    // Replaces the spend based on the balance, whose bound would be 380 for 500 held and a price
    // of 120. Here the row's own count is the proof: a limit of 2 at the purchase and 3 on the
    // page afterwards means it went through. The id is compared too, since a restocked page may
    // hold other goods at the same index.
    if (row.limit >= 0) {
      spend =
          Spend::giving({&goods, 1}, [shop, index, row](const Session& session, const pb::ResponseCommand&) {
            const auto page = session.shops._shopData.find(shop);
            if (page == session.shops._shopData.end() || index >= page->second.items.size()) return false;
            const ShopItem& now = page->second.items[index];
            return now.id == row.id && now.limit > row.limit;
          });
      // Asks for the page again, so that the check above has a fresh count to read.
      spend.ask = [shop](pb::RequestCommand& ask) { addPageRequest(ask, shop); };
    }
    app.session().netcmd.postRequest(std::move(request), owner,
                                     {.need_loading = true, .spend = std::move(spend)},
                                     onReply([&app, redraw](const pb::ResponseCommand& reply) {
                                       showReward(app, reply);
                                       if (redraw) redraw();
                                     }));
  };
  // The two point currencies go straight to the request. For the others showLack receives the
  // price and the purchase as a callback guarded by the owner.
  if (row.currency == kPvpPoints || row.currency == kHonour) return purchase();
  showLack(app, row.cost, row.currency, owner.guard(purchase));
}

// Starts a payment and logs its start, and its failure if the code isn't 0. Success gives nothing
// by itself: the reward comes with the answer to an order query. A product without purchase info
// ends here quietly.
void CommonShop::payFor(const std::string& productId, const Lifetime& owner) {
  std::optional<PayInfo> product = getPurchaseInfo(app_.session(), productId);
  if (!product) return;
  sendRechargeLog(app_.session(), *product, RechargeStep::Started);
  app_.account().sdk_pay(*product, owner,
                         [this, product = *product, &owner](int code, const std::string& orderId) {
                           if (code != 0)
                             return sendRechargeLog(app_.session(), product, RechargeStep::Failed);
                           // Refilled before the call, since queryOrder takes one off at once: 5
                           // allows the first query and four repeats.
                           retry_ = kOrderQueries;
                           queryOrder(orderId, owner);
                         });
}

// Sends one query and remembers the order for the next. retryTime_ stays empty while the answer is
// awaited, so updateRecharge can't send another in the meantime.
void CommonShop::queryOrder(const std::string& orderId, const Lifetime& owner) {
  orderId_ = orderId;
  --retry_;
  retryTime_.reset();
  auto request = app_.session().netcmd.reset();
  auto& query = *request->mutable_queryrechargecommand();
  if (!orderId.empty()) query.set_orderid(orderId);
  app_.session().netcmd.postRequest(std::move(request), owner, {},
                                    onReply([this](const pb::ResponseCommand& reply) {
                                      // A reward ends the series, because retryTime_ stays empty.
                                      // An answer without one starts the pause, as long as queries
                                      // are left.
                                      if (reply.has_rewardcommand()) return showReward(app_, reply);
                                      if (retry_ > 0) retryTime_ = app_.clock().now();
                                    }));
}

// Has to be called repeatedly, as nothing here sets a timer. After an empty answer at 10.0 the
// next query waits until the clock is past 12.0.
void CommonShop::updateRecharge(const Lifetime& owner) {
  if (retryTime_ && retry_ > 0 && app_.clock().now() - *retryTime_ > kOrderQueryPause)
    queryOrder(orderId_, owner);
}

void CommonShop::onEnter(Shop shop, const Lifetime& owner, Redraw redraw) {
  auto request = app_.session().netcmd.reset();
  addPageRequest(*request, shop);
  // Counts the page requests under way. It goes up before the request is posted and down in both
  // the failure and the reply handler, so a new way out of the request must lower it too.
  ++asking_;
  app_.session().netcmd.postRequest(std::move(request), owner,
                                    {.onFailure = [this] { --asking_; }, .kind = PostKind::Question},
                                    onReply([this, redraw](const pb::ResponseCommand&) {
                                      --asking_;
                                      if (redraw) redraw();
                                    }));
}

// Writes the time left and tells whether it has run out. An empty result means that there is no
// end time, and the text is then left alone. With an end time of 1000, a `now` of 940 leaves 60
// and gives false, 1000 still gives false, and 1001 gives true.
std::optional<bool> CommonShop::myUpdate(int64_t now, const std::optional<ShopPageTimes>& times, Text& text) {
  if (!times || !times->endTime) return std::nullopt;
  const int64_t remaining = *times->endTime - now;
  text.setTextBy(inEveryLanguage(
      [&] { return MY_STRING("autoRefreshTime") + "  " + convertTime(static_cast<double>(remaining)); }));
  return remaining < 0;
}

}  // namespace dw
