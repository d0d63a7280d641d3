/*
 * Describes raids, reward tasks, the abyss, team raids and dungeons, and gathers their tables in
 * `RaidTables`. Raids and reward tasks both keep their difficulties as a list of `RaidLayer`,
 * which `findLayer` reads by position. The list order is therefore part of the data's meaning: the
 * first element has to be layer 1.
 */
#pragma once

#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

/// One difficulty of a raid or a reward task. The weight of a reward is its chance in percent.
struct RaidLayer {
  DW_ROW;
  DW_COLUMN(int, layer);
  DW_COLUMN(int, level);  ///< of its enemies
  DW_DEFAULT(int, timer);
  DW_COLUMN(std::vector<WeightedItem>, rewards);
};

struct RaidEvent {
  DW_ROW;
  DW_COLUMN(EventId, eventid);
  DW_COLUMN(int, weight);
  DW_COLUMN(int, min_layer);
  DW_COLUMN(int, time_counter);  ///< seconds added to the run's limit
};

struct RaidRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(ItemCount, cost);
  DW_COLUMN(std::vector<RaidEvent>, event);
  DW_COLUMN(std::vector<RaidLayer>, raid_layer);

  // Not declared as a column like the fields above: it stays 0 until code assigns it.
  int targetid = 0;  ///< its unlock target
};

// Shared by `RewardTaskRow` and `TeamRaidRow`; unlike `RaidEvent` it has no weight and no lowest
// layer.
struct BossEvent {
  DW_ROW;
  DW_COLUMN(EventId, eventid);
};

struct RewardTaskRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, type);
  DW_COLUMN(int, merlevel);
  DW_COLUMN(int, members);
  DW_COLUMN(int, randcount);
  DW_COLUMN(int, count);  ///< tries
  DW_COLUMN(std::vector<BossEvent>, event);
  DW_COLUMN(std::vector<RaidLayer>, reward_task_layer);

  int targetid = 0;  ///< its unlock target
};

struct AbyssRow {
  DW_ROW;
  DW_KEY(int, id);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int, time);
  DW_COLUMN(EventId, targetid);
  DW_COLUMN(LocalText, targetdes);
  DW_COLUMN(int, limit);
  DW_COLUMN(std::vector<ItemCount>, cost);
  DW_COLUMN(std::vector<ItemCount>, lootlist);
};

struct TeamRaidRow {
  DW_ROW;
  DW_KEY(int, id);
  DW_COLUMN(int, order);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::string, unlock);
  DW_COLUMN(int, level);
  DW_COLUMN(int, members);
  DW_COLUMN(int, count);
  DW_COLUMN(std::vector<BossEvent>, event);
};

// Also the row type of `QX_GONGHUIZHAN` in `UnionTables`, so a changed column affects both tables.
struct RewardRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct DungeonCopy {
  DW_ROW;
  DW_COLUMN(std::string, id);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int, time);
  DW_COLUMN(int, limit);
  DW_COLUMN(ItemCount, cost);
};

struct DungeonRow {
  DW_ROW;
  DW_KEY(int, id);
  DW_COLUMN(std::string, targetid);
  DW_COLUMN(LocalText, targetdes);
  DW_COLUMN(int, targetlv);
  DW_COLUMN(LocalText, fubenname);
  DW_COLUMN(std::vector<DungeonCopy>, fuben);
};

/// Null when there is no such layer; they count from 1.
inline const RaidLayer* findLayer(const std::vector<RaidLayer>& layers, int layer) {
  // Goes by position and does not compare the `layer` column. With three layers, 3 gives index 2,
  // while 0 and 4 give null. The pointer leads into the caller's vector and is valid only while
  // that vector lives and is not resized.
  return layer >= 1 && layer <= std::ssize(layers) ? &layers[layer - 1] : nullptr;
}

struct RaidTables {
  DW_TABLES;
  DW_TABLE(RaidRow, RAID);
  DW_TABLE(RewardTaskRow, REWARD_TASK);
  DW_TABLE(AbyssRow, QX_SHENYUAN);
  DW_TABLE(TeamRaidRow, QX_TEAMRAID);
  DW_TABLE(RewardRow, QX_TEAMREWARD);
  DW_TABLE(DungeonRow, QX_FUBEN);
};

}  // namespace dw
