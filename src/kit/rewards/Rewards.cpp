#include "kit/rewards/Rewards.h"

#include "kit/rewards/LotteryHeroScene.h"

namespace dw {

void showReward(AppBase& app, const RewardList& rewards, std::function<void()> callback) {
  if (rewards.loot.empty()) {
    if (callback) callback();
    return;
  }
  LotteryHeroScene& popup = openDialog<LotteryHeroScene>(app, rewards.loot, rewards.newHeroes);
  popup.onClose(std::move(callback));
  popup.followUpStep();
}

void showReward(AppBase& app, const pb::ResponseCommand& reply, std::function<void()> callback) {
  showReward(app, MultiReward(reply), std::move(callback));
}

}  // namespace dw
