#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/drive/Harness.h"

namespace dw {

/// One way to bring a view on screen, filled with real data. Every view has one in samples/:
///
///   GALLERY_SAMPLE(SettingDialog, Player::Veteran) { game.app().open(route::Settings{}); }
///
/// One that first changes the player on the server, and logs in again to see it, does so in a set-up, which
/// is not part of opening the view:
///
///   GALLERY_SET_UP(FullSquad) { ... game.relogin(); }
///   GALLERY_SAMPLE_AFTER_SET_UP(FullSquad, Player::New) { game.wait(6); }
struct Sample {
  Player player;
  void (*open)(Harness& game);
  void (*setUp)(Harness& game) = nullptr;
};

/// By name.
std::map<std::string, Sample>& gallerySamples();

/// Opens the sample in a fresh client and, given a file, pictures it. Throws `DriveError` on a logged error,
/// such as a missing image or text, and on any of the `labelFaults`. Given `switchTo`, the player changes to
/// that language once the view is open, and the picture and the checks come after. Gives the `shownWords`.
std::vector<std::string> showSample(const Sample& sample, HarnessOptions options,
                                    const std::optional<Path>& picture, std::string_view switchTo = {});

/// The shown labels that leave their box, are drawn below `kReadableFontSize`, or are cut short where
/// nothing cut them on purpose.
std::vector<std::string> labelFaults();

/// Each shown label as "path: text (font size)", sorted, with every run of digits read as "#", so that
/// screens whose clocks ran apart still compare alike.
std::vector<std::string> shownWords();

}  // namespace dw

#define GALLERY_SAMPLE(name, player)                                                                        \
  static void open##name(dw::Harness& game);                                                                \
  static const bool has##name = dw::gallerySamples().emplace(#name, dw::Sample{player, open##name}).second; \
  static void open##name([[maybe_unused]] dw::Harness& game)

#define GALLERY_SET_UP(name) static void setUp##name([[maybe_unused]] dw::Harness& game)

#define GALLERY_SAMPLE_AFTER_SET_UP(name, player)                                              \
  static void setUp##name(dw::Harness& game);                                                  \
  static void open##name(dw::Harness& game);                                                   \
  static const bool has##name =                                                                \
      dw::gallerySamples().emplace(#name, dw::Sample{player, open##name, setUp##name}).second; \
  static void open##name([[maybe_unused]] dw::Harness& game)
