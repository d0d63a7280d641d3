/*
 * Turns tagged text into runs, each a coloured text or a picture, and appends them to a label.
 * With pictures on, the text is cut at "@" first, and the pieces between pictures are then cut at
 * "$". Stripping the tags is a separate scan that builds no runs.
 */
#include "kit/text/Markup.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/Format.h"
#include "core/Utf8.h"
#include "platform/text/RichText.h"

namespace dw {
namespace {

Color tagColor(char tag, std::span<const TagColor> palette) {
  const auto found = std::ranges::find(palette, tag, &TagColor::letter);
  return found == palette.end() ? Color::white() : found->color;
}

void parseColors(std::string_view text, Color start, std::span<const TagColor> palette,
                 std::vector<MarkupRun>& runs) {
  bool tagged = false;
  for (const std::string& segment : split(text, '$')) {
    // The piece before the first "$" has no letter to drop: "a$rb" gives "a" in the start colour
    // and "b" in that of r.
    if (!std::exchange(tagged, true)) {
      runs.push_back({.text = segment, .color = start});
    } else {
      // In an empty segment, as "$$" leaves, segment[0] is the terminating null, so the lookup
      // gives white unless the palette lists that.
      runs.push_back({.text = utf8Substring(segment, 1), .color = tagColor(segment[0], palette)});
    }
  }
}

}  // namespace

std::vector<MarkupRun> readTags(std::string_view text, Color start, std::span<const TagColor> palette) {
  std::vector<MarkupRun> runs;
  parseColors(text, start, palette, runs);
  return runs;
}

std::vector<MarkupRun> parseMarkup(std::string_view text, const MarkupStyle& style) {
  if (!style.images) return readTags(text, style.plain, style.palette);
  std::vector<MarkupRun> runs;
  for (const std::string& piece : split(text, '@')) {
    if (piece.starts_with("icon")) {
      runs.push_back({.image = "state/" + piece + ".png"});
    } else {
      // Each piece starts again in the plain colour, so a colour does not carry on past a picture.
      parseColors(piece, style.plain, style.palette, runs);
    }
  }
  return runs;
}

void addRichText(RichText& label, std::string_view text, const MarkupStyle& style) {
  for (const MarkupRun& run : parseMarkup(text, style)) {
    if (run.image.empty()) {
      label.addText(run.text, run.color);
    } else {
      label.addImage(run.image, label.fontSize() * 1.2f);
    }
  }
}

std::string plainText(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    // A "$" stays when no letter or digit follows: "5$" is kept whole, "$rHi" becomes "Hi". The
    // cast is needed because isalnum must not get a negative value.
    if (text[i] == '$' && i + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[i + 1]))) {
      ++i;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace dw
