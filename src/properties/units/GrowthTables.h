#pragma once

#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

/// The factors of a star, and the cost of reaching it from the one below.
struct StarStep {
  DW_ROW;
  DW_COLUMN(int, star);
  DW_COLUMN(double, str);
  DW_COLUMN(double, inte);
  DW_COLUMN(double, vit);
  DW_COLUMN(double, spi);
  DW_COLUMN(int, maxlevel);
  DW_COLUMN(std::vector<ItemCount>, cost);
};

struct HeroStarRow {
  DW_ROW;
  DW_KEY(int, position);
  DW_COLUMN(std::vector<StarStep>, stars);
};

/// What reaching a rank from the one below takes.
struct RankStep {
  DW_ROW;
  DW_COLUMN(int, rank);
  DW_COLUMN(int, levelrequire);
  DW_COLUMN(std::vector<ItemCount>, cost);
};

struct HeroRankRow {
  DW_ROW;
  DW_KEY(int, position);
  DW_COLUMN(std::vector<RankStep>, ranklist);
};

struct RankValueRow {
  DW_ROW;
  DW_KEY(int, rank);
  DW_COLUMN(double, str);
  DW_COLUMN(double, inte);
  DW_COLUMN(double, vit);
  DW_COLUMN(double, spi);
};

/// The highest level that a skill slot or row may have; 0 while it is closed.
struct SkillCap {
  DW_ROW;
  DW_COLUMN(int, level);
};

/// The factors of a hero level, and the cost of reaching it from the one below.
struct UpgradeRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_DEFAULT(int, sp);
  DW_COLUMN(int64_t, exp);
  DW_COLUMN(int64_t, chip);
  DW_COLUMN(double, health);
  DW_COLUMN(double, arm);
  DW_COLUMN(double, mr);
  DW_COLUMN(double, ad);
  DW_COLUMN(double, ap);
  DW_COLUMN(std::vector<SkillCap>, skilllevel);
};

struct TalentUpgradeRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(int64_t, talentexp);  ///< from this level to the next
  DW_COLUMN(double, health);
  DW_COLUMN(double, arm);
  DW_COLUMN(double, mr);
  DW_COLUMN(double, ad);
  DW_COLUMN(double, ap);
  DW_COLUMN(double, str);
  DW_COLUMN(double, inte);
  DW_COLUMN(double, vit);
  DW_COLUMN(double, spi);
  DW_COLUMN(std::vector<SkillCap>, skilllevel);
};

struct SkillStep {
  DW_ROW;
  DW_COLUMN(int, skill_level);
  DW_COLUMN(std::vector<ItemCount>, cost);
};

struct HeroSkillUpgradeRow {
  DW_ROW;
  DW_KEY(int, rare);
  DW_DEFAULT(int, all_use_maxlevel);
  DW_COLUMN(std::vector<SkillStep>, skills);
};

struct TalentSkillUpgradeRow {
  DW_ROW;
  DW_KEY(int, skill_pos);
  DW_DEFAULT(int, all_use_maxlevel);
  DW_COLUMN(std::vector<SkillStep>, skills);
};

struct StarMaterialRow {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_COLUMN(int, star);
  DW_COLUMN(int, position);
  DW_COLUMN(int, count);  ///< so many combine into one of `aim`
  DW_COLUMN(ItemId, aim);
  DW_COLUMN(std::optional<ItemCount>, cost);
};

struct LevelExpRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

/// What taking a hero apart gives: shards by rarity, star material by star and class.
struct ShardYieldRow {
  DW_ROW;
  DW_KEY(int, rare);
  DW_COLUMN(int64_t, count);
};

struct StarMaterialYieldRow {
  DW_ROW;
  DW_KEY(int, star);
  DW_COLUMN(int64_t, count);
};

struct PositionMaterialRow {
  DW_ROW;
  DW_KEY(int, position);
  DW_COLUMN(ItemId, itemid);
};

struct GrowthTables {
  DW_TABLES;
  DW_TABLE(HeroStarRow, HERO_STAR);
  DW_TABLE(HeroRankRow, HERO_RANK);
  DW_TABLE(RankValueRow, QX_RANKVALUE);
  DW_TABLE(UpgradeRow, QX_UPGRADE);
  DW_TABLE(HeroSkillUpgradeRow, HERO_SKILL_UPGRADE);
  DW_TABLE(TalentUpgradeRow, QX_TALENTUPGRADE);
  DW_TABLE(TalentSkillUpgradeRow, TALENT_SKILL_UPGRADE);
  DW_TABLE(StarMaterialRow, QX_STARMATERIAL);
  DW_TABLE(LevelExpRow, QX_LVEXP);
  DW_TABLE(ShardYieldRow, QX_FENJIETOCHIP);
  DW_TABLE(StarMaterialYieldRow, QX_FENJIETODOGFOOD);
  DW_TABLE(PositionMaterialRow, QX_POSITIONTODOGFOOD);

  int MAX_STAR = 0;
  /// The final caps of a hero's skill slots and of the protagonist's skill rows.
  std::vector<SkillCap> SKILL_MAXLEVEL;
  std::vector<SkillCap> TALENTSKILL_MAXLEVEL;
};

}  // namespace dw
