#pragma once

#include "properties/world/UnionTables.h"

namespace dw {

struct GameData;

/// A monster spot of the region map. One that no region has lies off the map, at (-100, -100).
RegionSpot regionSpot(const GameData& data, int position);

}  // namespace dw
