#pragma once

#include "shell/ViewBase.h"

namespace dw {

/// The Arena tab: a panel for each mode against other players, each opening its screen once unlocked.
class PvpScene : public ViewBase {
 private:
  void onCreate() override;
  /// `type` is the name of the screen that the panel pops up, `mode` the feature that unlocks it.
  void addView(const std::string& name, const std::string& type, int mode);
};

}  // namespace dw
