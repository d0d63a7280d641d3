#pragma once

// Rules of missions, activities and sign-ins that client and server must agree on.

#include <optional>

#include "properties/world/TaskTables.h"

namespace dw {

struct GameData;

/// The steps claimed on a side line (1 to 8); the player's `task2Record` keeps four bits for each.
int sideLinePosition(uint32_t task2Record, int line);
uint32_t withSideLinePosition(uint32_t task2Record, int line, int position);

/// The `order` of the last level that `count` reaches; 0 below the first.
int levelReached(const std::vector<GoalLevel>& levels, int64_t count);

struct ActivityWindow {
  int64_t start = 0;
  int64_t end = 0;  ///< 23:59:59 of its last day
  bool endless = false;
  /// Where its days count from: the row's own start, else `start`.
  int64_t firstDay = 0;

  /// An activity is listed until this holds, even before it starts.
  bool isOver(int64_t now) const { return !endless && now >= end; }
  /// The day of the activity, its first being 1. With `cycle` 1 this is the level on offer.
  int day(int64_t now) const;
};

/// The window runs from `start` when one is given (the server's opening, for a server-opening activity),
/// whatever the row's own start; else from the row's own. A row's `endtime` ends it, whatever `lasttime`
/// says.
ActivityWindow activityWindow(const ActivityRow& activity, std::optional<int64_t> start);

/// One of the two sign-ins of a day. The first opens at 17:00 of the day before, the second at 08:00.
struct SignWindow {
  int64_t day = 0;  ///< as `serverDay` counts
  int number = 1;   ///< 1 or 2

  bool operator==(const SignWindow&) const = default;
};

SignWindow signWindow(int64_t now);
/// What signing in pays now: the newcomer's track for a week after `registered`, then the weekly one.
const SignRewardRow* signReward(const GameData& data, int64_t registered, int64_t now);
/// The first milestone that `totalSigns` has not reached, or the last of all.
const SignRewardRow* nextSignMilestone(const GameData& data, int totalSigns);

}  // namespace dw
