#pragma once

#include <cstdint>
#include <string>

#include "sandbox/Context.h"

namespace dw::sandbox {

/// The highest floor of a raid that the player has cleared; 0 before the first.
int64_t floorReached(Context& context, const std::string& raidId);

}  // namespace dw::sandbox
