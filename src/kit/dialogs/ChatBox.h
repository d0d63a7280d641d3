#pragma once

#include <cstdint>

#include "kit/dialogs/TextEntry.h"

namespace dw {

/// A message to another player, as mail: at most 99 characters, sensitive words filtered, an empty one sent
/// too. The box closes on the reply, whatever it holds.
TextEntryDialog& showPrivateMessage(AppBase& app, int64_t toUserId);

}  // namespace dw
