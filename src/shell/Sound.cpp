/*
 * Plays music and effects through the audio device when their setting allows it, remembering the
 * current music file and counting effects by name.
 */
#include "shell/Sound.h"

#include "common/Settings.h"
#include "core/Log.h"
#include "platform/audio/Audio.h"

namespace dw {

void Sound::startMusic(std::string_view file) {
  if (!settings_.loadSetting(setting::MUSIC_CONTROL) || playing_ == file) return;
  playing_ = file;
  audio_.playMusic(file);
}

void Sound::stopMusic() {
  log::info("stop music");
  // Without this, starting the same file again would return early and stay silent.
  playing_.clear();
  audio_.stopMusic();
}

void Sound::playSound(std::string_view name) {
  if (name.empty() || !settings_.loadSetting(setting::SOUND_CONTROL)) return;
  audio_.playEffect(fmt::format("se/{}.ogg", name));
  // Bounded by the effects that ship.
  ++played_[std::string(name)];
}

int Sound::timesPlayed(std::string_view name) const {
  const auto found = played_.find(name);
  return found == played_.end() ? 0 : found->second;
}

}  // namespace dw
