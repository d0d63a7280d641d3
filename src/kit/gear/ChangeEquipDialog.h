#pragma once

#include "kit/dialogs/Dialog.h"
#include "kit/gear/SlotRules.h"

namespace dw {

/// Opens the dialog in which the player chooses what a slot holds, and upgrades the slot. `onClose` runs
/// however it closes, also after a change.
DialogView& changeEquip(AppBase& app, const GearSlot& slot, Callback onClose = {});

}  // namespace dw
