#pragma once

// Rules of the idle campaign that client and server must agree on.

#include <set>

#include "properties/world/CampaignTables.h"

namespace dw {

struct EnemyRow;
struct GameData;

/// Events of the bag have an order from here up; those below are on a main line.
inline constexpr int kFirstBagOrder = 10000;
/// The server grants one event at this interval, until the bag is full.
inline constexpr int64_t kSecondsPerBagEvent = 480;
inline constexpr int kEventBagSize = 50;
inline constexpr int kStartingTeamSize = 3;

/// How far a player has come: every stage below `stage`, and its main line up to `order`.
struct CampaignProgress {
  int stage = 1;
  int order = 0;

  auto operator<=>(const CampaignProgress&) const = default;
};

/// The first area that lists the stage, or null.
const AreaRow* getAreaById(const GameData& data, int stage);
std::optional<int> getAreaByDaguan(const GameData& data, int stage);
/// 0 for a stage outside every area.
int fightLevelNeeded(const GameData& data, int stage);
/// Null past the highest fight level.
const MercenaryRow* getMercenaryByLevel(const GameData& data, int level);
int fightLevelOfScore(const GameData& data, int64_t score);

/// 0 for a stage without a main line.
int chainLength(const GameData& data, int stage);
const ChainEvent* findChainEvent(const GameData& data, int stage, int order);
/// The battle level of an event met at `order` of a stage; a follow-up of a dialogue has order 0.
int campaignBattleLevel(const GameData& data, const EventInfo& event, int stage, int order);

/// Who stands for a group, or for the group of an event; null when there is nobody.
const EnemyRow* firstEnemy(const GameData& data, const EnemyGroup& group);
const EnemyRow* firstEnemy(const GameData& data, const EventId& event);

/// The unlock targets of every cleared main-line event.
std::set<int> reachedTargets(const GameData& data, CampaignProgress progress);
int unlockedTeamSize(const GameData& data, CampaignProgress progress);
/// The first size in campaign order that is larger than `size`.
std::optional<int> nextTeamSize(const GameData& data, int size);
/// The last main-line event that carries the target.
std::optional<CampaignProgress> unlockPlace(const GameData& data, int target);

/// The percent that the server adds for the primary month card. The client's running count leaves it out.
inline constexpr int kMonthCardExpBonus = 5;
/// The percent that the senior month card and a union (level 0 outside one) add to idle experience.
int idleExpBonus(const GameData& data, bool seniorMonthCard, int unionLevel);
/// A rate with a percent bonus, halves rounded up. In integers, so that every reader gets the same figure.
constexpr int64_t boostedRate(int64_t rate, int bonus) {
  return (rate * (100 + bonus) + 50) / 100;
}

inline constexpr int64_t kSecondsPerHormoneUpgrade = 1800;

/// The row for the sum of the hormones' levels, or the nearest one.
const HormoneTotalRow& hormoneTotal(const GameData& data, int totalLevel);
/// `doses` run out one after the other from `since`.
int64_t hormoneSecondsLeft(const HormoneTotalRow& total, int doses, int64_t since, int64_t now);
/// A dose that has begun still counts.
int hormoneDosesLeft(const HormoneTotalRow& total, int64_t secondsLeft);

}  // namespace dw
