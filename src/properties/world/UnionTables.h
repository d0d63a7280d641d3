/*
 * Describes the rows for union bosses, union levels and the region map, and gathers their tables
 * in `UnionTables`. Several region rows spell a short list out as numbered columns, such as
 * `POSITION1` to `POSITION10` or `SKILL1` to `SKILL5`. Code that reads them has to name each
 * column, so adding one means extending that code as well. The map spots are read through
 * `regionSpot`, the skills of a monster through `skills`.
 */
#pragma once

#include "properties/world/CampaignTables.h"
#include "properties/world/RaidTables.h"

namespace dw {

/// What makes a boss appear for a union; `targetcount` is the hour, the amount or the power.
enum class BossOpening { DailyHour = 1, Kills = 2, Spending = 3, UnionPower = 4 };

struct GuildBossRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int, handbook);  ///< 1: listed
  // Decides how `targetid` and `targetcount` are read: for `Spending` they are a currency and an
  // amount, while for `DailyHour` the count is an hour of the day.
  DW_COLUMN(BossOpening, type);
  DW_COLUMN(std::string, targetid);  ///< the event to defeat or the currency to spend
  DW_COLUMN(int64_t, targetcount);
  DW_COLUMN(int, refreshtime);  ///< hours
  DW_COLUMN(int, lasttime);     ///< hours
  DW_COLUMN(int, count);        ///< fights a player
  DW_COLUMN(int, lv);
  DW_COLUMN(std::vector<WeightedItem>, lootlist);
  DW_COLUMN(EnemyGroup, enemygroup);
  DW_COLUMN(std::optional<ItemCount>, cost);
};

// One tier covers a span of places, both ends included: `rank` 2 with `rank1` 5 means second to
// fifth.
struct GuildBossTier {
  DW_ROW;
  DW_COLUMN(int, rank);   ///< first place
  DW_COLUMN(int, rank1);  ///< last place
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct GuildBossWinRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(std::vector<GuildBossTier>, rank);
};

struct UnionLevelRow {
  DW_ROW;
  DW_KEY(int, level);
  // An increment, not a total: the experience for a level is the sum of the rows up to it.
  DW_COLUMN(int64_t, exp);  ///< to rise from the level below
  DW_COLUMN(int, lootexp);  ///< percent more idle experience
  DW_COLUMN(int, unionsize);
};

struct CastleRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::string, img);
  DW_COLUMN(int, belongto);
  DW_COLUMN(int, x);
  DW_COLUMN(int, y);
  DW_COLUMN(int, yield);
  DW_COLUMN(std::string, bossid);
  DW_COLUMN(int, bosslv);
};

struct RegionSpot {
  DW_ROW;
  // `regionSpot` searches for this number through all regions and not within one, so it has to be
  // unique in the whole table. The number is not tied to the column: `POSITION1` of a row may hold
  // any position.
  DW_COLUMN(int, position);
  DW_COLUMN(int, x);
  DW_COLUMN(int, y);
};

// `regionSpot` lists these ten columns by name, so a column added here is not found until it is
// added there too.
struct RegionSpotsRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(RegionSpot, POSITION1);
  DW_COLUMN(RegionSpot, POSITION2);
  DW_COLUMN(RegionSpot, POSITION3);
  DW_COLUMN(RegionSpot, POSITION4);
  DW_COLUMN(RegionSpot, POSITION5);
  DW_COLUMN(RegionSpot, POSITION6);
  DW_COLUMN(RegionSpot, POSITION7);
  DW_COLUMN(RegionSpot, POSITION8);
  DW_COLUMN(RegionSpot, POSITION9);
  DW_COLUMN(RegionSpot, POSITION10);
};

struct RegionSkill {
  DW_ROW;
  DW_COLUMN(SkillId, skillid);
  DW_COLUMN(int, skilllevel);
};

struct RegionMonsterRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::string, img);
  DW_COLUMN(int, boss);
  // The skills must fill the columns from the first without a gap. If `SKILL2` is absent, `skills`
  // stops after `SKILL1` even when `SKILL3` is present.
  DW_COLUMN(std::optional<RegionSkill>, SKILL1);
  DW_COLUMN(std::optional<RegionSkill>, SKILL2);
  DW_COLUMN(std::optional<RegionSkill>, SKILL3);
  DW_COLUMN(std::optional<RegionSkill>, SKILL4);
  DW_COLUMN(std::optional<RegionSkill>, SKILL5);

  /// SKILL1 to SKILL5, up to the first that is absent.
  std::vector<RegionSkill> skills() const;
};

