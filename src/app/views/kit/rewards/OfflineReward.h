#pragma once

#include "app/logic/session/models/RewardList.h"
#include "app/views/kit/dialogs/Dialog.h"

namespace dw {

/// What the squad earned while the player was away, and for how long.
Dialog& showOfflineReward(AppBase& app, const RewardList& reward);

}  // namespace dw
