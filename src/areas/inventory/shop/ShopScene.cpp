/*
 * Shows one of four server shops in a window of two pages: the mystery shop on one, the common,
 * honour and PvP shops behind tabs on the other. A tap sets `_shopType` first and then asks
 * CommonShop for the page; the reply draws the list only if that shop is still the chosen one.
 * Drawing the list also redraws the purse, whose currency follows the shop. The replies stamp the
 * visits, and the red dot on the shops button is worked out from the stamp and the restock hours.
 */
#include "areas/inventory/shop/ShopScene.h"

#include "common/Constants.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/icons/Icons.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/rules/Schedules.h"
#include "shell/Host.h"
#include "shell/PageTabs.h"
#include "shell/Sound.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

/// The common shop restocks at these hours; a visit to any of the three sub-shops counts.
const RefreshHours kDailyHours{0, 12, 18, 21};
constexpr std::string_view kDailyVisit = "dailyShop";
constexpr std::string_view kMysteryVisit = "blackShop";
constexpr float kCurrencyIcon = 37;

}  // namespace

void ShopScene::onCreate() {
  // Made before any handler or update is set, since they use `shop_` without checking that it
  // holds a value.
  shop_.emplace(app());
  loadLayout("ShopScene.layout");
  child("Layout_Allshops").hide();
  child("Layout_Vip").hide();
  setRedTips(child("Button_Shop"), false);

  child("Button_Man").onClick([this] {
    app().sound().playSoundClick();
    dailyShopCallback();
  });
  child("Button_Shop").onClick([this] {
    app().sound().playSoundClick();
    allShopCallback();
  });
  child("Button_Common").onClick([this] { openSubShop(Shop::dailyShop, "Button_Common"); });
  child("Button_Honour").onClick([this] { openSubShop(Shop::ladderShop, "Button_Honour"); });
  child("Button_Mojing").onClick([this] { openSubShop(Shop::PVPShop, "Button_Mojing"); });
  child("Button_Add").onClick([this] { btnAddCallback(); });
  child("Button_Vip").onClick([this] { app().open(route::Vip{session().myCommon._vip}); });
  child("Button_Info").onClick([this] { btnInfoCallback(); });
  // At once, without the frame's closing animation.
  child("Button_Close").onClick([this] {
    if (Dialog* frame = Dialog::around(*this)) return frame->remove();
    remove();
  });
  updateComein();
  setUpdate([this](float) { myUpdate(); });
  // A purchase whose reply was lost is known only from this: the purse is shown anew and the page read again.
  session().events.playerRead.connect(*this, [this] { readAgain(); });
}

void ShopScene::onEnter() {
  // `page_` leaves None with the first page chosen and is never set back, so a later call keeps
  // the page and shop that the player is on.
  if (page_ != Page::None) return;
  if (_autoType == "mojin" || _autoType == "honor") {
    // False keeps the common shop from being asked for as well: "honor" turns to the page with no
    // shop chosen, then asks for the honour shop alone.
    allShopCallback(false);
    openSubShop(_autoType == "mojin" ? Shop::PVPShop : Shop::ladderShop,
                _autoType == "mojin" ? "Button_Mojing" : "Button_Honour");
  } else if (_autoType == "putong") {
    allShopCallback();
  } else {
    dailyShopCallback();
  }
  loadShopEnterTimestamp();
}

void ShopScene::choosePage(Page page) {
  page_ = page;
  markTab(child("Button_Man"), page == Page::Mystery, &child("Text_TitleMan"));
  markTab(child("Button_Shop"), page == Page::AllShops, &child("Text_TitleShop"));
  child("Layout_Allshops").setVisible(page == Page::AllShops);
  child("Layout_Vip").setVisible(page == Page::Mystery);
}

void ShopScene::dailyShopCallback() {
  if (page_ == Page::Mystery) return;
  _shopType = Shop::blackShop;
  choosePage(Page::Mystery);
  shop_->onEnter(Shop::blackShop, *this, [this] {
    // The redraw runs after an error too, so the page may be missing, and the player may have gone
    // to another shop meanwhile. In both cases no visit is stamped and the list stays as it is.
    if (!session().shops._shopData.contains(Shop::blackShop) || _shopType != Shop::blackShop) return;
    setShopEnterTimestampEx(session(), kMysteryVisit);
    createAll();
  });
}

