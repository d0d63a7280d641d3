#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Ids.h"
#include "properties/items/Prices.h"

namespace dw {

class Session;
struct MyHero;

/// The player's holdings, for the rules of Prices.h. It refers to the session.
OwnedCount ownedBy(const Session& session);

struct Advance {
  /// Every cost is owned in full and the hero has the level.
  bool can = false;
  /// What would make up the missing costs, whatever the level.
  int64_t diamonds = 0;
};
/// Whether the hero can rise one rank; {false, 0} at the top.
Advance canAdvance(const Session& session, const MyHero& hero);

/// The label of an item's type. `equipType` is that of the piece itself, which a randomly made one needs.
std::string getStrType(const GameData& tables, const ItemId& itemid, std::optional<int> equipType = {});

/// The star of a hero card; 0 for any other item.
int getHeroStarByItemId(const GameData& tables, const ItemId& itemid);
/// The name of a skill's icon, which is its id unless its row names another.
std::string getSkillIconById(const GameData& tables, const SkillId& skillId);

}  // namespace dw
