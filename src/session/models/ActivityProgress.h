#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "protocol/Pb.h"

namespace dw {

/// The player's progress in one server-opening or timed activity.
struct ActivityProgress {
  int64_t completeCount = 0;
  /// The steps whose reward was taken.
  std::set<int> rewardOrder{};
  /// Of an exchange: how often each step was claimed.
  std::map<int, int> reward{};
};

/// The `kaifuListCommand` of a reply, by activity id.
struct KaifuServerData {
  KaifuServerData() = default;
  explicit KaifuServerData(const pb::ResponseCommand& reply);

  std::map<std::string, ActivityProgress> userKaifuDataList;
  std::map<std::string, ActivityProgress> richangDataList;
  /// The player's place in an activity's ranking.
  std::map<std::string, int> rankDataList;
};

struct UserAchieve {
  /// The levels claimed.
  int completeId = 0;
  int64_t completeCount = 0;
};

/// The `achieveListCommand` of a reply, by achievement id.
std::map<std::string, UserAchieve> userAchieveList(const pb::ResponseCommand& reply);

}  // namespace dw
