#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

/// Signing in twice a day: the rewards of the slot on show, the countdown to the next window, and the
/// milestones of all sign-ins.
class SignScene : public DialogView {
 private:
  void onCreate() override;
  void onEnter() override;
  void selectTab(bool today);
  void refreshSignMsg();
  void buildSignTotal();
  void btnSignCallback();
  void myUpdate();
  /// 1 from 17:00 to 07:59, 2 from 08:00 to 16:59: two hours after each window opens.
  int getTodaySignIndex() const;
  bool hasGetSignReward() const;

  int64_t lastSignTimeStamp_ = 0;
  bool canSign_ = false;
  int lastIndex_ = 0;
};

}  // namespace dw
