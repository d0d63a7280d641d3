#pragma once

#include <string>

#include "properties/items/Equipment.h"

namespace dw {

/// The attributes of a piece, one to a line, each with what a slot of that level adds: "Attack +120+(12)".
/// An instance also lists its affixes and its characteristic skill.
std::string getEquipDes(const GameData& data, const Equipment& piece, int slotLevel);
/// The attribute lines alone. `increase` is the slot's share: 0.1 for a tenth more.
std::string attributeText(const AttrReader& get, int type, double increase);

/// Who may wear it: the one hero, "All", or the hero classes; "" for armour.
std::string wearersText(const GameData& data, const ItemId& equipId, int type);

/// "Epic Rifle". `equipType` is that of the piece itself, which a randomly made one needs.
std::string rarityAndType(const GameData& data, const ItemId& itemid, int rare,
                          std::optional<int> equipType = {});

}  // namespace dw
