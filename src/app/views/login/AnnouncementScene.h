/*
 * Declares the announcement dialog, which adds only its own onCreate to DialogView.
 */
#pragma once

#include "app/views/kit/Dialog.h"

namespace dw {

class AnnouncementScene : public DialogView {
  void onCreate() override;
};

}  // namespace dw
