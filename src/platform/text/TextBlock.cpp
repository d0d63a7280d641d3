/*
 * Turns styled characters and boxes into placed lines, and those into glyph quads. Items are
 * gathered with unshrunk sizes; `layOut` then tries smaller and smaller fits, breaking the lines
 * anew each time, cuts words that still do not fit, and lets `place` give every item its position.
 * Positions count from the top-left corner with y down, while `boxes`, `caret` and `draw` turn
 * them into the scene's bottom-left coordinates. `draw` asks the atlas for glyphs only when the
 * layout, the scale or the atlas generation has changed.
 */
#include "platform/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "core/Utf8.h"
#include "platform/render/Canvas.h"
#include "platform/render/Device.h"
#include "platform/text/Font.h"

namespace dw {
namespace {

constexpr float kLineSpacing = 1.2f;
// Half the height of capitals and ideographs, which sit in the middle of their line.
constexpr float kBaseline = .36f;
// Ten steps of 4 % take the fit from 1 down to .6 at the least.
constexpr int kShrinkSteps = 10;
constexpr float kShrinkStep = .04f, kTolerance = .5f, kLargestScale = 6;
// New glyphs a frame beyond which labels out of sight wait for a later one.
constexpr std::size_t kEarly = 8;

bool among(std::u32string_view set, char32_t c) {
  return set.find(c) != set.npos;
}

// What may not start a line.
constexpr std::u32string_view kClosing = U" ，。、；：！？）】》」』”’…～％,.;:!?)]%";

// A hyphen joins the halves of one word, which stay on one line.
bool mayBreak(char32_t before, char32_t after) {
  // Comes before the test for wide characters, so "中文" may part but "文。" may not. The closing set
  // holds the space too: a break falls after a space and never before it. A box has character 0
  // and may part from its neighbours unless one of these marks holds it.
  if (among(kClosing, after) || among(U"（【《「『“‘([", before)) return false;
  return before == U' ' || before == 0 || after == 0 || isWide(before) || isWide(after);
}

// Halves the enumerator's number, so 0, 1 and 2 put none, half or all of the spare room before the
// text. The order of the enum matters here.
float share(Align align) {
  return static_cast<float>(align) / 2;
}
float share(VAlign align) {
  return static_cast<float>(align) / 2;
}

}  // namespace

void TextBlock::clear() {
  styles_.clear();
  items_.clear();
}

void TextBlock::addText(std::string_view text, const TextStyle& style) {
  if (text.empty()) return;
  Font& font = Font::shared();
  char32_t previous = 0;
  for (char32_t c : utf8Decode(text)) {
    if (c == U'\t') c = U' ';
    if (c < U' ' && c != U'\n') continue;
    // Kerning widens the item before, so that line breaking already counts it. `previous` starts
    // at 0 in each call, so there is none between two runs.
    if (previous) items_.back().size.width += font.kerning(previous, c) * style.fontSize;
    // The style's index is that of the entry pushed after the loop. A line feed has no width but
    // keeps its height, which gives an empty line its room.
    items_.push_back(
        {c, styles_.size(), {c == U'\n' ? 0 : font.advance(c) * style.fontSize, style.fontSize}});
    previous = c;
  }
  styles_.push_back(style);
}

void TextBlock::addBox(Size size) {
  // Character 0 marks a box. Its style index is only a filler and must not be looked up, since
  // `styles_` may be empty.
  items_.push_back({0, 0, size});
}

std::vector<TextBlock::Line> TextBlock::breakLines(const TextBox& box, bool& cutWord) const {
  // Item widths are unshrunk, so the limit grows instead: an area of 100 at a fit of .8 allows
  // 100.5 / .8, about 125.6.
  const float limit = box.area.width > 0 ? (box.area.width + kTolerance) / fit_ : INFINITY;
  std::vector<Line> lines;
  cutWord = false;
  for (std::size_t begin = 0; begin < items_.size();) {
    std::size_t end = begin, lastBreak = begin;
    bool wrapped = false;
    for (float width = 0; end < items_.size();) {
      const Item& item = items_[end];
      // `lastBreak` is the latest place where this line may end. With letters 10 wide and a limit
      // of 35, "ab cd" overflows at "c" and goes back to the break before it, giving "ab " and
      // "cd". While it still equals `begin` there is no such place, and the word itself is split.
      // The first item is taken at any width, so that each line moves on.
      if (end > begin && mayBreak(items_[end - 1].character, item.character)) lastBreak = end;
      width += item.size.width;
      // Spaces hang over the edge, so that no line starts with one.
      wrapped = width > limit && end > begin && item.character != U' ' && item.character != U'\n';
      if (wrapped) {
        cutWord |= lastBreak == begin;
        if (lastBreak > begin) end = lastBreak;
        break;
      }
      ++end;
      if (item.character == U'\n') break;
    }
    lines.push_back({begin, end});
    begin = end;
  }
  // Shifts items between lines, so it has to run before the lines are measured below.
  for (std::size_t i = 1; i < lines.size(); ++i) keepCompany(lines[i - 1], lines[i], limit);

  for (Line& line : lines) {
    float pen = 0;
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items_[i];
      const float height = item.size.height * fit_;
      pen += item.size.width * fit_;
      // Where text wraps, a space does not set the width by itself, so one that hangs over the
      // edge does not count as overflow.
      if (item.character != U' ' || box.area.width == 0) line.width = pen;
      if (item.character) line.fontSize = std::max(line.fontSize, height);
      const float textHeight = box.lineHeight > 0 ? box.lineHeight * fit_ : height * kLineSpacing;
      line.height = std::max(line.height, item.character ? textHeight : height);
    }
  }
  return lines;
}

