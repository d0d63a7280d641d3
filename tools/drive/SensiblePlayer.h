#pragma once

#include <cstdint>

#include "core/Ids.h"
#include "tools/drive/Playthrough.h"

namespace dw {

struct PlayPlan {
  TalentId talent{"1"};
  uint64_t seed = 1;
  /// The length of the first sitting.
  int minutes = 30;
  /// On each of so many days that follow, the player looks in three times and leaves when stuck.
  int days = 0;
};

/// Plays a new account on the real session, sandbox and battles, and charges the clock what the screens
/// would take at battle speed 2. The player follows the main line and its tasks and fields the best heroes;
/// after a loss it levels up, injects hormones, empties the event book and, failing all that, waits.
/// It takes the free summons where the tours offer them, spends its stones and tickets, signs in, claims
/// the daily missions, wears the strongest weapon in each slot of the squad and raises the stars that it can
/// pay for. It enters the raid and bounties only for a task, and leaves armour, ranks, skills and PvP alone.
Playthrough playSensibly(const GameData& data, const PlayPlan& plan);

}  // namespace dw
