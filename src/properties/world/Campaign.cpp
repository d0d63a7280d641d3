/*
 * Answers questions about the idle campaign from the tables in `GameData` and keeps no state of
 * its own. Stage and area lookups turn a missing row into null, an empty optional or 0. The unlock
 * questions share one walk over the main lines, `forEachUnlock`, and differ in which of the
 * visited events they keep.
 */
#include "properties/world/Campaign.h"

#include "core/Calendar.h"
#include "properties/GameData.h"

namespace dw {
namespace {

constexpr int kSeniorMonthCardBonus = 10;

/// Calls `visit(place, target)` for each main-line event that opens something, in campaign order.
template <class Visit>
void forEachUnlock(const GameData& data, Visit visit) {
  for (const ChainRow& chain : data.QX_EVENT1) {
    for (const ChainEvent& event : chain.event) {
      if (event.targetid != 0) visit(CampaignProgress{chain.id, event.order}, event.targetid);
    }
  }
}

/// 0 for a target that is not a team size.
int teamSizeOf(int target) {
  // Target 104 gives size 4, while 200 and up are PvP fields and give 0.
  return target >= unlock::kTeamSize && target < unlock::kPvpField ? target - unlock::kTeamSize : 0;
}

}  // namespace

const AreaRow* getAreaById(const GameData& data, int stage) {
  for (const AreaRow& area : data.QX_AREA) {
    if (std::ranges::count(area.daguan, stage, &AreaStage::order) > 0) return &area;
  }
  return nullptr;
}

std::optional<int> getAreaByDaguan(const GameData& data, int stage) {
  const AreaRow* area = getAreaById(data, stage);
  return area ? std::optional(area->order) : std::nullopt;
}

int fightLevelNeeded(const GameData& data, int stage) {
  const AreaRow* area = getAreaById(data, stage);
  return area ? area->merlevel : 0;
}

const MercenaryRow* getMercenaryByLevel(const GameData& data, int level) {
  return data.QX_MERCENARY.find(level);
}

int fightLevelOfScore(const GameData& data, int64_t score) {
  int level = 1;
  for (const MercenaryRow& row : data.QX_MERCENARY) {
    // Taking the maximum makes the result independent of the order of the rows. A score below
    // every row leaves level 1.
    if (score >= row.score) level = std::max(level, row.level);
  }
  return level;
}

int chainLength(const GameData& data, int stage) {
  const ChainRow* chain = data.QX_EVENT1.find(stage);
  return chain ? static_cast<int>(chain->event.size()) : 0;
}

const ChainEvent* findChainEvent(const GameData& data, int stage, int order) {
  // A stage without a row has length 0, so every order fails here and `at` below is reached only
  // for a row that exists.
  if (order < 1 || order > chainLength(data, stage)) return nullptr;
  return &data.QX_EVENT1.at(stage).event[order - 1];
}

int campaignBattleLevel(const GameData& data, const EventInfo& event, int stage, int order) {
  const StageRow* row = data.QX_DAGUAN.find(stage);
  const LevelOffsetRow* offset = data.MAIN_PROCESS_LEVEL_OFFSET.find(order);
  // An order without a row of its own uses row 0. With `eventlv` 2, a stage of level 50 and an
  // offset of 3, the battle level is 55.
  if (!offset) offset = data.MAIN_PROCESS_LEVEL_OFFSET.find(0);
  return event.eventlv + (row ? row->level : 0) + (offset ? offset->level_offset : 0);
}

const EnemyRow* firstEnemy(const GameData& data, const EnemyGroup& group) {
  return group.enemy.empty() ? nullptr : data.QX_ENEMY.find(group.enemy.front().enemyid);
}

const EnemyRow* firstEnemy(const GameData& data, const EventId& event) {
  const EventInfo* info = data.QX_EVENT.find(event);
  return info ? firstEnemy(data, info->enemygroup) : nullptr;
}

std::set<int> reachedTargets(const GameData& data, CampaignProgress progress) {
  std::set<int> targets;
  forEachUnlock(data, [&](CampaignProgress place, int target) {
    // The stage is compared before the order: progress (3, 0) includes (2, 5) but not (3, 1).
    if (place <= progress) targets.insert(target);
  });
  return targets;
}

int unlockedTeamSize(const GameData& data, CampaignProgress progress) {
  int size = kStartingTeamSize;
  // Targets that are not team sizes count as 0 here and cannot lower the result.
  for (const int target : reachedTargets(data, progress)) size = std::max(size, teamSizeOf(target));
  return size;
}

std::optional<int> nextTeamSize(const GameData& data, int size) {
  std::optional<int> next;
  forEachUnlock(data, [&](CampaignProgress, int target) {
    // The floor of 0 keeps other targets, whose size is 0, from matching when `size` is negative.
    if (!next && teamSizeOf(target) > std::max(size, 0)) next = teamSizeOf(target);
  });
  return next;
}

std::optional<CampaignProgress> unlockPlace(const GameData& data, int target) {
  std::optional<CampaignProgress> last;
  forEachUnlock(data, [&](CampaignProgress place, int carried) {
    // Later matches overwrite earlier ones, so the whole walk has to run.
    if (carried == target) last = place;
  });
  return last;
}

int idleExpBonus(const GameData& data, bool seniorMonthCard, int unionLevel) {
  const UnionLevelRow* level = data.QX_UNIONEXP.find(unionLevel);
  return (seniorMonthCard ? kSeniorMonthCardBonus : 0) + (level ? level->lootexp : 0);
}

const HormoneTotalRow& hormoneTotal(const GameData& data, int totalLevel) {
  // The clamp yields 1 up to the row count, so the levels of the table must run from 1 without
  // gaps.
  return data.HORMONES_TOTAL_LEVEL.at(std::max(1, std::min(totalLevel, data.HORMONES_TOTAL_LEVEL.count())));
}

int64_t hormoneSecondsLeft(const HormoneTotalRow& total, int doses, int64_t since, int64_t now) {
  // Two doses of 30 minutes begun at 1000 leave 3600 + 1000 - 2000 = 2600 seconds at 2000.
  return std::max<int64_t>(0, kSecondsPerMinute * total.last_time * doses + since - now);
}

int hormoneDosesLeft(const HormoneTotalRow& total, int64_t secondsLeft) {
  const int64_t dose = total.last_time * kSecondsPerMinute;
  // Rounds up: with doses of 1800 seconds, 2600 seconds left give 2 doses, 1 second gives 1 and 0
  // gives 0. `last_time` must be above 0, as it is part of the divisor.
  return static_cast<int>((secondsLeft + dose - 1) / dose);
}

}  // namespace dw
