#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Ids.h"
#include "protocol/Pb.h"

namespace com::kelro::vondu::protoc {
class RewardCommand;
class RewardInfo;
}  // namespace com::kelro::vondu::protoc

namespace dw {

struct RewardInfo {
  ItemId itemid{};
  int64_t count = 0;

  // Of a new piece of equipment; 0 and "" for anything else.
  int64_t infoId = 0;
  int type = 0;
  std::string name{};
  std::string img{};
  int rare = 0;
};

/// What the reward popup shows.
struct RewardList {
  std::string title{};
  int64_t id = 0;
  std::vector<RewardInfo> loot{};
  /// Of the offline reward: the seconds that the player was away.
  int64_t extra = 0;
  /// Greeted as new although the book lists them: the read of the player that found them, after a lost
  /// reply, entered them in it first.
  std::vector<HeroId> newHeroes{};
};

RewardInfo toRewardInfo(const pb::RewardInfo& entry);
RewardList MultiReward(const pb::RewardCommand& reward);
/// The reply's `rewardCommand`; without one the list is empty.
RewardList MultiReward(const pb::ResponseCommand& reply);

}  // namespace dw
