#pragma once

#include "properties/Attributes.h"
#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

/// A level of an equipment slot, and what it takes to reach it from the one below.
struct SlotLevelRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(int, levelrequire);  ///< the hero's level
  DW_COLUMN(int, talent_level);  ///< the protagonist's level
  DW_COLUMN(double, modifiers_coefficient);
  DW_COLUMN(std::vector<ItemCount>, cost);
};

/// The cost of raising a piece from the variant below `order`.
struct EquipUpStep {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(std::vector<ItemCount>, cover);
};

struct EquipUpRow {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_COLUMN(std::vector<EquipUpStep>, equip);
};

struct IncreaseRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(double, increase);
  DW_COLUMN(int, rate);  ///< out of 10000
  DW_COLUMN(int, zero);
};

struct RarityCost {
  DW_ROW;
  DW_COLUMN(int, rare);
  DW_COLUMN(std::vector<ItemCount>, cost);
};

struct IncreaseCostRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(int, ilvreq);
  DW_COLUMN(std::vector<RarityCost>, rares);
};

/// What taking a piece of that item power apart yields.
struct DecomposeRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(std::vector<ItemCount>, rewards);
};

struct RarityYield {
  DW_ROW;
  DW_COLUMN(int, rare);
  DW_COLUMN(std::vector<ItemCount>, dis);
};

struct DisenchantRow {
  DW_ROW;
  DW_KEY(int, rare);
  DW_COLUMN(int, ilvreq);
  DW_COLUMN(std::vector<RarityYield>, rares);
};

/// The values that an affix can roll from item power `ilvreq` on, in steps of `inr`.
struct AffixTier {
  DW_ROW;
  DW_COLUMN(int, ilvreq);
  DW_COLUMN(std::string, stateid);  ///< a key of QX_COMMON_STATE
  DW_COLUMN(double, lower);
  DW_COLUMN(double, upper);
  DW_COLUMN(double, inr);
};

struct AffixRow {
  DW_ROW;
  DW_KEY(int, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(Attr, state_name);
  DW_COLUMN(std::vector<AffixTier>, ties);
};

struct PieceName {
  DW_ROW;
  DW_COLUMN(LocalText, name);
};

struct PieceImage {
  DW_ROW;
  DW_COLUMN(std::string, img);
};

struct WeightedAffix {
  DW_ROW;
  DW_COLUMN(int, id);
  DW_COLUMN(int, weight);
};

/// What a randomly made piece of one equipment type is drawn from.
struct EquipTypeAffixRow {
  DW_ROW;
  DW_KEY(int, equiptype);
  DW_COLUMN(std::vector<PieceName>, names);
  DW_COLUMN(std::vector<PieceImage>, imgs);
  DW_COLUMN(std::vector<WeightedAffix>, affixes);
};

struct AffixCountRow {
  DW_ROW;
  DW_KEY(int, rare);
  DW_COLUMN(int, count);
};

struct CharacteristicRow {
  DW_ROW;
  DW_KEY(int, type);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, rate);
  DW_COLUMN(int, ipower);
};

/// A skill that a piece can carry as its extra affix.
struct CharacteristicSkillRow {
  DW_ROW;
  DW_KEY(SkillId, skill);
  DW_COLUMN(int, skilllevel);
  DW_COLUMN(int, weight);
  DW_COLUMN(std::vector<ItemCount>, punishment_cost);
};

struct EnchantEffect {
  DW_ROW;
  DW_COLUMN(std::string, stateid);
  DW_COLUMN(Attr, name);
  DW_COLUMN(int, counta);
  DW_COLUMN(int, countb);
  DW_COLUMN(int, interval);
  DW_COLUMN(int, para2);
  DW_COLUMN(std::vector<ItemCount>, cover);
};

struct EnchantingRow {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int, rare);
  DW_COLUMN(std::string, img);
  DW_COLUMN(int, cost);
  DW_COLUMN(int, handbook);
  DW_COLUMN(int, equiptype);
  DW_COLUMN(int, equiplimit);
  DW_COLUMN(std::string, skill);
  DW_COLUMN(std::vector<EnchantEffect>, para);
};

/// How equipment is rolled, improved and taken apart.
struct ForgeTables {
  DW_TABLES;
  DW_TABLE(SlotLevelRow, EQUIPSLOT_UPGRADE);
  DW_TABLE(EquipUpRow, QX_EQUIPUP);
  DW_TABLE(IncreaseRow, QX_INCREASE);
  DW_TABLE(IncreaseCostRow, QX_INCREASECOST);
  DW_TABLE(DecomposeRow, EQUIPMENT_DECOMPOSE);
  DW_TABLE(DisenchantRow, QX_EQUIP_DISENCHANT);
  DW_TABLE(AffixRow, QX_AFFIX);
  DW_TABLE(EquipTypeAffixRow, QX_EQUIPTYPEAFFIX);
  DW_TABLE(AffixCountRow, QX_RANDOM_EQUIP_AFFIX);
  DW_TABLE(CharacteristicRow, QX_CHARACTERISTIC_IPOWER);
  DW_TABLE(CharacteristicSkillRow, QX_CHARACTERISTIC_SKILL);
  DW_TABLE(EnchantingRow, QX_ENCHANTING);
};

}  // namespace dw
