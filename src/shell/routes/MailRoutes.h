#pragma once

#include <cstdint>
#include <functional>

// Where the buttons of a player's mail lead in other areas. Item sources open the field selection too.
namespace dw::route {

/// The PvP field selection, which then opens a field by itself once its map list has come.
struct PvpFieldSelection {
  /// 0 opens none.
  int64_t fieldId = 0;
  /// How the field opens: 101 for a revenge.
  int autoSwitch = 0;
};

/// Helps a friend on a mine: shows the occupier, fights it and reports the result, deleting the call for help
/// (`mailId`) in the same request when the battle is won.
struct HelpOnMine {
  int64_t mineId = 0;
  int64_t friendId = 0;
  int64_t mailId = 0;
  /// Runs on the reply of the result, to rebuild the mailbox.
  std::function<void()> onDone{};
};

}  // namespace dw::route
