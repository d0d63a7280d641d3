/*
 * Declares the dialog that shows a notice to the player.
 */
#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

class AnnouncementScene : public DialogView {
  void onCreate() override;
};

}  // namespace dw
