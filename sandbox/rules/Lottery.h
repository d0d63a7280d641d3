#pragma once

#include "core/Random.h"
#include "properties/world/SummonTables.h"

namespace dw::sandbox {

/// A rarity, 1 to 6, by the weights of a summon box's level.
int drawRarity(Random& random, const SummonLevelRow& level);

}  // namespace dw::sandbox
