#pragma once

#include <string>
#include <vector>

#include "core/Ids.h"

namespace dw {

class AppBase;
class Session;

enum class Place { Stage, LadderShop, PvpField, Raid, Abyss };

/// Somewhere that an item can be had.
struct ItemSource {
  Place place{};
  std::string name{};
  /// Why the player cannot go there yet; "" when they can.
  std::string obstacle{};
};

/// The sources of a material or a shard; none for any other item.
std::vector<ItemSource> sourcesOf(const Session& session, const ItemId& itemid);

/// Leaves every sub-screen and dialog, without their close callbacks, and opens the place.
void jumpTo(AppBase& app, Place place);

}  // namespace dw
