#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Signal.h"
#include "session/models/RewardList.h"

namespace dw {

/// What replies tell the screens. Each fires once all models hold the reply, before the request's callback.
struct SessionEvents {
  /// Protagonist experience, and the levels that the class in use gained by it. The entry is taken out of
  /// the reply's reward.
  Signal<int64_t, int> leaderExpGained;
  /// A player record arrived: currencies, VIP level and the rest of `myCommon` may have changed.
  Signal<> userInfoChanged;
  /// The protagonist's class in use was reported.
  Signal<> leaderChanged;
  /// `myCommon._offlinereward` holds a reward. Whoever shows it resets it.
  Signal<> offlineRewardArrived;
  /// `pvp._pvpData` holds a new map.
  Signal<> pvpMapChanged;
  Signal<> noticesChanged;
  /// The player was read again whole, after an exchange whose reply was lost: whatever a screen copied out
  /// of the models may have changed.
  Signal<> playerRead;
  /// A spend whose reply was lost went through, as the read after it shows: what it gave, and the chest
  /// that opens before it (empty for none). Whatever screen is up shows it.
  Signal<const RewardList&, const std::string&> spendGave;
  /// A spend's reply was lost, or the spends in doubt were settled, or a result began or ended waiting for a
  /// read: `netcmd.notesInDoubt()` or `netcmd.resultsWaiting()` changed.
  Signal<> spendsInDoubtChanged;
  /// Lines for the ticker; never empty.
  Signal<const std::vector<std::string>&> broadcast;

  /// The power of the line-up in use, changed or not. It alone fires after the callback, at the end of
  /// every exchange.
  Signal<int64_t> zhanliUpdated;
};

}  // namespace dw