void TextBlock::keepCompany(Line& previous, Line& last, float limit) const {
  const bool ends = last.end == items_.size() || items_[last.end - 1].character == U'\n';
  if (!ends || items_[previous.end - 1].character == U'\n') return;
  std::size_t words = 0;
  for (std::size_t i = last.begin; i < last.end; ++i) {
    const char32_t c = items_[i].character;
    if (c == U'\n' || among(kClosing, c)) continue;
    // Anything but a single wide character, leaving closing marks aside, is company enough: a
    // letter, a box or a second ideograph ends the check.
    if (!isWide(c) || ++words > 1) return;
  }
  if (words == 0) return;
  // Goes back to the nearest allowed break, so that "天气很" above "好。" becomes "天气" above "很好。".
  // Reaching the start would leave the line above empty, so then nothing moves.
  std::size_t from = previous.end - 1;
  while (from > previous.begin && !mayBreak(items_[from - 1].character, items_[from].character)) --from;
  if (from == previous.begin) return;
  float width = 0;
  for (std::size_t i = from; i < last.end; ++i) width += items_[i].size.width;
  if (width > limit) return;
  previous.end = last.begin = from;
}

void TextBlock::cutLongWords(float limit) {
  Font& font = Font::shared();
  for (std::size_t begin = 0; begin < items_.size();) {
    std::size_t end = begin + 1;
    bool hasBox = items_[begin].character == 0;
    for (; end < items_.size() && !mayBreak(items_[end - 1].character, items_[end].character); ++end) {
      hasBox |= items_[end].character == 0;
    }
    // Spaces and line feeds at the end are not part of the word's width and are left as they are.
    std::size_t last = end;
    while (last > begin && (items_[last - 1].character == U' ' || items_[last - 1].character == U'\n'))
      --last;
    float width = 0;
    for (std::size_t i = begin; i < last; ++i) width += items_[i].size.width;
    if (!hasBox && width > limit) {
      // With letters 10 wide, a limit of 65 and dots 12 wide, five letters stay (50 + 12 = 62),
      // the sixth becomes "…" and the rest take no width. `kept` stays below `last`, because the
      // whole word is wider than the limit. The items are changed for good; only `clear` and a new
      // fill bring the word back.
      const float dots = font.advance(U'…') * styles_[items_[begin].style].fontSize;
      float pen = 0;
      std::size_t kept = begin;
      for (; kept < last && pen + items_[kept].size.width + dots <= limit; ++kept)
        pen += items_[kept].size.width;
      // Where the line is narrower than "…" itself, the mark alone stands for the word.
      Item& mark = items_[kept];
      mark.drawn = U'…';
      mark.size.width = dots;
      for (std::size_t i = kept + 1; i < last; ++i) {
        items_[i].cut = true;
        items_[i].size.width = 0;
      }
    }
    begin = end;
  }
}

