#pragma once

namespace dw::route {

/// `SHOW_GUIDE`: plays the tour bound to that event of that stage, if there is one. Stage 0 holds those that
/// follow no event: 1 to 3 after the first lost fights, 9 for the hormones.
struct Tour {
  int stage = 0;
  int order = 0;
};

/// Plays the first battle's tour from that step up to its next pause.
struct FirstBattleStep {
  int step = 1;
};

}  // namespace dw::route
