/*
 * Builds the boxes that ask a player to pay, all on one layout with a title, a text, a list of
 * icons and two buttons. The simple box shows one price, the other a list of costs. The shortfall
 * functions build on these: they work out or receive a price in diamonds, ask for it in a second
 * box, and only then run the caller's action. The bag functions lead from a notice that the bag is
 * full to a purchase of more room.
 */
#include "kit/dialogs/CostBoxes.h"

#include "kit/dialogs/MsgBox.h"
#include "kit/icons/Icons.h"
#include "properties/items/ItemInfo.h"
#include "properties/items/Prices.h"
#include "session/Session.h"
#include "session/net/Requests.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

constexpr int64_t kBagRoomPrice = 100;

// An empty title or text leaves what the layout itself holds. Both buttons close the box, but only
// confirm goes on to run the callback.
Dialog& showPayBox(AppBase& app, const std::string& title, const std::string& text, Callback yes) {
  Dialog& box = showLayoutDialog(app, "MsgBox_Pay.layout");
  if (!title.empty()) box.child<Text>("Text_Title").setText(title);
  if (!text.empty()) box.child<Text>("Text_Main").setText(text);
  box.child("Button_Confirm").onClick(box.closeThen(std::move(yes)));
  box.child("Button_Cancel").onClick(box.closeThen());
  return box;
}

/// Appends an icon to the box's list, which stays centred for as long as it fits.
Node& addCost(const Dialog& box, std::unique_ptr<Node> icon) {
  constexpr float kCellWidth = 124;
  ListView& list = box.child<ListView>("ListView_Item");
  Node& added = list.add().setSize(kCellWidth, list.height()).add(std::move(icon)).center();
  // What the cells leave free, with the new one counted. In a list 600 wide, two cells leave 352
  // and get a left padding of 176; five need 620, so the padding is 0 and scrolling goes on.
  const float spare = list.width() - kCellWidth * static_cast<float>(list.itemCount());
  list.setPadding({.left = std::max(0.f, spare / 2)}).setScrollEnabled(spare < 0);
  return added;
}

void keepOnlyConfirm(const Dialog& box) {
  keepOnlyButton(box.child("Button_Confirm"), box.child("Button_Cancel"));
}

/// The one box in which a shortfall is paid for with diamonds.
void offerDiamonds(AppBase& app, int64_t diamonds, std::string title, std::string text, Callback pay) {
  // The item is left at the default of PayOptions. With the cancel button hidden, a tap beside the
  // box is still a way to decline.
  CommonPayPopup(app, {.num = diamonds,
                       .title = std::move(title),
                       .text = std::move(text),
                       .yescallback = std::move(pay),
                       .onlyYes = true});
}

}  // namespace

void showCosts(AppBase& app, const Dialog& box, std::span<const ItemCount> costs) {
  for (const ItemCount& cost : costs) {
    Node& icon = addCost(box, createTouchImageViewById(app, cost.itemid));
    // The icon moves by 13 from its centred place, and the count is attached to it, so the two
    // scroll together.
    createCount(icon.setY(icon.y() + 13), {.need = cost.count, .own = app.session().getCount(cost.itemid)});
  }
}

Dialog& CommonPayPopup(AppBase& app, PayOptions options) {
  Dialog& box = showPayBox(app, options.title, options.text, std::move(options.yescallback));
  addCost(box, createImageViewById(app, options.itemId, {.label = countLabel(options.num)}));
  if (options.onlyYes) keepOnlyConfirm(box);
  return box;
}

Dialog& CommonMulPayPopup(AppBase& app, MulPayOptions options) {
  Dialog& box = showPayBox(app, options.title, options.text, std::move(options.yescallback));
  showCosts(app, box, options.costs);
  if (!options.supplement) {
    keepOnlyConfirm(box);
    return box;
  }
  // Takes the place of the plain close that showPayBox gave this button. A box with a supplement
  // therefore has no cancel button, and is declined by a tap beside it.
  Node& button = box.child("Button_Cancel").onClick(box.closeThen(std::move(options.supplement)));
  RichText& label = button.child<RichText>("Image_textcancel");
  label.addImage("icon_diamond.png", 36).addText(" " + MY_STRING("supplement"));
  box.child<Button>("Button_Cancel").setText("");
  return box;
}

void showLack(AppBase& app, int64_t costcount, const ItemId& costid, Callback buy, Callback lackbuy) {
  // Zero or less means that the player has enough. With a cost of 50 and 30 owned, 20 are missing
  // and only those 20 are priced.
  const int64_t missing = costcount - app.session().getCount(costid);
  const auto price = missing > 0 ? purchaseShortfall(app.data(), costid, missing) : std::nullopt;
  // Reached both when nothing is missing and when the missing item has no price in diamonds, so
  // `buy` must cope with a cost that is not covered.
  if (!price) return buy();
  const std::string name = getInfoByItem(app.data(), costid).name;
  offerDiamonds(app, *price, MY_STRING("lack", name), MY_STRING("confirmBuyMaterial", *price, name),
                lackbuy ? std::move(lackbuy) : std::move(buy));
}

void offerShortfall(AppBase& app, ShortfallOffer offer) {
  // Braced initialisers run in the order written: costs and text leave the offer before the
  // capture below moves the rest. Reading them after that capture would find them moved from.
  CommonMulPayPopup(app, {.costs = std::move(offer.costs),
                          .title = MY_STRING("supplementMaterial"),
                          .text = std::move(offer.text),
                          .yescallback = [] { showMsg(MY_STRING("notEnoughMaterial")); },
                          .supplement =
                              [&app, offer = std::move(offer)] {
                                offerDiamonds(app, offer.diamonds, offer.payTitle, offer.payText, offer.send);
                              }});
}

void offerBagRoom(AppBase& app, Capacity bag) {
  const bool heroes = bag == Capacity::Heroes;
  // Runs after the box has closed, so it captures the app and plain values but nothing of the box.
  // The success message waits for the reply.
  const auto buy = [&app, bag, heroes] {
    requestByHeroLimit(app.session(), bag, app.session(), onSuccess([heroes] {
                         showMsg(MY_STRING(heroes ? "buyHeroLimitSuccess" : "buyEquipLimitSuccess"));
                       }));
  };
  CommonPayPopup(app,
                 {.num = kBagRoomPrice,
                  .title = MY_STRING(heroes ? "buyHeroLimit" : "buyEquipLimit"),
                  .text = MY_STRING(heroes ? "confirmBuyHeroLimit" : "confirmBuyEquipLimit", kBagRoomPrice),
                  .yescallback = buy});
}

void ShowHeroLimit(AppBase& app, Capacity bag) {
  const bool heroes = bag == Capacity::Heroes;
  const PlayerProfile& profile = app.session().myCommon;
  // Each bag has its own limit in the profile, but both stop at the same maximum. At 999 more room
  // is still offered; at 1000 the box only informs.
  if ((heroes ? profile._heroLimit : profile._equipLimit) < HERO_MAX) {
    showMsgBox(app, {.content = MY_STRING(heroes ? "hero_count_limit" : "equip_count_limit"),
                     .callback = [&app, bag] { offerBagRoom(app, bag); }});
  } else {
    showMsgBox(app, {.content = MY_STRING(heroes ? "hero_count_limit_max" : "equip_count_limit_max"),
                     .onlyOk = true});
  }
}

}  // namespace dw
