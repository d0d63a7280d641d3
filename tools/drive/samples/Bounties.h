#pragma once

#include <cstdint>
#include <optional>

namespace dw {

class Harness;

/// Opens the bounties, whose lists are answered in place of the sandbox: the first bounty is for three, with
/// a room of three that is the player's when `inRoom`. With a bounty chosen, its details open with the list.
void openBounties(Harness& game, std::optional<int64_t> chosen = {}, bool inRoom = true);

}  // namespace dw
