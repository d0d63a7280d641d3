#pragma once

#include <map>
#include <vector>

#include "protocol/Pb.h"
#include "protocol/ladder.proto.h"
#include "protocol/pvp_map.proto.h"
#include "session/models/ContestMode.h"

namespace dw {

/// The graded arena, as replies last reported each of its modes.
struct LadderData {
  std::map<ContestMode, std::vector<pb::UserLadder>> LadderEnemy;
  /// The player's own records.
  std::map<ContestMode, pb::UserLadder> userLadderCommand;
};

struct PvpState {
  /// The map of the PvP fields.
  pb::ResponsePVPMapListCommand _pvpData;
  LadderData LADDER_DATA;
};

}  // namespace dw
