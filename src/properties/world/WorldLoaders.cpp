/*
 * Rearranges loaded table rows into the forms that lookups need: missions keyed by their order,
 * daily tasks and ladder grades sorted, unlock targets computed from ids. The loaders work in
 * place on the GameData they are given, so the tables they read must be filled before they run.
 * The MissionLists lookups then answer from what load_mission built, with null or 0 for anything
 * that is not there.
 */
#include <stdexcept>

#include "core/Format.h"
#include "properties/GameData.h"
#include "properties/Loaders.h"

namespace dw {
namespace {

void addSteps(std::map<int, Mission>& line, const std::string& heroid, const TaskGroup& group) {
  // Steps of all groups share one map, so a later step with an order already taken replaces the
  // earlier one.
  for (const TaskStep& step : group.order) line[step.order] = {heroid, group.targetid, group.skip, step};
}

const Mission* findStep(const std::map<int, Mission>& line, int order) {
  const auto step = line.find(order);
  // The pointer leads into the map and lasts only until that entry is erased or the map is
  // destroyed.
  return step == line.end() ? nullptr : &step->second;
}

template <class Row>
void setUnlockTargets(Table<Row>& table, int base) {
  for (Row& row : table.edit()) {
    const auto number = parseInteger(row.id);
    if (!number)
      throw std::runtime_error(fmt::format("{}: the id \"{}\" is not a number", table.name(), row.id));
    // With a base of 500, the id "7" becomes target 507.
    row.targetid = base + static_cast<int>(*number);
  }
}

}  // namespace

void load_mission(GameData& data) {
  MissionLists lists;
  for (const TaskGroup& group : data.QX_TASK1) addSteps(lists.main, "", group);
  for (const SideLineRow& line : data.QX_TASK2) {
    // Rows with the same heroid add to the same line, which is created by its first group.
    for (const TaskGroup& group : line.target) addSteps(lists.side[line.heroid], line.heroid, group);
  }
  lists.daily.assign(data.QX_TASK3.begin(), data.QX_TASK3.end());
  std::ranges::sort(lists.daily, {}, &DailyTaskRow::order);
  data.missionLoader = std::move(lists);
}

void load_event(GameData& data) {
  data.MY_QX_EVENT = data.QX_EVENT;
}

void load_raid(GameData& data) {
  setUnlockTargets(data.RAID, unlock::kRaid);
  setUnlockTargets(data.REWARD_TASK, unlock::kRewardTask);
}

void indexLadder(GameData& data) {
  data.MY_SEASON = data.QX_LADDERSEASON;
  std::vector<LadderEquipRow> grades(data.QX_LADDEREQUIP.begin(), data.QX_LADDEREQUIP.end());
  std::ranges::sort(grades, {}, &LadderEquipRow::ladder);
  data.MY_QX_LADDEREQUIP.assign(std::move(grades));
}

const Mission* MissionLists::getTask1(int order) const {
  return findStep(main, order);
}

const Mission* MissionLists::getTask2(const std::string& heroid, int order) const {
  const auto line = side.find(heroid);
  return line == side.end() ? nullptr : findStep(line->second, order);
}

int MissionLists::getTaskCount(int part) const {
  size_t count = 0;
  if (part == 1) count = main.size();
  if (part == 2) {
    for (const auto& [heroid, line] : side) count += line.size();
  }
  if (part == 3) count = daily.size();
  return static_cast<int>(count);
}

std::vector<RegionSkill> RegionMonsterRow::skills() const {
  std::vector<RegionSkill> list;
  for (const auto* skill : {&SKILL1, &SKILL2, &SKILL3, &SKILL4, &SKILL5}) {
    // The first empty slot ends the list: with SKILL1 and SKILL3 set but SKILL2 empty, only SKILL1
    // is returned.
    if (!*skill) break;
    list.push_back(**skill);
  }
  return list;
}

}  // namespace dw
