/*
 * Describes the rows of the field, boss, activity and ladder tables, and gathers those tables in
 * `PvpTables`. Structs with a key are rows of a table; those without one are nested in a row as a
 * column or as elements of a list column. The ladder lookups scan `QX_LADDERMODE` and
 * `QX_LADDERSEASON` from the first row on, so the order of those rows affects the result.
 */
#pragma once

#include "properties/world/EconomyTables.h"

namespace dw {

struct FieldDrop {
  DW_ROW;
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_COLUMN(double, countb);
};

struct FieldLoot {
  DW_ROW;
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_COLUMN(int, weight);
  DW_COLUMN(double, weightb);
};

/// On a field map `x` counts from the left and `y` down from the top of a band 960 high.
struct FieldMine {
  DW_ROW;
  DW_COLUMN(int, id);
  DW_COLUMN(int, x);
  DW_COLUMN(int, y);
  DW_COLUMN(int, type);
  DW_COLUMN(int, yield);
  DW_COLUMN(std::string, img);
};

struct FieldMonster {
  DW_ROW;
  DW_COLUMN(EventId, eventid);
  DW_COLUMN(int, weight);
  DW_COLUMN(int, buffcount);
};

struct PvpFieldRow {
  DW_ROW;
  DW_KEY(int, fieldid);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::string, img);
  DW_COLUMN(int, yield);
  DW_COLUMN(int, bufflimit);
  DW_COLUMN(int, merlevel);
  DW_COLUMN(SkillId, buffid);
  DW_COLUMN(std::string, buffimg);
  DW_COLUMN(FieldDrop, daguanreward);
  DW_COLUMN(std::vector<FieldLoot>, lootlist);
  DW_COLUMN(std::vector<FieldMine>, kuangdian);
  DW_COLUMN(std::vector<FieldMonster>, event);
};

struct FieldSpot {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(int, x);
  DW_COLUMN(int, y);
};

// Uses the same `fieldid` key as `PvpFieldRow`. The column `order` is the list of spots, while the
// `order` inside a spot is a number.
struct FieldSpotsRow {
  DW_ROW;
  DW_KEY(int, fieldid);
  DW_COLUMN(std::vector<FieldSpot>, order);
};

struct BossDay {
  DW_ROW;
  DW_COLUMN(int, day);
};

struct PvpBossRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(std::vector<BossDay>, day);
};

struct PvpActivityRow {
  DW_ROW;
  DW_KEY(EventId, eventid);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(std::string, starttime);
  DW_COLUMN(std::string, endtime);
};

struct LadderLevel {
  DW_ROW;
  DW_COLUMN(int, level);  ///< 5 is the lowest, 1 the highest
  // The least score that gives this level. `getLadderModeLv` keeps the last step reached: with
  // level 5 at 1000, 4 at 1100 and 3 at 1200, a score of 1150 gives level 4.
  DW_COLUMN(int, score);
};

/// A division of the graded arena.
struct LadderModeRow {
  DW_ROW;
  DW_KEY(int, mode);
  DW_COLUMN(LocalText, name);
  // The least score of the division, except that `getGradeByScore` also puts every score below the
  // first row's into that first row.
  DW_COLUMN(int, score);
  DW_COLUMN(double, losepercent);
  DW_COLUMN(int, k);
  DW_COLUMN(std::vector<LadderLevel>, level);
};

struct LadderEquipRow {
  DW_ROW;
  DW_KEY(int, ladder);
  DW_COLUMN(int, grade);
};

// Used by both `SeasonRow` and `LadderTrialRow`, so a changed column affects two tables.
struct LadderTask {
  DW_ROW;
  DW_COLUMN(int, targetcount);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct SeasonReward {
  DW_ROW;
  DW_COLUMN(int, ladder);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct SeasonEquipment {
  DW_ROW;
  DW_COLUMN(std::string, targetid);
  DW_COLUMN(ItemId, equipid);
};

struct SeasonRow {
  DW_ROW;
  DW_KEY(int, season);
  // Text that `getCurrentSeason` turns into a timestamp. The row has no end column, because the
  // end is derived as `kSeasonSeconds` after the start; where two seasons overlap, the earlier row
  // wins.
  DW_COLUMN(std::string, starttime);
  DW_COLUMN(std::string, taskid);
  DW_COLUMN(std::vector<LadderTask>, task);
  DW_COLUMN(std::vector<SeasonReward>, ladder);
  DW_COLUMN(std::vector<SeasonEquipment>, qx);
};

struct OrderedItem {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
};

// One row covers a span of places: `ranking` 4 with `ranking1` 10 means fourth to tenth.
struct LadderDailyRow {
  DW_ROW;
  DW_KEY(int, ladder);
  DW_COLUMN(int, ranking);   ///< first place
  DW_COLUMN(int, ranking1);  ///< last place
  DW_COLUMN(std::vector<OrderedItem>, order);
};

struct LadderRuleRow {
  DW_ROW;
  DW_KEY(std::string, targetid);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
};

struct LadderRankingRow {
  DW_ROW;
  DW_KEY(int, result);
  DW_COLUMN(int, ranking);
  DW_COLUMN(int, itemid);
  DW_COLUMN(int64_t, count);
};

struct LadderTrialRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(std::vector<LadderTask>, task);
};

struct LadderWinReward {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(int, weight);
  DW_COLUMN(std::vector<WeightedItem>, reward);
};

// Weights stand on two levels here: each entry of `order` has its own, and the items in its
// `reward` are weighted again.
struct LadderWinRow {
  DW_ROW;
  DW_KEY(int, result);
  DW_COLUMN(std::vector<LadderWinReward>, order);
};

struct PvpTables {
  DW_TABLES;
  DW_TABLE(PvpFieldRow, QX_PVPFIELD);
  DW_TABLE(FieldSpotsRow, QX_PVPPOSITION);
  DW_TABLE(PvpBossRow, QX_PVPBOSS);
  DW_TABLE(PvpActivityRow, QX_PVPHUODONG);
  DW_TABLE(LadderModeRow, QX_LADDERMODE);
  DW_TABLE(LadderEquipRow, QX_LADDEREQUIP);
  DW_TABLE(SeasonRow, QX_LADDERSEASON);
  DW_TABLE(LadderDailyRow, QX_LADDERDAILY);
  DW_TABLE(LadderRuleRow, QX_LADDERQXMODE);
  DW_TABLE(PurchasePriceRow, QX_LADDERCHONGZHI);
  DW_TABLE(PurchasePriceRow, ZUB_LADDERCHONGZHI);
  DW_TABLE(LadderRankingRow, QX_LADDERRANKING);
  DW_TABLE(LadderTrialRow, QX_LADDERSHILIAN);
  DW_TABLE(LadderWinRow, QX_LADDERWIN);

  // Since the rows are shared, a change made to a season through one table shows in the other.
  Table<SeasonRow> MY_SEASON;               ///< shares the rows of QX_LADDERSEASON
  Table<LadderEquipRow> MY_QX_LADDEREQUIP;  ///< in ascending `ladder`
};

}  // namespace dw
