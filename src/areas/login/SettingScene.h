#pragma once

#include "common/Settings.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

/// Music, sound, reminders and language; the ways to rename, to redeem a gift code and to log out.
class SettingScene : public DialogView {
  void onCreate() override;
  void updateButtonState();
  /// Returns the new state.
  bool toggle(const SettingTag<bool>& tag);
  void btnMusicCallback();
  void btnLanguageCallback();
};

}  // namespace dw
