#include "kit/text/Markup.h"

#include <cctype>
#include <utility>

#include "core/Format.h"
#include "core/Utf8.h"
#include "platform/text/RichText.h"

namespace dw {
namespace {

Color tagColor(char tag, const MarkupStyle& style) {
  switch (tag) {
    case 'w': return style.plain;
    case 'r': return {255, 0, 0};
    case 'g': return {52, 255, 47};
    case 'b': return {0, 192, 255};
    case 'y': return {255, 255, 0};
    case 'p': return {255, 0, 255};
    case 'o': return {255, 126, 0};
    default: return Color::white();
  }
}

void parseColors(std::string_view text, const MarkupStyle& style, std::vector<MarkupRun>& runs) {
  bool tagged = false;
  for (const std::string& segment : split(text, '$')) {
    if (!std::exchange(tagged, true)) {
      runs.push_back({.text = segment, .color = style.plain});
    } else {
      runs.push_back({.text = utf8Substring(segment, 1), .color = tagColor(segment[0], style)});
    }
  }
}

}  // namespace

std::vector<MarkupRun> parseMarkup(std::string_view text, const MarkupStyle& style) {
  std::vector<MarkupRun> runs;
  if (!style.images) {
    parseColors(text, style, runs);
    return runs;
  }
  for (const std::string& piece : split(text, '@')) {
    if (piece.starts_with("icon")) {
      runs.push_back({.image = "state/" + piece + ".png"});
    } else {
      parseColors(piece, style, runs);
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
    if (text[i] == '$' && i + 1 < text.size() && std::isalnum(static_cast<unsigned char>(text[i + 1]))) {
      ++i;
    } else {
      plain += text[i];
    }
  }
  return plain;
}

}  // namespace dw
