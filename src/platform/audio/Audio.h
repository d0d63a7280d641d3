#pragma once

#include <memory>
#include <string_view>

#include "core/Files.h"

namespace dw {

/// One looping piece of music and any number of effects. Asked for "se/x.ogg" it takes that file, or else
/// "se/x.wav". A name with no file is an error; a machine with no audio device is not.
class Audio {
 public:
  enum class Output { Device, None };

  Audio(SearchPaths resources, Output output);
  ~Audio();

  void playMusic(std::string_view file);
  void stopMusic();
  void playEffect(std::string_view file);

 private:
  struct Mixer;

  std::optional<Path> locate(std::string_view file) const;

  SearchPaths resources_;
  bool started_ = false;
  std::unique_ptr<Mixer> mixer_;  // Null without a device.
};

}  // namespace dw
