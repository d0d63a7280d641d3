#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

/// The player's VIP progress above the perks and the gift pack of any level.
class VipDialog : public DialogView {
 public:
  /// `level` is the player's.
  explicit VipDialog(int level) : level_(level) {}

 private:
  void onCreate() override;
  void fillHeader();
  void showPackagePage(bool package);
  void browse(int level);
  void updateVipdes();
  void updateVipPackage();
  void refreshVipBtns();
  void getVipPackage();

  int level_;
  /// The level that both pages show.
  int vipshow_ = 1;
};

}  // namespace dw
