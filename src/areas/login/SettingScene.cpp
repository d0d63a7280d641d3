/*
 * Shows the saved settings and changes them, keeping no copy of its own. A toggle writes the
 * setting, and `updateButtonState` then redraws the whole screen from what is stored. A change of
 * language goes through the string store and ends in the same redraw.
 */
#include "areas/login/SettingScene.h"

#include "core/Log.h"
#include "shell/Sound.h"
#include "shell/routes/LoginRoutes.h"

namespace dw {
namespace {

// Ties a setting to the nodes and text keys that show it. `tag` is a reference, so for the
// constexpr table it must name an object with static storage.
struct Switch {
  const SettingTag<bool>& tag;
  const char* button;
  const char* label;
  const char* onText;
  const char* offText;
};

// Serves the display only: a further switch also needs its own `onClick` in `onCreate`.
constexpr Switch kSwitches[] = {
    {setting::MUSIC_CONTROL, "Button_Music", "Text_musictext", "musicOn", "musicOff"},
    {setting::SOUND_CONTROL, "Button_Volumn", "Text_volumntext", "soundOn", "soundOff"},
    {setting::PUSH_CONTROL, "Button_Push", "Text_pushtext", "pushOn", "pushOff"},
};

}  // namespace

void SettingScene::onCreate() {
  loadLayout("SettingScene.layout");
  // This view sits inside a dialog, and closing has to remove that whole dialog.
  child("Button_Close").onClick([this] { Dialog::around(*this)->remove(); });
  child("Button_Exit").onClick([this] { app().logout(); });
  child("Button_Music").onClick([this] { btnMusicCallback(); });
  child("Button_Volumn").onClick([this] { toggle(setting::SOUND_CONTROL); });
  child("Button_Push").onClick([this] { toggle(setting::PUSH_CONTROL); });
  child("Button_Language").onClick([this] { btnLanguageCallback(); });
  child("Button_Rename").onClick([this] { app().open(route::Rename{}); });
  child("Button_Cdkey").onClick([this] { app().open(route::GiftCode{}); });
  updateButtonState();
}

// Sets the fixed texts too, so that a change of language shows at once.
void SettingScene::updateButtonState() {
  for (const Switch& entry : kSwitches) {
    const bool on = app().settings().loadSetting(entry.tag);
    child<Text>(entry.label).setTextKey(on ? entry.onText : entry.offText);
    child(entry.button).child("Icon").setGrey(!on).setOpacity(on ? 255 : 130);
    child(entry.button).child("Mark").setVisible(on);
  }
  child<Text>("Text_Title").setTextKey("settingsTitle");
  child<Text>("Text_Language").setTextKey("language");
  child<Text>("Text_Rename").setTextKey("settingsRename");
  child<Text>("Text_Cdkey").setTextKey("settingsGiftCode");
  child<Text>("Text_Credit").setTextKey("settingsCredit");
  child<Button>("Button_Exit").setTextKey("settingsLogOut");
}

bool SettingScene::toggle(const SettingTag<bool>& tag) {
  const bool on = !app().settings().loadSetting(tag);
  // Saved before the redraw, which loads the setting again and would otherwise show the old state.
  app().settings().saveSetting(tag, on);
  updateButtonState();
  return on;
}

void SettingScene::btnMusicCallback() {
  // Music is the one switch that also acts here. Sound and push only have their setting saved.
  if (toggle(setting::MUSIC_CONTROL)) {
    app().sound().startMusic();
  } else {
    app().sound().stopMusic();
  }
}

void SettingScene::btnLanguageCallback() {
  stringStore().nextLanguage();
  log::info("setLanguage({})", stringStore().getLanguage());
  updateButtonState();
}

}  // namespace dw
