/*
 * Turns one comma-separated server line into coloured runs of text for the marquee.
 * parseBroadcast() splits the line and finds out whether it carries one value or two,
 * rarityColor() gives a value its colour or none, and fill() puts the values in place of the "%s"
 * marks in turn. One current colour runs through fill(), so a tag or a lasting value also colours
 * the text behind it.
 */
#include "areas/campaign/hub/Broadcast.h"

#include <optional>

#include "core/Format.h"

namespace dw {
namespace {

/// The colours of the rarities 1 to 6, and the letters of the marquee's palette.
constexpr Color kColors[] = {kMarqueeColor,  {52, 255, 47}, {0, 192, 255},
                             {255, 66, 255}, {255, 138, 0}, {255, 0, 0}};
constexpr TagColor kTags[] = {{'w', kColors[0]}, {'g', kColors[1]}, {'b', kColors[2]},
                              {'p', kColors[3]}, {'o', kColors[4]}, {'r', kColors[5]}};
constexpr int kEpic = 4;

/// What fills one "%s". Without a colour it stays empty.
struct Place {
  std::optional<Color> color{};
  std::string value{};
  bool colorLasts = false;
};

// A field that is no number reads as 0 and gets no colour. `lowest` must be at least 1, as the
// index is the rarity less one: 5 gives kColors[4].
std::optional<Color> rarityColor(std::string_view field, int lowest) {
  const int64_t rarity = parseInteger(field).value_or(0);
  if (rarity < lowest || rarity > std::ssize(kColors)) return std::nullopt;
  return kColors[rarity - 1];
}

std::vector<MarkupRun> fill(std::string_view sentence, std::span<const Place> places) {
  std::vector<MarkupRun> runs;
  Color color = kMarqueeColor;
  const auto write = [&](std::string_view text) {
    if (text.empty()) return;
    if (runs.empty() || runs.back().color != color) runs.push_back({.color = color});
    runs.back().text += text;
  };
  const auto writeTagged = [&](std::string_view text) {
    for (const MarkupRun& run : readTags(text, color, kTags)) {
      color = run.color;
      write(run.text);
    }
  };
  for (; !places.empty(); places = places.subspan(1)) {
    const size_t at = sentence.find("%s");
    if (at == sentence.npos) break;
    writeTagged(sentence.substr(0, at));
    sentence.remove_prefix(at + 2);
    // A place without a colour loses both its "%s" and its value, and the text goes on in the
    // colour it had.
    if (const Place& place = places.front(); place.color) {
      color = *place.color;
      write(place.value);
      if (!place.colorLasts) color = kMarqueeColor;
    }
  }
  writeTagged(sentence);
  return runs;
}

}  // namespace

std::vector<MarkupRun> parseBroadcast(std::string_view line) {
  std::vector<std::string> fields = split(line, ',');
  const bool twoValues = fields.size() > 3;
  // Missing fields become empty strings, so the indexes below hold for a short line too. The count
  // has to be taken before this.
  fields.resize(5);
  if (twoValues) {
    return fill(fields[0],
                {{{rarityColor(fields[1], 1), fields[2], true}, {rarityColor(fields[3], kEpic), fields[4]}}});
  }
  if (!parseNumber(fields[1])) return fill(fields[0], {});
  const Place place{rarityColor(fields[1], kEpic), fields[2]};
  // A single value below kEpic drops the whole line: rarity 3 gives no runs at all, rarity 4 gives
  // the sentence.
  return place.color ? fill(fields[0], {&place, 1}) : std::vector<MarkupRun>{};
}

}  // namespace dw
