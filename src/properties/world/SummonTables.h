/*
 * Describes the level, price and prize rows of the summon boxes and lotteries, and gathers their
 * tables in `SummonTables`. `summonLevel` walks the level rows in order, and the price functions
 * read `DrawPriceRow`.
 */
#pragma once

#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

struct RarityWeight {
  DW_ROW;
  DW_COLUMN(int, weight);  ///< of 10000
  DW_COLUMN(int, rare);
  DW_DEFAULT(int, rate_unique);
};

struct SummonLevelRow {
  DW_ROW;
  DW_KEY(int, level);
  // `summonLevel` subtracts these one after another, so they are increments and the rows must
  // ascend by level. With 0, 100 and 200, level 3 takes 300 in all.
  DW_COLUMN(int64_t, exp);  ///< beyond the level below
  DW_DEFAULT(int, ipower);
  DW_COLUMN(std::vector<RarityWeight>, weights);
};

struct DrawPriceRow {
  DW_ROW;
  // Row 1 must exist in both price tables: it names the stone for pull counts without a row, and
  // its cost is taken as the price of one equipment pull.
  DW_KEY(int, order);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, exp_count);
  DW_COLUMN(int, count);  ///< pulls
  DW_COLUMN(ItemCount, cost);
};

/// What a draw of the rarity `id` may give.
struct RarityPoolRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(std::vector<WeightedItem>, rewards);
};

struct LotteryRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_COLUMN(int, weight);
  DW_COLUMN(int, will);
  DW_COLUMN(int, lootshow);
  DW_DEFAULT(int, up);  ///< 1 marks a row whose chance is raised for now
};

struct SoulRewardRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(ItemId, rewardid);
  DW_COLUMN(int64_t, count);
};

struct SummonTables {
  DW_TABLES;
  DW_TABLE(SummonLevelRow, SUMMON_BOX_1000_EXP);
  DW_TABLE(SummonLevelRow, SUMMON_BOX_EQUIP_EXP);
  DW_TABLE(SummonLevelRow, RANDOM_EVENT_1000_EXP);
  DW_TABLE(DrawPriceRow, LOTTERY_SUMMON);
  DW_TABLE(DrawPriceRow, LOTTERY_SUMMON_EQUIP);
  DW_TABLE(RarityPoolRow, SUMMON_BOX_1000);
  DW_TABLE(RarityPoolRow, SUMMON_BOX_UNIQUE_EQUIP);
  DW_TABLE(LotteryRow, QX_LOTTERY_1000);
  DW_TABLE(LotteryRow, QX_LOTTERY_1001);
  DW_TABLE(LotteryRow, QX_LOTTERY_1002);
  DW_TABLE(LotteryRow, QX_LOTTERY_100001);
  DW_TABLE(SoulRewardRow, ZUB_SOULREWARD);
};

}  // namespace dw
