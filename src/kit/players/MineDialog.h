#pragma once

#include "kit/players/PlayerCard.h"

namespace com::kelro::vondu::protoc {
class PVPMine;
}

namespace dw {

/// An action that is not given has no button. None of them closes the dialog.
struct MineOptions {
  Callback onAttack{};
  /// Asks for another defender.
  Callback onRefresh{};
  bool mayCallHelp = false;
  /// Shows the new defender: only the holder, the plunder and `onAttack` change.
  bool isRefresh = false;
};

/// A mine of a PvP field. There is one such dialog: while it is open, it is updated in place.
void showMineInfo(AppBase& app, const pb::PVPMine& mine, const MineOptions& options = {});
void closeMineInfo(AppBase& app);

}  // namespace dw
