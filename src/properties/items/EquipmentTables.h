#pragma once

#include <map>
#include <set>

#include "properties/Attributes.h"
#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

struct SkillBase;
struct Suit;

/// Equipment types: 1 to 10 are weapons, 11 to 16 armour, 17 to 19 team items.
inline constexpr int kLastWeaponType = 10;
inline constexpr int kLastEquipType = 19;

struct SpecialAffix {
  DW_ROW;
  DW_COLUMN(std::string, id);  ///< a key of QX_AFFIX, as text
};

/// One stage of a weapon or armour kind.
struct EquipVariant {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, rare);
  DW_COLUMN(LocalText, des);
  DW_DEFAULT(int, handbook, 1);  ///< 1: listed in the collection book
  DW_DEFAULT(int, basezhanli);   ///< weapons only
  DW_DEFAULT(int, equiplevel);   ///< armour only
  DW_DEFAULT(int, zhanli);       ///< armour only
  DW_COLUMN(std::string, img);
  DW_DEFAULT(SkillId, skill);
  DW_DEFAULT(int, skilllevel, 1);
  DW_DEFAULT(int, random_affix_count);
  DW_COLUMN(std::vector<SpecialAffix>, special_affixes);

  /// The row of `skill` in QX_M_SKILL, from `load_allEquip`; null when there is none.
  const SkillBase* definition = nullptr;
};

/// A kind of weapon (QX_EQUIP) or armour (QX_ARMOR).
struct EquipBase {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_DEFAULT(int, ilevel);  ///< armour only
  DW_COLUMN(int, irare);
  DW_DEFAULT(int, is_static_ipower);
  DW_DEFAULT(int, static_ipower, 1);  ///< the item power of a piece that comes without a record
  DW_DEFAULT(int, level, 1);          ///< the level needed to wear it
  DW_DEFAULT(int, kind);
  DW_DEFAULT(HeroId, heroid);  ///< when set, only this hero may wear it
  DW_DEFAULT(std::string, author);
  DW_COLUMN(int, type);
  DW_COLUMN(std::vector<EquipVariant>, list);

  std::string suitId{};  ///< a key of MY_QX_SUIT, or empty
  /// The suit that a lead's pieces of this id count toward, as MY_QX_ALLEQUIP has it; null for none.
  const Suit* suit = nullptr;

  /// Null when the kind has no such variant.
  const EquipVariant* variant(int order) const;
};

/// The weapon types that a hero class may use.
struct EquipTypeRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(int, position);
  DW_COLUMN(std::vector<int>, types);
};

/// The label and the empty-slot picture of an equipment type.
struct EquipTypeNameRow {
  DW_ROW;
  DW_KEY(int, type);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::optional<std::string>, img);
};

struct SuitMember {
  DW_ROW;
  DW_COLUMN(ItemId, equipid);
};

/// The skill of whoever wears at least `count` members of a suit.
struct SuitBonus {
  DW_ROW;
  DW_COLUMN(int, count);
  DW_COLUMN(SkillId, skill);
  DW_DEFAULT(int, skilllevel, 1);
};

struct SuitRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, rare);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::vector<SuitMember>, equips);
  DW_COLUMN(std::vector<SuitBonus>, effect);
};

struct Suit {
  std::string id;
  LocalText name;
  LocalText des;
  int rare = 0;
  std::vector<ItemId> equip;
  std::vector<SuitBonus> suit;

  const std::string& rowKey() const { return id; }
};

struct RecipeRow {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_DEFAULT(LocalText, name);
  DW_DEFAULT(LocalText, des);
  DW_COLUMN(int, rare);
  DW_COLUMN(ItemId, targetid);
  DW_COLUMN(std::vector<ItemCount>, cover);
};

/// The six attributes that every piece has by its rarity, type and item power.
struct CoreAttributes {
  DW_ROW;
  DW_DEFAULT(double, ad);
  DW_DEFAULT(double, ap);
  DW_DEFAULT(double, team_ad);
  DW_DEFAULT(double, team_ap);
  DW_DEFAULT(double, arm);
  DW_DEFAULT(double, mr);
};

struct RareCoreAffixRow {
  DW_ROW;
  DW_KEY(int, rare);
  DW_COLUMN(CoreAttributes, increase);
};

struct PositionCoreAffixRow {
  DW_ROW;
  DW_KEY(int, type);
  DW_COLUMN(CoreAttributes, increase);
};

struct IpowerCoreAffixRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(double, core_affix_coefficient);
};

/// An attribute that affixes and states can raise.
struct CommonStateRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(Attr, name);
  DW_COLUMN(LocalText, des);  ///< a format for the value: "Attack +%d", "Crit +%0.2f%%" or a bare label
  DW_DEFAULT(std::string, img);
  DW_DEFAULT(int, scale, 1);
};

/// The same row, found by its attribute.
struct AttributeInfo : CommonStateRow {
  const Attr& rowKey() const { return name; }
};

/// The kinds of equipment and their attributes.
struct EquipmentTables {
  DW_TABLES;
  DW_TABLE(EquipBase, QX_EQUIP);
  DW_TABLE(EquipBase, QX_ARMOR);
  DW_TABLE(EquipTypeRow, QX_EQUIPTYPE);
  DW_TABLE(EquipTypeNameRow, QX_EQUIPTN);
  DW_TABLE(SuitRow, QX_SUIT);
  DW_TABLE(RecipeRow, QX_EQUIPCOMPOSE);
  DW_TABLE(RareCoreAffixRow, QX_RARE_COREAFFIX);
  DW_TABLE(PositionCoreAffixRow, QX_POSITION_COREAFFIX);
  DW_TABLE(IpowerCoreAffixRow, QX_IPOWER_COREAFFIX);
  DW_TABLE(CommonStateRow, QX_COMMON_STATE);

  Table<AttributeInfo> MY_COMMON_STATE;

  std::map<int, std::set<int>> QX_M_EQUIP_TYPE;      ///< hero class: the weapon types that it may use
  std::map<int, std::vector<int>> MY_QX_EQUIP_HERO;  ///< weapon type: the classes, ascending
  Table<RecipeRow> MY_QX_EQUIPCOMPOSE;

  /// The kinds that the collection book lists: those with a collectable variant.
  Table<EquipBase> QX_M_EQUIP;
  Table<EquipBase> QX_M_ARMOR;
  Table<EquipBase> MY_QX_ALLEQUIP;
  int QX_M_EQUIP_SUM = 0;
  /// At `type - 11` the number of armour kinds of that type; last, their total.
  std::array<int, 10> QX_M_ARMOR_SUM{};

  std::vector<HeroId> MY_QX_LIMITEQUIP;  ///< the heroes that have a weapon of their own
  Table<Suit> MY_QX_SUIT;
};

}  // namespace dw
