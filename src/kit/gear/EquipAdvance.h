#pragma once

#include "core/Ids.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

struct EquipmentRecord;

/// Offers to advance one of the player's pieces to its next variant. False, with nothing shown, when there
/// is none. `onClose` also runs after an advance.
bool showEquipLevelup(AppBase& app, const EquipmentRecord& piece, Callback onClose = {});

/// The summary of an advance.
void showEquipUpEffect(AppBase& app, const ItemId& equipId, int oriOrder, int nowOrder);

}  // namespace dw
