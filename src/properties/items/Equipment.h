#pragma once

#include "properties/items/EquipmentTables.h"

namespace dw {

struct GameData;
struct EquipUpStep;

/// A rolled affix. It is shown, but changes no attribute.
struct Affix {
  std::string stateid{};  ///< the name of an attribute
  double statelevel = 0;  ///< the amount
  SkillId skill{};        ///< of the extra affix: a key of QX_CHARACTERISTIC_SKILL
};

/// One piece of equipment as the server describes it.
struct EquipmentRecord {
  int64_t infoId = 0;
  ItemId equipId{};
  int type = 0;
  std::string name{};
  std::string img{};
  int rare = 0;
  int ipower = 0;
  int level = 0;
  int order = 1;
  std::vector<Affix> affixes{};
  std::optional<Affix> extra_affix{};
};

/// A piece with what the tables say about it. It points into the game data, which must outlive it.
struct Equipment : EquipmentRecord {
  CoreAttributes core{};
  const EquipBase* kind = nullptr;        ///< null for a randomly made piece ("10000", "15000")
  const EquipVariant* variant = nullptr;  ///< null as well when the kind lacks that `order`

  // The variant's where there is one, else the record's.
  std::string displayName() const;
  std::string imagePath() const;
  int rarity() const;

  /// A core attribute or `basezhanli`; 0 for any other. The level of the slot changes none of them.
  double get(Attr attr) const;
  int64_t zhanli() const;
};

/// A rarity, type or item power without a row leaves the core attributes at 0.
Equipment initEquipment(const GameData& data, EquipmentRecord record);
CoreAttributes coreAttributes(const GameData& data, int rare, int type, int ipower);

/// A variant as the collection book shows it: no instance, and so no core attributes.
Equipment variantObject(const EquipBase& kind, int order);

/// The row of QX_EQUIP, else of QX_ARMOR, collectable or not; null when there is none.
const EquipBase* findEquipKind(const GameData& data, const ItemId& id);

/// Whether a hero of class `position` may use a weapon of that type.
bool Equiptype(const GameData& data, int type, int position);

/// What raises a piece from variant `order` to the next; null at the top.
const EquipUpStep* nextEquipStep(const GameData& data, const ItemId& id, int order);

/// The protagonist's slot, 1 to 10, that takes a piece of that type.
constexpr int equipSlotOfType(int type) {
  return type <= kLastWeaponType ? 1 : type - kLastWeaponType + 1;
}

/// The multiplier of a slot level; 1 for a level without a row.
double slotCoefficient(const GameData& data, int slotLevel);

}  // namespace dw
