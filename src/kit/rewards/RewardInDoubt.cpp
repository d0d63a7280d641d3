#include "kit/rewards/RewardInDoubt.h"

#include <utility>

#include "kit/rewards/Rewards.h"

namespace dw {

bool RewardInDoubt::send(RewardList rewards, std::function<bool()> applied,
                         const std::function<bool()>& post) {
  // One whose reply was lost is what the next read tells of, whatever is tapped meanwhile.
  if (sent_ && sent_->lost) return post();
  sent_ = Sent{std::move(rewards), std::move(applied)};
  if (post()) return true;
  sent_.reset();
  return false;
}

bool RewardInDoubt::send(std::span<const ItemCount> items, std::function<bool()> applied,
                         const std::function<bool()>& post) {
  RewardList rewards;
  for (const ItemCount& item : items) rewards.loot.push_back({.itemid = item.itemid, .count = item.count});
  return send(std::move(rewards), std::move(applied), post);
}

void RewardInDoubt::lost() {
  if (sent_) sent_->lost = true;
}

void RewardInDoubt::read(AppBase& app) {
  // A read that arrives while the spend is still on its way tells nothing of it.
  if (!sent_ || !sent_->lost) return;
  const Sent spend = *std::exchange(sent_, std::nullopt);
  if (spend.applied()) showReward(app, spend.rewards);
}

}  // namespace dw
