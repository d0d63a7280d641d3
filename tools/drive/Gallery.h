#pragma once

#include <map>
#include <optional>
#include <string>

#include "tools/drive/Harness.h"

namespace dw {

/// One way to bring a view on screen, filled with real data. Every view has one in samples/:
///
///   GALLERY_SAMPLE(SettingDialog, Player::Veteran) { game.app().open(route::Settings{}); }
struct Sample {
  Player player;
  void (*open)(Harness& game);
};

/// By name.
std::map<std::string, Sample>& gallerySamples();

/// Opens the sample in a fresh client and, given a file, pictures it. Throws `DriveError` on a logged error,
/// such as a missing image or text, and on a label that leaves its box.
void showSample(const Sample& sample, HarnessOptions options, const std::optional<Path>& picture);

}  // namespace dw

#define GALLERY_SAMPLE(name, player)                                                                        \
  static void open##name(dw::Harness& game);                                                                \
  static const bool has##name = dw::gallerySamples().emplace(#name, dw::Sample{player, open##name}).second; \
  static void open##name([[maybe_unused]] dw::Harness& game)