void TextBlock::layOut(const TextBox& box) {
  const float widest = box.area.width > 0 ? box.area.width : box.maxWidth > 0 ? box.maxWidth : INFINITY;
  const float tallest = box.area.height > 0 ? box.area.height : INFINITY;
  float largest = 0, smallest = INFINITY;
  for (const Item& item : items_) {
    // Spaces, line feeds and boxes have no letter size to keep readable.
    if (item.character > U' ') {
      largest = std::max(largest, styles_[item.style].fontSize);
      smallest = std::min(smallest, styles_[item.style].fontSize);
    }
  }
  std::vector<Line> lines;
  bool cutWord = false;
  const auto setLines = [&] {
    lines = breakLines(box, cutWord);
    textSize_ = {};
    for (const Line& line : lines) {
      textSize_ = {std::max(textSize_.width, line.width), textSize_.height + line.height};
    }
    // A single line may be taller than its box: that is mostly leading.
    overflows_ = textSize_.width > widest + kTolerance ||
                 (lines.size() > 1 && textSize_.height > tallest + kTolerance);
  };
  // Lines are broken anew at each step, since smaller text gets more on a line. A layout that
  // overflows may go through all the steps; one that only splits a word stops earlier.
  for (int step = 0;; ++step) {
    fit_ = 1 - static_cast<float>(step) * kShrinkStep;
    setLines();
    if ((!overflows_ && !cutWord) || !box.shrink || step == kShrinkSteps) break;
    // A word too wide for its line shrinks only as long as it stays readable; after that it is cut.
    const float next = 1 - static_cast<float>(step + 1) * kShrinkStep;
    // Letters of 24 stop at a fit of .76 (18.24), as .72 would make them 17.28. Where the largest
    // letters are below the readable size already, they are the measure, and a split word shrinks
    // nothing.
    if (!overflows_ && smallest * next < std::min(kReadableFontSize, largest) - .01f) break;
  }
  if (cutWord && box.shrink) {
    cutLongWords(box.area.width > 0 ? (box.area.width + kTolerance) / fit_ : INFINITY);
    // The cut changed item widths, so the old lines no longer hold.
    setLines();
  }
  // Rounds up to whole units; the .01 keeps a rounding error such as 40.005 from becoming 41.
  textSize_ = {std::ceil(textSize_.width - .01f), std::ceil(textSize_.height - .01f)};
  size_ = {box.area.width > 0 ? box.area.width : textSize_.width,
           box.area.height > 0 ? box.area.height : textSize_.height};
  lineCount_ = static_cast<int>(lines.size());
  place(lines, box);
  // `draw` compares this with the atlas's generation, and a mismatch makes it place the glyphs
  // again at their new positions.
  generation_ = 0;
}

void TextBlock::place(const std::vector<Line>& lines, const TextBox& box) {
  emptyX_ = size_.width * share(box.align);
  float top = (size_.height - textSize_.height) * share(box.valign);
  for (const Line& line : lines) {
    float pen = (size_.width - line.width) * share(box.align);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      Item& item = items_[i];
      item.x = pen;
      item.middle = top + line.height / 2;
      item.baseline = item.middle + line.fontSize * kBaseline;
      pen += item.size.width * fit_;
    }
    top += line.height;
  }
}

float TextBlock::smallestFontSize() const {
  float smallest = INFINITY;
  for (const Item& item : items_) {
    if (item.character > U' ') smallest = std::min(smallest, styles_[item.style].fontSize * fit_);
  }
  return std::isinf(smallest) ? 0 : smallest;
}

