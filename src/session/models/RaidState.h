#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Ids.h"
#include "protocol/Pb.h"
#include "protocol/raids.proto.h"

namespace dw {

/// A raid run that is under way.
struct OpenRaid {
  struct Event {
    EventId eventid{};
    /// The seconds that it adds to the run's time limit.
    int time_counter = 0;
  };

  std::string id{};
  /// The fights cleared: from 0 to the number of events.
  int index = 0;
  int level = 0;
  /// The seconds used.
  int costtime = 0;
  std::vector<Event> event{};
};

/// Raids and reward tasks.
struct RaidState {
  std::optional<OpenRaid> openRaid;
  /// The highest floor that the player may open, by raid id.
  std::map<std::string, int> RaidMaxLevel;
  /// By task id, a key of REWARD_TASK, which has the name.
  std::map<std::string, pb::UserRewardTask> rewardTask;
};

}  // namespace dw
