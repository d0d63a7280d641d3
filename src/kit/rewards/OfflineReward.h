#pragma once

#include "kit/dialogs/Dialog.h"
#include "session/models/RewardList.h"

namespace dw {

/// What the squad earned while the player was away, and for how long.
Dialog& showOfflineReward(AppBase& app, const RewardList& reward);

}  // namespace dw
