#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

/// The player's id, how many have named it as their referrer's, and the field to name one. Opens once that
/// record has arrived.
void showRecommend(AppBase& app);
DialogView& showRename(AppBase& app);
/// The box for gift codes.
DialogView& showCipher(AppBase& app);

}  // namespace dw