std::vector<Rect> TextBlock::boxes() const {
  std::vector<Rect> result;
  for (const Item& item : items_) {
    if (item.character) continue;
    const Size size{item.size.width * fit_, item.size.height * fit_};
    // Flips y: in a block 30 high, a box 10 high with its middle 12 from the top starts at 13 from
    // the bottom. Boxes come out in the order they were added, which `RichText::laidOut` relies
    // on.
    result.push_back({{item.x, size_.height - item.middle - size.height / 2}, size});
  }
  return result;
}

Rect TextBlock::caret(std::size_t index, float fontSize) const {
  const float height = fontSize * kLineSpacing;
  if (items_.empty()) return {emptyX_, size_.height - height, 0, height};
  const Item& item = items_[std::min(index, items_.size() - 1)];
  // An index past the end stands at the right edge of the last item.
  return {index < items_.size() ? item.x : item.x + item.size.width * fit_,
          size_.height - item.middle - height / 2, 0, height};
}

void TextBlock::setGlyphs(GlyphAtlas& atlas, float scale) {
  outlines_.clear();
  letters_.clear();
  for (const Item& item : items_) {
    if (item.character <= U' ' || item.cut) continue;
    const TextStyle& style = styles_[item.style];
    const auto add = [&](std::vector<GlyphQuad>& quads, float outline, Color color) {
      const GlyphQuad quad =
          atlas.place(item.drawn ? item.drawn : item.character, style.fontSize * fit_ * scale,
                      outline * fit_ * scale, Vec2{item.x, item.baseline} * scale, color);
      if (quad.page) quads.push_back(quad);
    };
    if (style.outline > 0) add(outlines_, style.outline, style.outlineColor);
    add(letters_, 0, style.color);
  }
  glyphScale_ = scale;
  generation_ = atlas.generation();
}

void TextBlock::draw(Canvas& canvas, Vec2 origin, Color color) {
  if (items_.empty()) return;
  const float spill = 8 + std::max(0.f, textSize_.height - size_.height);
  const bool seen =
      canvas.sees({origin.x - spill, origin.y - spill, size_.width + 2 * spill, size_.height + 2 * spill});
  Device& device = canvas.device();
  // A label just outside a list's edge takes its letters early, a few a frame, so that a row coming into
  // view does not rasterise all of its labels at once.
  GlyphAtlas& atlas = device.glyphs();
  // Out of sight there is work only if the glyphs are out of date and this frame has added few so
  // far.
  if (!seen && (generation_ == atlas.generation() || atlas.addedThisFrame() >= kEarly)) return;
  // At rest the glyphs match the pixels; while the scale is changing they are stretched, not made anew.
  const float density = device.frame().density;
  const float onScreen = std::clamp(canvas.state.toPixels.magnification(), .1f, kLargestScale);
  const auto same = [](float a, float b) { return std::abs(a - b) < a * .0005f; };
  float scale =
      same(onScreen, lastScale_) || device.frame().still ? onScreen : std::max(glyphScale_, density);
  // While growing, stretching has a limit: at a density of 2, glyphs made for 2 serve up to a
  // scale of 3, and beyond that are made for at least 4.
  if (onScreen > scale * 1.5f) scale = std::max(scale, 2 * density);
  // If the scale is the same next frame, it counts as at rest and the glyphs are made to match it.
  lastScale_ = onScreen;
  if (!same(scale, glyphScale_) || generation_ != atlas.generation()) setGlyphs(atlas, scale);
  if (!seen) return;

  const Vec2 topLeft = origin + Vec2{0, size_.height};
  // Fading text would show its outline through the letters; the outline fades first.
  canvas.glyphs(outlines_, topLeft, glyphScale_, Color::white().withAlpha(canvas.state.tint.a));
  canvas.glyphs(letters_, topLeft, glyphScale_, color);
}

}  // namespace dw
