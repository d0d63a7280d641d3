#pragma once

#include <functional>
#include <optional>

#include "areas/inventory/shop/CommonShop.h"
#include "shell/ViewBase.h"

namespace dw {

/// The honour shop in a window of its own, with the honour points and the time to the next restock, which
/// it asks for once when that has come. No screen opens it: the shop window has the honour shop as a page.
class HonourShopScene : public ViewBase {
 public:
  /// The union level that the rows may ask for; the honour shop's rows ask for none.
  void setRank(std::optional<int> rank) {
    if (rank) _rank = *rank;
  }
  /// What the close button does; without one, the window removes itself.
  void setPVPSecondModeScene(std::function<void()> close) { close_ = std::move(close); }
  void setMainMenuScene(std::function<void()> mainMenu) { mainMenu_ = std::move(mainMenu); }
  void btnMainMenuCallback() {
    if (mainMenu_) mainMenu_();
  }

 private:
  void onCreate() override;
  void onEnter() override;
  void createAll();
  void myUpdate();

  std::optional<CommonShop> shop_;
  int _rank = 100000;
  std::optional<ShopPageTimes> times_;
  bool _hasRefreshShop = true;
  std::function<void()> close_;
  std::function<void()> mainMenu_;
};

}  // namespace dw
