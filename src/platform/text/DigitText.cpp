/*
 * Lays out and draws one line of picture characters. Measuring and drawing share one walk along
 * the text, so the node's size agrees with what is drawn. Changing the font or the text measures
 * again, and without a font the node has no size and draws nothing.
 */
#include "platform/text/DigitText.h"

#include "core/Utf8.h"
#include "platform/render/Assets.h"
#include "platform/render/Canvas.h"

namespace dw {
namespace {

/// Calls `visit(character, pen)` along the line, and returns its width.
template <class Visit>
float walk(const DigitFont& font, std::string_view text, Visit visit) {
  float pen = 0;
  for (const char32_t c : utf8Decode(text)) {
    const auto found = font.characters.find(c);
    // A character missing from the font does not move the pen, so it leaves no gap.
    if (found == font.characters.end()) continue;
    visit(found->second, pen);
    pen += found->second.advance;
  }
  return pen;
}

}  // namespace

DigitText::DigitText(std::string_view font, std::string_view text) : text_(text) {
  setAnchor(.5, .5);
  if (!font.empty()) setFont(font);
}

DigitText& DigitText::setFont(std::string_view font) {
  font_ = Assets::current().digitFont(font);
  measure();
  return *this;
}

DigitText& DigitText::setText(std::string_view text) {
  text_ = text;
  measure();
  return *this;
}

void DigitText::measure() {
  resize(font_ ? Size{walk(*font_, text_, [](auto&&...) {}), font_->lineHeight} : Size{});
}

void DigitText::draw(Canvas& canvas) {
  if (!font_) return;
  walk(*font_, text_, [&](const DigitFont::Character& character, float pen) {
    const Size size = character.frame.size();
    canvas.image(character.frame,
                 {{pen + character.offset.x, font_->lineHeight - character.offset.y - size.height}, size});
  });
}

}  // namespace dw
