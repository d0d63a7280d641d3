#pragma once

#include "kit/dialogs/Dialog.h"
#include "properties/ItemCount.h"

namespace dw {

struct BattleDetails {
  std::string description{};
  std::vector<ItemCount> rewards{};
  Callback onBegin{};
  std::string title{};
  /// Without one there is no button to give up.
  Callback onGiveUp{};
};

/// A fight before it starts. Neither button closes the popup: keep it in a `NodeRef<Dialog>` for that.
Dialog& showBattleDetailsScene(AppBase& app, BattleDetails details);

}  // namespace dw
