#pragma once

#include <optional>
#include <string>

#include "properties/items/Equipment.h"

namespace dw {

class Session;
struct EngineRow;

/// What an item id stands for, with the title of its detail dialog. All is empty for any other kind of item.
struct EquipDefinition {
  std::optional<Equipment> equipment{};
  const EngineRow* engine = nullptr;
  std::string title{};
};

/// A kind gives its variant `order`: by default that of the player's piece `infoId`, else the first.
/// `EQUIPMENT_ID` and `ARMOR_ID` give that piece itself.
EquipDefinition getEquipByid(const Session& session, const ItemId& equipId, std::optional<int> order = {},
                             int64_t infoId = 0);

}  // namespace dw
