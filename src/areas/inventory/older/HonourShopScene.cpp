/*
 * Shows the ladder shop in a window and leaves the loading, drawing and buying to a CommonShop
 * built in onCreate. onEnter asks for the page, the reply draws it through createAll, and the
 * times returned there feed the repeated myUpdate.
 */
#include "areas/inventory/older/HonourShopScene.h"

#include "session/Session.h"
#include "shell/Sound.h"

namespace dw {

void HonourShopScene::onCreate() {
  shop_.emplace(app());
  setSize(loadLayout("HonourShopScene.layout").size());
  child("ListView").removeAllChildren();
  child("Button_Close").onClick([this] {
    app().sound().playSoundClick();
    close_ ? close_() : remove();
  });
  setUpdate([this](float) { myUpdate(); });
}

void HonourShopScene::onEnter() {
  shop_->onEnter(Shop::ladderShop, *this, [this] { createAll(); });
  _hasRefreshShop = false;
}

void HonourShopScene::createAll() {
  times_ = shop_->createAll(
      Shop::ladderShop, child<ListView>("ListView"), *this, [this] { createAll(); }, std::vector<int>{_rank});
  child<Text>("Text_Stone").setTextBy(inEveryLanguage([&] {
    return MY_STRING("honorNum") + std::to_string(session().myCommon._pointLadder);
  }));
}

void HonourShopScene::myUpdate() {
  const auto passed = CommonShop::myUpdate(session().getCurrentServerTime(), times_, child<Text>("Text_10"));
  // onEnter clears the flag, so it must be set after that call; in the other order each update
  // past the end time would send another request.
  if (passed.value_or(false) && !_hasRefreshShop) {
    onEnter();
    _hasRefreshShop = true;
  }
}

}  // namespace dw
