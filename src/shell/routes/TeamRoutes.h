#pragma once

#include <optional>
#include <vector>

#include "properties/LineUpText.h"

namespace dw {
struct TeamDetail;
}

namespace dw::route {

/// The sheet of the player's line-up in use, with its engines.
struct OwnTeamDetail {
  /// In slot order, in place of the line-up in use: those of an editor that has not posted them yet.
  std::optional<std::vector<TeamMember>> members{};
};

/// The same sheet for another player's line-up, which is only read while the route opens.
struct OtherTeamDetail {
  const TeamDetail* team = nullptr;
};

}  // namespace dw::route
