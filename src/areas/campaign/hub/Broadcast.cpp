#include "areas/campaign/hub/Broadcast.h"

#include <optional>

#include "core/Format.h"

namespace dw {
namespace {

/// The letters of the rarities 1 to 6, and their colours.
constexpr std::string_view kLetters = "wgbpor";
constexpr Color kColors[] = {kMarqueeColor,  {52, 255, 47}, {0, 192, 255},
                             {255, 66, 255}, {255, 138, 0}, {255, 0, 0}};
constexpr int kEpic = 4;

/// What fills one "%s". Without a colour it stays empty.
struct Place {
  std::optional<Color> color{};
  std::string value{};
  bool colorLasts = false;
};

std::optional<Color> rarityColor(std::string_view field, int lowest) {
  const int64_t rarity = parseInteger(field).value_or(0);
  if (rarity < lowest || rarity > std::ssize(kColors)) return std::nullopt;
  return kColors[rarity - 1];
}

Color letterColor(char letter) {
  const size_t index = kLetters.find(letter);
  return index == kLetters.npos ? Color::white() : kColors[index];
}

std::vector<MarkupRun> fill(std::string_view sentence, std::span<const Place> places) {
  std::vector<MarkupRun> runs;
  Color color = kMarqueeColor;
  const auto write = [&](std::string_view text) {
    if (text.empty()) return;
    if (runs.empty() || runs.back().color != color) runs.push_back({.color = color});
    runs.back().text += text;
  };
  while (!sentence.empty()) {
    size_t used = 2;
    if (sentence.starts_with("%s") && !places.empty()) {
      if (const Place& place = places.front(); place.color) {
        color = *place.color;
        write(place.value);
        if (!place.colorLasts) color = kMarqueeColor;
      }
      places = places.subspan(1);
    } else if (sentence.size() > 1 && sentence[0] == '$' && static_cast<unsigned char>(sentence[1]) < 0x80) {
      color = letterColor(sentence[1]);
    } else {
      write(sentence.substr(0, used = 1));
    }
    sentence.remove_prefix(used);
  }
  return runs;
}

}  // namespace

std::vector<MarkupRun> parseBroadcast(std::string_view line) {
  std::vector<std::string> fields = split(line, ',');
  const bool twoValues = fields.size() > 3;
  fields.resize(5);
  if (twoValues) {
    return fill(fields[0],
                {{{rarityColor(fields[1], 1), fields[2], true}, {rarityColor(fields[3], kEpic), fields[4]}}});
  }
  if (!parseNumber(fields[1])) return fill(fields[0], {});
  const Place place{rarityColor(fields[1], kEpic), fields[2]};
  return place.color ? fill(fields[0], {&place, 1}) : std::vector<MarkupRun>{};
}

}  // namespace dw
