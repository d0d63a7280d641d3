#pragma once

#include <map>

#include "properties/ItemCount.h"
#include "properties/table/Table.h"

namespace dw {

/// What the rows of the task tables count, by their `targetid`.
namespace target {
// Achievements and activities, in all.
inline constexpr int kLoginDays = 1;
inline constexpr int kDiamondsSpent = 3;
inline constexpr int kStoneDraws = 5;
inline constexpr int kHeroKinds = 6;
inline constexpr int kHeroesAtLevel50 = 7;
inline constexpr int kStage = 8;
inline constexpr int kPower = 9;
inline constexpr int kLadderWins = 10;
inline constexpr int kMinesRobbed = 11;
inline constexpr int kPvpPointsEarned = 12;
inline constexpr int kBounties = 13;
inline constexpr int kWeaponsObtained = 15;
inline constexpr int kSlotsAtLevel10 = 16;
inline constexpr int kPvpHelps = 17;
inline constexpr int kEvents = 20;
inline constexpr int kBattlesToday = 21;
inline constexpr int kRaidClears = 27;
// Side lines: the goal is an id in the progress record's list.
inline constexpr int kHeroObtained = 121;
inline constexpr int kHeroAdvanced = 122;
inline constexpr int kTalentAtLevel60 = 123;
// Daily tasks.
inline constexpr int kDailyEvents = 201;
inline constexpr int kDailyBounties = 202;
inline constexpr int kDailyPvpMonsters = 203;
inline constexpr int kDailyMines = 204;
inline constexpr int kDailySlotUpgrades = 205;
inline constexpr int kDailySkillUpgrades = 206;
inline constexpr int kDailyPurchases = 209;
inline constexpr int kDailyTasksDone = 211;
// The main line: the best so far, or a total.
inline constexpr int kMainStage = 10100;
inline constexpr int kMainEvents = 10150;    ///< main-line events cleared
inline constexpr int kMainTeamSize = 10200;  ///< members of the line-up, the protagonist included
inline constexpr int kMainHeroLevel = 10250;
inline constexpr int kMainPower = 10300;
inline constexpr int kMainTalentLevel = 10350;
inline constexpr int kMainStoneDraws = 10400;
inline constexpr int kMainHeroRank = 10450;
inline constexpr int kMainSkillUpgrades = 10500;
inline constexpr int kMainSlotUpgrades = 10550;
inline constexpr int kMainPvpMonsters = 10600;
inline constexpr int kMainBounties = 10650;
inline constexpr int kMainRaidClears = 10700;
}  // namespace target

struct TaskStep {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(int, type);  ///< 1 beginner, 2 main line, 3 side line
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int64_t, targetcount);
  DW_DEFAULT(int64_t, targetcount1);
  DW_COLUMN(int, whether);  ///< 1: shown as yes or no
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct TaskGroup {
  DW_ROW;
  DW_KEY(int, targetid);
  DW_COLUMN(int, skip);  ///< jump code of the go-to button
  DW_COLUMN(std::vector<TaskStep>, order);
};

struct SideLineRow {
  DW_ROW;
  DW_KEY(std::string, heroid);
  DW_COLUMN(std::vector<TaskGroup>, target);
};

struct DailyTaskRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(int, skip);
  DW_COLUMN(int, targetid);
  DW_COLUMN(int, type);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::string, view_ad);
  DW_COLUMN(int64_t, targetcount);
  DW_COLUMN(int, whether);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct TaskTargetRow {
  DW_ROW;
  DW_KEY(int, targetid);
};

struct GoalLevel {
  DW_ROW;
  DW_COLUMN(int, order);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int64_t, targetcount);
  DW_DEFAULT(int64_t, targetcount1);
  DW_DEFAULT(int, limit);  ///< claims of an item goal, no limit below 0
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct AchievementRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(int, targetid);
  DW_COLUMN(std::vector<GoalLevel>, order);
};

/// A server-opening activity has `lasttime`, a dated one `starttime` and `endtime`.
struct ActivityRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, activity);
  DW_COLUMN(int, targetid);
  DW_COLUMN(std::string, img);
  DW_DEFAULT(int, lasttime);  ///< days, -1 for ever
  DW_DEFAULT(std::string, starttime);
  DW_DEFAULT(std::string, endtime);
  DW_COLUMN(int, cycle);         ///< 1: one level a day
  DW_COLUMN(ItemId, consumeid);  ///< the item that it counts, or empty
  DW_COLUMN(std::vector<GoalLevel>, order);
};

struct SignRewardRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_DEFAULT(LocalText, des);
  DW_COLUMN(int, targetid);
  DW_COLUMN(int, targetcount);
  DW_DEFAULT(int, choose);  ///< 1: the player picks one reward
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct FirstRechargeRow {
  DW_ROW;
  DW_KEY(std::string, id);
  DW_COLUMN(LocalText, activity);
  DW_COLUMN(int, targetid);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(std::vector<ItemCount>, reward);
};

struct Mission {
  std::string heroid;  ///< the side line; empty on the main line
  int targetid = 0;
  int skip = 0;
  TaskStep data;
};

/// The missions in the order in which they are played.
struct MissionLists {
  std::map<int, Mission> main;
  std::map<std::string, std::map<int, Mission>> side;
  std::vector<DailyTaskRow> daily;

  /// Null past the end of the line.
  const Mission* getTask1(int order) const;
  const Mission* getTask2(const std::string& heroid, int order) const;
  /// Of part 1 (main line), 2 (all side lines) or 3 (daily).
  int getTaskCount(int part) const;
};

struct TaskTables {
  DW_TABLES;
  DW_TABLE(TaskGroup, QX_TASK1);
  DW_TABLE(SideLineRow, QX_TASK2);
  DW_TABLE(DailyTaskRow, QX_TASK3);
  DW_TABLE(TaskTargetRow, QX_TASKTARGET);
  DW_TABLE(AchievementRow, QX_TASKCHENGJIU);
  DW_TABLE(ActivityRow, QX_TASKKAIFU1);
  DW_TABLE(ActivityRow, QX_TASKKAIFU2);
  DW_TABLE(ActivityRow, QX_TASKRICHANG);
  DW_TABLE(SignRewardRow, QX_TASKSANQIAN1);
  DW_TABLE(SignRewardRow, QX_TASKSANQIAN2);
  DW_TABLE(SignRewardRow, QX_TASKLEIJI);
  DW_TABLE(SignRewardRow, QX_TASKSEVEN);
  DW_TABLE(FirstRechargeRow, QX_TASKSHOUCHONG);

  MissionLists missionLoader;
};

}  // namespace dw
