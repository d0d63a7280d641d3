/*
 * Opens the reward popup, either directly or after a chest animation that plays on a
 * touch-stopping mask. The other functions all end in the `showReward` that takes a list, which
 * alone decides whether there is anything to show.
 */
#include "kit/rewards/Rewards.h"

#include "kit/dialogs/Dialog.h"
#include "kit/rewards/Celebrations.h"
#include "kit/rewards/LotteryHeroScene.h"
#include "kit/stage/Figures.h"
#include "shell/Sound.h"

namespace dw {

void showReward(AppBase& app, const RewardList& rewards, std::function<void()> callback) {
  if (rewards.loot.empty()) {
    if (callback) callback();
    return;
  }
  LotteryHeroScene& popup = openDialog<LotteryHeroScene>(app, rewards.loot, rewards.newHeroes);
  // The callback is set before the first step, because a popup with neither cells nor follow-ups
  // closes within that step.
  popup.onClose(std::move(callback));
  popup.followUpStep();
}

void showReward(AppBase& app, const pb::ResponseCommand& reply, std::function<void()> callback) {
  showReward(app, MultiReward(reply), std::move(callback));
}

void showRewardInChest(AppBase& app, const std::string& chest, RewardList rewards,
                       std::function<void()> callback, const Lifetime* owner) {
  Panel& mask = dialogLayer(app).add(createMask());
  mask.setName("GachaMask");
  if (owner) mask.endWith(*owner);
  Skeleton& box = mask.add(loadSkeleton(chest));
  box.setScale(1.2f).setPosition(320, 500);
  box.play(0, "open");
  app.sound().playSound("SE_Bouns02");
  box.onComplete([&app, &mask, rewards = std::move(rewards), callback = std::move(callback)](const auto&) {
    // The mask runs the sequence, and the short delay lets the skeleton's completion handler
    // return before the mask, which holds the skeleton, is removed.
    mask.run(act::sequence(act::delay(.01),
                           act::call([&app, rewards, callback] { showReward(app, rewards, callback); }),
                           act::removeSelf()));
  });
}

void showSpendGave(AppBase& app, const RewardList& rewards, const std::string& chest) {
  if (chest.empty()) return showReward(app, rewards);
  showRewardInChest(app, chest, rewards);
}

}  // namespace dw
