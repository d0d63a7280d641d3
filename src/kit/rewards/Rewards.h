#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "session/models/RewardList.h"

namespace dw {

class AppBase;
class Lifetime;

/// The one way rewards are shown. `callback` runs once, when the popup closes, or at once for an empty list.
///
/// For the tutorial, the popup publishes the targets "lotteryHeroScene" (itself) and "heroDetailScene" (the
/// follow-up on screen), and the actions "closeLotteryHeroScene" and "closeHeroDetailScene".
void showReward(AppBase& app, const RewardList& rewards, std::function<void()> callback = {});

/// The same for the `rewardCommand` of a reply, if it has one.
void showReward(AppBase& app, const pb::ResponseCommand& reply, std::function<void()> callback = {});

/// The chests that a spend opens, as skeletons' paths: of gear, of gold, of summon stones.
inline constexpr std::string_view kGearChest = "skeleton_fx/TreasureChest1";
inline constexpr std::string_view kGoldChest = "skeleton_fx/TreasureChest3";
inline constexpr std::string_view kStoneChest = "skeleton_fx/TreasureChest4";

/// A chest opens (a skeleton's path), and then the rewards show. It goes with `owner`, when given.
void showRewardInChest(AppBase& app, const std::string& chest, RewardList rewards,
                       std::function<void()> callback = {}, const Lifetime* owner = nullptr);

/// What a spend whose reply was lost gave, as the read after it showed; over whatever screen is up.
void showSpendGave(AppBase& app, const RewardList& rewards, const std::string& chest);

}  // namespace dw
