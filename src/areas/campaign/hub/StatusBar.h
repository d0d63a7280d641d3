#pragma once

#include "areas/campaign/hub/IdleIncome.h"
#include "areas/campaign/hub/RedDots.h"
#include "kit/icons/HeadIcon.h"

namespace dw {

/// The top of the main screen: the player's head and currencies, and the shortcuts that hang below them.
class StatusBar : public ViewBase {
 public:
  /// Follows the profile; made for every frame.
  void refresh(const RedDots& dots);

 private:
  void onCreate() override;
  void bindButtons();
  void updateGDE();
  void updateRates(const IncomeRates& rates);
  void updatePlayer();
  void updateRedDots(const RedDots& dots);
  void arrangeLeftColumn();

  Text* gold_ = nullptr;
  Text* exp_ = nullptr;
  Text* diamonds_ = nullptr;
  Image* vipBadge_ = nullptr;
  Node* sevenDays_ = nullptr;
  HeadIcon* head_ = nullptr;

  // What is on show.
  HeadInfo headInfo_;
  IncomeRates rates_;
  RedDots dots_;
  int vip_ = 0;
};

}  // namespace dw
