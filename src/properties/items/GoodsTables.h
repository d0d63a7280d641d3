#pragma once

#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

struct CurrencyRow {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_DEFAULT(double, fordiamond);  ///< diamonds for each missing unit
  DW_COLUMN(LocalText, name);
  DW_DEFAULT(LocalText, des);
};

/// Where an item is found.
struct LootSource {
  DW_ROW;
  DW_COLUMN(std::string, lootid);  ///< "1" stage, "2" ladder shop, "3" PvP field, "4" raid, "5" package
  DW_DEFAULT(int, lootvalue);      ///< the number or id of that place
};

struct MaterialBase {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_DEFAULT(LocalText, name);
  DW_DEFAULT(std::string, img, "30001");
  DW_DEFAULT(int, rare);
  DW_DEFAULT(int, cost);
  DW_DEFAULT(double, fordiamond);  ///< diamonds for each missing unit
  DW_DEFAULT(LocalText, des);
  DW_COLUMN(std::vector<LootSource>, loot);
};

/// A shard: `count` of them combine into one `aim`.
struct ChipBase {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_DEFAULT(LocalText, name);
  DW_DEFAULT(std::string, img, "10017");
  DW_DEFAULT(int, rare);
  DW_DEFAULT(int, cost);
  DW_DEFAULT(LocalText, des);
  DW_DEFAULT(HeroId, heroid);
  DW_DEFAULT(int, star);
  DW_DEFAULT(ItemId, aim);
  DW_DEFAULT(int, count);
  DW_COLUMN(std::vector<LootSource>, loot);
};

/// From `counta` to `countb` of an item.
struct PackageContent {
  DW_ROW;
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, counta);
  DW_COLUMN(int64_t, countb);
  DW_COLUMN(int, weight);
};

/// A prop. Opening it draws `count` times from `reward` by weight.
struct PackageRow {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::string, img);
  DW_COLUMN(int, rare);
  DW_DEFAULT(int, prior);
  DW_COLUMN(LocalText, des);
  DW_DEFAULT(int, autoopen);
  DW_DEFAULT(int, cost);  ///< the sale value in gold
  DW_DEFAULT(int, hashero);
  DW_DEFAULT(int, judge);
  DW_DEFAULT(std::string, bossid, "0");
  DW_DEFAULT(int, count);
  DW_DEFAULT(int, weightall);
  DW_COLUMN(std::vector<PackageContent>, reward);
  DW_COLUMN(std::optional<std::string>, endtime);  ///< "2030-01-31 23:59:59"
  DW_DEFAULT(int, cyb);                            ///< 1: it has no Use button
};

/// A prop that grants a lasting skill.
struct SpecialPackageRow {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_COLUMN(SkillId, skill);
  DW_COLUMN(int, skilllevel);
  DW_COLUMN(std::vector<StateId>, states);
};

struct RewardBoxRow {
  DW_ROW;
  DW_KEY(ItemId, itemid);
  DW_COLUMN(std::vector<WeightedItem>, reward);
};

struct EngineSlot {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_DEFAULT(int, type);  ///< 0 takes any skill; 1, 2, 3 only one that costs rage, energy, mana
};

struct EngineRow {
  DW_ROW;
  DW_KEY(EngineId, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::string, img);
  DW_COLUMN(int, rare);
  DW_DEFAULT(std::string, author);
  DW_DEFAULT(int, handbook, 1);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int, startcd);  ///< turns before the first combo
  DW_COLUMN(int, cd);       ///< turns between two combos
  DW_DEFAULT(SkillId, skill);
  DW_COLUMN(std::vector<EngineSlot>, order);
};

struct TitleRow {
  DW_ROW;
  DW_KEY(int, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, rare);
  DW_COLUMN(int, count);
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int, time);
  DW_COLUMN(std::string, img);
};

struct AvatarRow {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::string, img);
  DW_DEFAULT(LocalText, des);
  DW_DEFAULT(int, flag, 1);
};

struct AvatarFrameRow {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_COLUMN(int, order);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::string, img);
};

/// Everything that a player collects, apart from heroes and equipment.
struct GoodsTables {
  DW_TABLES;
  DW_TABLE(CurrencyRow, QX_CURRENCY);
  DW_TABLE(MaterialBase, QX_MATERIAL);
  DW_TABLE(ChipBase, QX_CHIP);
  DW_TABLE(PackageRow, QX_PACKAGE);
  DW_TABLE(SpecialPackageRow, QX_SPECIALPACKAGE);
  DW_TABLE(RewardBoxRow, QX_DINGDING);
  DW_TABLE(EngineRow, QX_ENGINE);
  DW_TABLE(TitleRow, QX_TITLE);
  DW_TABLE(AvatarRow, QX_TOUXIANG);
  DW_TABLE(AvatarFrameRow, QX_TOUXIANGKUANG);

  Table<ChipBase> QX_M_CHIP;
  Table<MaterialBase> MY_QX_MATERIAL;
};

}  // namespace dw
