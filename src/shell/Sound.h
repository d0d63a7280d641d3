#pragma once

#include <map>
#include <string>
#include <string_view>

namespace dw {

class Audio;
class Settings;

/// Music and effects, as far as the player's settings allow them.
class Sound {
 public:
  Sound(Audio& audio, Settings& settings) : audio_(audio), settings_(settings) {}

  /// Loops the file, unless it is playing already.
  void startMusic(std::string_view file = "music/BG_main.ogg");
  void stopMusic();
  /// "" when none.
  const std::string& playingMusic() const { return playing_; }

  /// Plays se/<name>.ogg once.
  void playSound(std::string_view name);
  /// Every button plays this by itself.
  void playSoundClick() { playSound("SE_click"); }
  void playSoundBouns() { playSound("SE_Bouns"); }
  /// How often the effect was played this run: a machine without a device hears nothing.
  int timesPlayed(std::string_view name) const;

 private:
  Audio& audio_;
  Settings& settings_;
  std::string playing_;
  std::map<std::string, int, std::less<>> played_;
};

}  // namespace dw
