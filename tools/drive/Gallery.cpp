/*
 * Opens a registered sample in a fresh `Harness` and examines the labels on screen. The label
 * faults are logged as errors inside `failOnLoggedError`, which throws them together with whatever
 * else was logged on the way.
 */
#include "tools/drive/Gallery.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Strings.h"
#include "platform/text/Text.h"
#include "tools/drive/Screen.h"

namespace dw {

// A static inside the function exists as soon as the first sample registers, whatever order the
// files' static initialisers run in.
std::map<std::string, Sample>& gallerySamples() {
  static std::map<std::string, Sample> samples;
  return samples;
}

std::vector<std::string> showSample(const Sample& sample, HarnessOptions options,
                                    const std::optional<Path>& picture, std::string_view switchTo) {
  options.player = sample.player;
  std::vector<std::string> words;
  failOnLoggedError([&] {
    Harness game(options);
    if (sample.setUp) sample.setUp(game);
    sample.open(game);
    game.settle();
    // The switch comes after the view has settled, so texts already on screen have to follow it.
    if (!switchTo.empty()) {
      stringStore().setLanguage(switchTo);
      game.settle();
    }
    // The picture is taken before the faults are gathered, so a view that fails for its labels
    // still leaves one.
    if (picture) game.shot(*picture);
    for (const std::string& fault : labelFaults()) log::error("{}", fault);
    words = shownWords();
  });
  return words;
}

std::vector<std::string> labelFaults() {
  std::vector<std::string> faults;
  for (const Node* node : screen::shownNodes()) {
    const std::string what = fmt::format("{}: {}", screen::pathOf(*node), screen::textOf(*node));
    if (node->overflows()) faults.push_back(what + " leaves its box");
    const auto* label = dynamic_cast<const Label*>(node);
    if (!label) continue;
    // A label set at 20 inside a node scaled by half counts as 10.
    const float drawn = label->drawnFontSize() * node->worldTransform().magnification();
    if (drawn > 0 && drawn < kReadableFontSize - .05f)
      faults.push_back(fmt::format("{} is drawn at {:.1f} px, set at {}", what, drawn, label->fontSize()));
    const auto* text = dynamic_cast<const Text*>(node);
    const std::string shown = label->shownText().value_or("");
    // A label that is not a `Text` cannot say that it was cut on purpose, so its dots count as a
    // fault.
    if ((shown.ends_with("...") || shown.ends_with("…")) && !(text && text->cutOnPurpose()))
      faults.push_back(what + " is cut");
  }
  return faults;
}

std::vector<std::string> shownWords() {
  std::vector<std::string> words;
  for (const Node* node : screen::shownNodes()) {
    const auto* label = dynamic_cast<const Label*>(node);
    if (!label) continue;
    std::string text;
    for (const char c : label->shownText().value_or("")) {
      const bool digit = c >= '0' && c <= '9';
      if (!digit)
        text += c;
      else if (!text.ends_with('#'))
        text += '#';
    }
    words.push_back(fmt::format("{}: {} ({:.1f})", screen::pathOf(*node), text,
                                label->drawnFontSize() * node->worldTransform().magnification()));
  }
  std::ranges::sort(words);
  return words;
}

}  // namespace dw
