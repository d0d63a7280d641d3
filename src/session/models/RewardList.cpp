/*
 * Turns the reward messages of the protocol into the plain structs that the popup reads. The reply
 * overload unwraps its reward and hands it to the other one, which converts each loot entry
 * through `toRewardInfo`.
 */
#include "session/models/RewardList.h"

#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/records.proto.h"
#include "session/replies/Wire.h"

namespace dw {

RewardInfo toRewardInfo(const pb::RewardInfo& entry) {
  return {.itemid = ItemId(entry.itemid()),
          .count = wire::amount(entry.count()),
          .infoId = entry.infoid(),
          .type = wire::small(entry.type()),
          .name = entry.name(),
          .img = entry.img(),
          .rare = wire::small(entry.rare())};
}

RewardList MultiReward(const pb::RewardCommand& reward) {
  // `newHeroes` is not on the wire here and stays empty for the caller to fill.
  return {.title = reward.title(),
          .id = reward.id(),
          .loot = wire::list(reward.loot(), toRewardInfo),
          .extra = wire::amount(reward.extra())};
}

RewardList MultiReward(const pb::ResponseCommand& reply) {
  return MultiReward(reply.rewardcommand());
}

}  // namespace dw