struct RegionBossRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, hp);
  DW_COLUMN(int, turn);
  DW_COLUMN(int, count);
  DW_COLUMN(int, pl);
  DW_COLUMN(int, bosslv);
};

/// Its items are plain text, because a region buff stands here under its skill id.
struct RegionLootGroup {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(int, count);
  DW_COLUMN(int, weightall);
  DW_DEFAULT(std::string, itemid1);
  DW_DEFAULT(int64_t, count1a);
  DW_DEFAULT(double, count1b);
  DW_DEFAULT(int, weight1a);
  DW_DEFAULT(double, weight1b);
  DW_DEFAULT(std::string, itemid2);
  DW_DEFAULT(int64_t, count2a);
  DW_DEFAULT(double, count2b);
  DW_DEFAULT(int, weight2a);
  DW_DEFAULT(double, weight2b);
  DW_DEFAULT(std::string, itemid3);
  DW_DEFAULT(int64_t, count3a);
  DW_DEFAULT(double, count3b);
  DW_DEFAULT(int, weight3a);
  DW_DEFAULT(double, weight3b);
};

struct RegionLootRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(RegionLootGroup, LOOT1);
  DW_COLUMN(RegionLootGroup, LOOT2);
  DW_COLUMN(RegionLootGroup, LOOT3);
};

struct RegionRankingTier {
  DW_ROW;
  // A tier has no column for its first rank, which follows from the tier before. With 1, 3 and -1
  // in a row, the second tier covers ranks 2 and 3 and the third covers everyone from rank 4 on,
  // so the tiers must be tested in order, with -1 handled apart from the comparison.
  DW_COLUMN(int, ranking);  ///< its last rank, -1 for all the rest
  DW_COLUMN(ItemId, itemid1);
  DW_COLUMN(int64_t, count1);
  DW_COLUMN(ItemId, itemid2);
  DW_COLUMN(int64_t, count2);
  // The third reward is a skill id, unlike the two items before it, so it can't be handled as an
  // `ItemCount`.
  DW_DEFAULT(SkillId, itemid3);
  DW_DEFAULT(int64_t, count3);
};

struct RegionRankingRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(RegionRankingTier, RANKING1);
  DW_COLUMN(RegionRankingTier, RANKING2);
  DW_COLUMN(RegionRankingTier, RANKING3);
  DW_COLUMN(RegionRankingTier, RANKING4);
  DW_COLUMN(RegionRankingTier, RANKING5);
};

struct RegionBuffRow {
  DW_ROW;
  // Keyed by skill id, the same type as the third reward of a `RegionRankingTier`.
  DW_KEY(SkillId, skillid);
  DW_COLUMN(int, belongto);
  DW_COLUMN(int, bufftype);
  DW_COLUMN(int, time);  ///< seconds
  DW_COLUMN(int, countlimit);
};

struct UnionTables {
  DW_TABLES;
  DW_TABLE(GuildBossRow, QX_GUILDBOSS);
  DW_TABLE(GuildBossWinRow, QX_GUILDBOSSWIN);
  // Reuses `RewardRow` from the raid tables, the row type of `QX_TEAMREWARD`.
  DW_TABLE(RewardRow, QX_GONGHUIZHAN);
  DW_TABLE(UnionLevelRow, QX_UNIONEXP);
  DW_TABLE(CastleRow, ZUB_REGION2);
  DW_TABLE(RegionSpotsRow, ZUB_REGIONPOSITION);
  DW_TABLE(RegionMonsterRow, ZUB_REGIONTRASH);
  DW_TABLE(RegionBossRow, ZUB_REGIONGVE);
  DW_TABLE(RegionLootRow, ZUB_REGIONLOOT);
  DW_TABLE(RegionRankingRow, ZUB_REGIONRANKINGREWARD);
  DW_TABLE(RegionBuffRow, ZUB_REGIONSKILLTIME);
};

}  // namespace dw
