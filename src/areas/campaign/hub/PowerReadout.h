#pragma once

#include "shell/ViewBase.h"

namespace dw {

/// The power of the line-up in use beside the badge of the fight level. A rise is announced with a toast.
class PowerReadout : public ViewBase {
 private:
  void onCreate() override;
  void updateZhanli(int64_t power);
  void showFightLevelTip();

  int64_t shown_ = 0;
};

}  // namespace dw