void ShopScene::allShopCallback(bool loadCommon) {
  if (page_ == Page::AllShops) return;
  // With no shop chosen until `openSubShop` runs, a late reply for the mystery shop no longer
  // matches and draws nothing.
  _shopType.reset();
  choosePage(Page::AllShops);
  child("Image_choose").setPosition(child("Button_Common").position());
  if (loadCommon) openSubShop(Shop::dailyShop, "Button_Common");
}

void ShopScene::openSubShop(Shop shop, const char* tab) {
  child("Image_choose").setPosition(child(tab).position());
  _shopType = shop;
  shop_->onEnter(shop, *this, [this, shop] {
    // The visit counts even if the player has moved on: tap honour, then PvP, and the honour reply
    // stamps the visit and refreshes the dot, but leaves the list to the PvP reply.
    setShopEnterTimestampEx(session(), kDailyVisit);
    setRedTips(child("Button_Shop"), loadShopEnterTimestampEx(session(), kDailyVisit, kDailyHours));
    if (_shopType == shop) createAll();
  });
}

void ShopScene::createAll() {
  if (!_shopType) return;
  times_ = shop_->createAll(*_shopType, child<ListView>("ListView"), *this, [this] { createAll(); });
  updateComein();
}

void ShopScene::readAgain() {
  updateComein();
  // A page asked for meanwhile goes after the read: asked for once more, it would come twice.
  if (!_shopType || shop_->awaitPage()) return;
  // Unlike `openSubShop`, this stamps no visit: the player did not open the shop, only the purse
  // changed.
  shop_->onEnter(*_shopType, *this, [this, shop = *_shopType] {
    if (_shopType == shop) createAll();
  });
}

void ShopScene::updateComein() {
  const PlayerProfile& profile = session().myCommon;
  const bool honour = _shopType == Shop::ladderShop;
  const bool pvp = _shopType == Shop::PVPShop;
  // The mystery shop, the common shop and no shop at all show diamonds.
  const int64_t amount = honour ? profile._pointLadder : pvp ? profile._pointPVP : profile._jewel;
  child<Text>("Text_Diamond").setText(amountText(amount));
  Image& icon = child<Image>("Image_Diamond");
  icon.setImage(honour ? "icon_honour.png" : pvp ? "icon_stone.png" : "icon_diamond.png");
  dw::setSize(icon, kCurrencyIcon, kCurrencyIcon);
}

void ShopScene::btnAddCallback() {
  app().sound().playSoundClick();
  Host* host = app().mainScene();
  if (!host) return;
  if (_shopType == Shop::PVPShop || _shopType == Shop::ladderShop) {
    const char* tips = _shopType == Shop::PVPShop ? "gotoZhengzhanTips" : "gotoTiantiTips";
    showMsgBox(app(), {.content = MY_STRING(tips), .callback = [host] { host->btnMainCallback(true); }});
  } else {
    app().open(route::Activities{});
  }
}

void ShopScene::btnInfoCallback() {
  app().sound().playSoundClick();
  const RuleTextRow* rules = data().QX_DESSHOP.find("1");
  showRuleDialog(app(), rules ? rules->des.str() : "");
}

void ShopScene::loadShopEnterTimestamp() {
  setRedTips(child("Button_Shop"), loadShopEnterTimestampEx(session(), kDailyVisit, kDailyHours));
}

void ShopScene::myUpdate() {
  // Comes before the early return, since the gift pack is asked about whether or not the dot
  // shows.
  shop_->updateRecharge(*this);
  // While the dot shows there is nothing to raise, so the restock hours are checked only when it
  // is hidden or not yet made.
  if (const Node* dot = child("Button_Shop").directChild("RedTips"); dot && dot->visible()) return;
  if (updateRedTipsShop(session().getCurrentServerTime(), kDailyHours, _lastHourDaily))
    setRedTips(child("Button_Shop"), true);
}

void registerShopViews(AppBase& app) {
  app.routes().add<route::ShopWindow>(
      [&app](const route::ShopWindow& shop) -> Node& { return openDialog<ShopScene>(app, shop.page); });
}

}  // namespace dw
