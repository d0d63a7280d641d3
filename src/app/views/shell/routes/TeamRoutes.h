#pragma once

namespace dw {
struct TeamDetail;
}

namespace dw::route {

/// The sheet of the player's line-up in use, with its engines.
struct OwnTeamDetail {};

/// The same sheet for another player's line-up, which is only read while the route opens.
struct OtherTeamDetail {
  const TeamDetail* team = nullptr;
};

}  // namespace dw::route
