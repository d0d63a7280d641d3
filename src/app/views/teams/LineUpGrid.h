#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Geometry.h"

namespace dw {

class KeyValueStore;

/// Where the cells of a line-up's grid stand, five to a row, in the grid's own coordinates.
struct GridGeometry {
  /// The centre of slot 1.
  Vec2 first;
  Vec2 pitch;

  /// Slots count from 1.
  Vec2 centre(int slot) const;
};

/// The slot that a member of slot `source` moves to when dropped at `point`, among `count` members: a drop
/// left of a cell's centre lands before it, right of it after it. Nothing for a drop outside the grid, or on
/// the member's own place.
std::optional<int> dropSlot(const GridGeometry& grid, Vec2 point, int source, int count);

/// The names that the player gives line-ups stay on the device, under the player's id and the line-up's
/// number (1 to 5, or 1000 for the union's).
std::optional<std::string> loadTeamName(const KeyValueStore& store, int64_t userId, int number);
void saveTeamName(KeyValueStore& store, int64_t userId, int number, std::string_view name);

}  // namespace dw
