#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Ids.h"

namespace dw {

struct GameData;
struct EquipmentRecord;

/// The item ids of randomly made weapons and armour, which only their instance describes.
inline const ItemId EQUIPMENT_ID{"10000"};
inline const ItemId ARMOR_ID{"15000"};

enum class ItemKind {
  None,
  Talent,
  Exp,
  Coin,
  Jewel,
  Mojin,    ///< the currency of the shard shop
  Zhandou,  ///< the coin of the combat tower
  Ladder,
  Unionbi,
  Zhanli,
  Rmb,
  Gachastone,
  Libao,  ///< a gift pack
  Engine,
  Equip,  ///< a weapon
  Armor,
  Material,
  Chip,
  Prop,
  Hero,  ///< a hero card
  HeadIcon,
  Food,  ///< of hero training
};

/// The name of a kind, such as "coin" or "EQUIP"; empty for None.
std::string_view typeString(ItemKind kind);

/// The kind of an item follows from the table that holds its id.
ItemKind itemKind(const GameData& data, const ItemId& itemid);

/// What a screen shows of an item, in the current language.
struct ItemInfo {
  std::string name{};
  std::string des{};
  std::string imgName{};
  int rare = 1;
  ItemKind kind = ItemKind::None;
};

/// `order` is the variant of a piece of equipment: without it that of `instance`, else 1. A variant that
/// the kind lacks gives the nearest. `instance` also describes EQUIPMENT_ID and ARMOR_ID.
ItemInfo getInfoByItem(const GameData& data, const ItemId& itemid, std::optional<int> order = {},
                       const EquipmentRecord* instance = nullptr);

/// The hero card that the item is, or that its shards combine into.
std::optional<ItemId> isHero(const GameData& data, const ItemId& itemid);

bool isPackageContainHero(const GameData& data, const ItemId& itemid);

/// The file of the picture that an `img` column names.
std::string itemImagePath(std::string_view img);

}  // namespace dw
