#pragma once

#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

/// A loot entry. Without a weight it is sure; with one, the weight is its chance in percent.
struct StageLoot {
  DW_ROW;
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_COLUMN(std::optional<int>, weight);
};

/// A stage of the campaign.
struct StageRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(int, level);  ///< of its battles, before the offsets
  DW_COLUMN(int, merlevel);
  DW_COLUMN(int64_t, recommand_power);
  DW_COLUMN(int, max_team_num);
  DW_COLUMN(int, max_team_num_event_process);
  DW_COLUMN(int, equipment_level);
  DW_COLUMN(int, leader_exp_gain);
  DW_COLUMN(int, must_event_count);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int64_t, gold);  ///< idle income a second
  DW_COLUMN(int64_t, exp);   ///< idle income a second
  DW_COLUMN(std::string, bg);
  DW_COLUMN(std::string, map);
  DW_COLUMN(std::string, layer);  ///< the scenery set
  DW_COLUMN(std::vector<StageLoot>, lootlist);
};

struct AreaStage {
  DW_ROW;
  DW_COLUMN(int, order);
};

struct AreaRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, merlevel);  ///< the fight level needed to enter
  DW_COLUMN(std::vector<AreaStage>, daguan);
};

struct ExplorationRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(LocalText, exploration);
};

enum class EventType { Battle = 0, Exchange = 1, Dialogue = 2 };

struct EventLoot {
  DW_ROW;
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_DEFAULT(int, weight, 100);
  DW_DEFAULT(double, weightb);
  DW_COLUMN(std::optional<int>, startloot);
};

struct EventAnswer {
  DW_ROW;
  DW_COLUMN(LocalText, answer);
  DW_COLUMN(EventId, eventid);  ///< the follow-up event
};

struct EnemyEntry {
  DW_ROW;
  DW_COLUMN(EnemyId, enemyid);
  DW_DEFAULT(int, count, 1);
  DW_DEFAULT(int, enemylv);  ///< added to the battle level
};

struct EnemyGroup {
  DW_ROW;
  DW_DEFAULT(int, hpbar, 1);  ///< 0 or below: endless
  DW_COLUMN(std::vector<EnemyEntry>, enemy);
};

struct EventInfo {
  DW_ROW;
  DW_KEY(EventId, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_DEFAULT(int, quality, 1);
  DW_DEFAULT(int, eventlv);      ///< added to the stage's level
  DW_DEFAULT(EnemyId, deshero);  ///< the speaker, or empty
  DW_DEFAULT(EventType, type);
  DW_COLUMN(std::vector<EventLoot>, lootlist);  ///< empty: the stage's loot
  DW_COLUMN(std::vector<EventAnswer>, question);
  DW_DEFAULT(EnemyGroup, enemygroup);
  DW_COLUMN(std::optional<ItemCount>, cost);
  DW_COLUMN(std::optional<int64_t>, reczhanli);
  DW_DEFAULT(LocalText, author);
  DW_COLUMN(std::optional<int>, call);
  DW_COLUMN(std::optional<int>, condition);
};

/// The features that a main-line event opens. Ranges are a base plus a number.
namespace unlock {
inline constexpr int kPvpFields = 1;
inline constexpr int kEquipment = 2;
inline constexpr int kLadder = 3;
inline constexpr int kUnion = 4;
inline constexpr int kRewardTasks = 6;
inline constexpr int kEventBag = 7;
inline constexpr int kEngines = 12;
inline constexpr int kTeamSize = 100;    ///< plus the size
inline constexpr int kPvpField = 200;    ///< plus the field, less one
inline constexpr int kRaid = 300;        ///< plus the raid
inline constexpr int kTalent = 500;      ///< plus the class; alone, the starting classes
inline constexpr int kRewardTask = 600;  ///< plus the task
}  // namespace unlock

struct ChainEvent {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(int, cox);
  DW_COLUMN(int, coy);
  DW_COLUMN(EventId, eventid);
  DW_DEFAULT(int, targetid);  ///< see `unlock`, 0 for none
  DW_DEFAULT(LocalText, targetdes);
};

/// The main line of a stage. The event of order n is entry n - 1.
struct ChainRow {
  DW_ROW;
  DW_KEY(int, id);
  DW_COLUMN(std::vector<ChainEvent>, event);
};

struct PoolEvent {
  DW_ROW;
  DW_COLUMN(std::string, daguan);  ///< a stage number, or "0" for any
  DW_COLUMN(EventId, eventid);
  DW_COLUMN(int, weight);
  DW_COLUMN(int, call);
};

/// The events that turn up while idling in an area; row "0" is common to all.
struct EventPoolRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(std::vector<PoolEvent>, event);
};

struct ListedEvent {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(EventId, eventid);
};

struct EventListRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(std::vector<ListedEvent>, event);
};

struct WeightedEvent {
  DW_ROW;
  DW_COLUMN(EventId, eventid);
  DW_COLUMN(int, weight);
};

struct EventBoxRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(std::vector<WeightedEvent>, event);
};

struct LevelOffsetRow {
  DW_ROW;
  DW_KEY(int, process);
  DW_COLUMN(int, level_offset);
};

struct HormoneRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(int, exp);  ///< to rise from the level below
  DW_COLUMN(int, gold_per);
  DW_COLUMN(int, exp_per);
  DW_COLUMN(int, pve_damage_up_per);
};

struct HormoneTotalRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(int, rate);       ///< percent chance that a tap injects a dose
  DW_COLUMN(int, last_time);  ///< minutes a dose
  DW_COLUMN(int, total_count);
};

/// A fight level.
struct MercenaryRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int64_t, score);
};

struct CampaignTables {
  DW_TABLES;
  DW_TABLE(StageRow, QX_DAGUAN);
  DW_TABLE(AreaRow, QX_AREA);
  DW_TABLE(ExplorationRow, QX_DAGUANDES);
  DW_TABLE(EventInfo, QX_EVENT);
  DW_TABLE(ChainRow, QX_EVENT1);
  DW_TABLE(EventPoolRow, QX_EVENT2);
  DW_TABLE(EventListRow, QX_EVENT3);
  DW_TABLE(EventBoxRow, EVENTBOX);
  DW_TABLE(LevelOffsetRow, MAIN_PROCESS_LEVEL_OFFSET);
  DW_TABLE(HormoneRow, HORMONES);
  DW_TABLE(HormoneTotalRow, HORMONES_TOTAL_LEVEL);
  DW_TABLE(MercenaryRow, QX_MERCENARY);

  Table<EventInfo> MY_QX_EVENT;  ///< shares the rows of QX_EVENT
};

}  // namespace dw
