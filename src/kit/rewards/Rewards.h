#pragma once

#include <functional>

#include "session/models/RewardList.h"

namespace dw {

class AppBase;

/// The one way rewards are shown. `callback` runs once, when the popup closes, or at once for an empty list.
///
/// For the tutorial, the popup publishes the targets "lotteryHeroScene" (itself) and "heroDetailScene" (the
/// follow-up on screen), and the actions "closeLotteryHeroScene" and "closeHeroDetailScene".
void showReward(AppBase& app, const RewardList& rewards, std::function<void()> callback = {});

/// The same for the `rewardCommand` of a reply, if it has one.
void showReward(AppBase& app, const pb::ResponseCommand& reply, std::function<void()> callback = {});

}  // namespace dw
