#pragma once

#include <optional>
#include <string>

#include "areas/inventory/shop/CommonShop.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

/// The shop window: the mystery shop, and the common, honour and PvP shops on a page of their own. Opened
/// on the page of its auto type: "mojin" the PvP shop, "honor" the honour shop, "putong" the common shop,
/// anything else the mystery shop.
class ShopScene : public DialogView {
 public:
  explicit ShopScene(std::string autoType) : _autoType(std::move(autoType)) {}

  /// The shop on show; none before the first page.
  std::optional<Shop> shown() const { return _shopType; }

 private:
  enum class Page { None, Mystery, AllShops };

  void onCreate() override;
  void onEnter() override;
  void dailyShopCallback();
  void allShopCallback(bool loadCommon = true);
  void choosePage(Page page);
  void openSubShop(Shop shop, const char* tab);
  void createAll();
  void readAgain();
  void updateComein();
  void btnAddCallback();
  void btnInfoCallback();
  void loadShopEnterTimestamp();
  void myUpdate();

  std::string _autoType;
  Page page_ = Page::None;
  std::optional<Shop> _shopType;
  std::optional<ShopPageTimes> times_;
  std::optional<int> _lastHourDaily;
  std::optional<CommonShop> shop_;
};

/// Opens `route::ShopWindow`.
void registerShopViews(AppBase& app);

}  // namespace dw
