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
/// every mission and achievement that is done, wears the strongest piece in each slot of the class and the
/// squad, raises the stars, ranks and class skills that it can pay for, and spends its tries on the ladder
/// and the fields' monsters. It enters the raid and bounties only for a task. On coming back it opens its
/// pouches of star material, takes spare copies of a hero apart, buys materials and heroes of more stars in
/// the shops, and raises gear slots and hero skills with what the stars and ranks leave. After the first
/// sitting it skips the campaign's fights while its skip tickets last.
Playthrough playSensibly(const GameData& data, const PlayPlan& plan);

}  // namespace dw
