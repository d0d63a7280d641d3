#pragma once

namespace dw::route {

/// The sheet of the player's line-up in use, with its engines.
struct OwnTeamDetail {};

}  // namespace dw::route
