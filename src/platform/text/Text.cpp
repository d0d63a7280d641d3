/*
 * Joins a scene node to a `TextBlock`: a change of style, box or words ends in `refresh`, which
 * sets the text again and gives the node its new size. Setters compare with the old value first,
 * so that setting the same thing twice costs no layout. `relabel` walks a tree and makes again the
 * texts that kept the function they came from.
 */
#include "platform/text/Text.h"

#include <utility>

#include "core/Strings.h"
#include "platform/text/RichText.h"
#include "platform/text/TextBlock.h"

namespace dw {

Label::Label() : block_(std::make_unique<TextBlock>()) {
  setAnchor(.5, .5);
  keepColorToSelf();
}

Label::~Label() = default;

void Label::setTextStyle(const TextStyle& style) {
  if (std::exchange(style_, style) != style) refresh();
}

void Label::setTextBox(const TextBox& box) {
  if (std::exchange(box_, box) != box) refresh();
}

void Label::requestSize(Size size) {
  TextBox box = box_;
  box.area = size;
  setTextBox(box);
}

Size Label::textSize() const {
  return block_->textSize();
}

int Label::lineCount() const {
  return block_->lineCount();
}

bool Label::overflows() const {
  return block_->overflows();
}

float Label::drawnFontSize() const {
  return block_->smallestFontSize();
}

void Label::placeBySize(std::function<void()> place) {
  place_ = std::move(place);
  if (place_) place_();
}

// The order matters: the block needs its content before it can lay out, `laidOut` finds the node
// already resized, and `place_` comes last, when size and children are settled. The base
// constructor does not call this, because `fill` is still pure there.
void Label::refresh() {
  block_->clear();
  fill(*block_);
  block_->layOut(box_);
  ++layouts_;
  const Size before = size();
  resize(block_->size());
  laidOut(*block_);
  if (place_ && size() != before) place_();
}

void Label::draw(Canvas& canvas) {
  block_->draw(canvas, {}, color());
}

Text::Text(std::string_view text, float fontSize) {
  style_.fontSize = fontSize;
  setText(text);
}

Text& Text::setText(std::string_view text) {
  words_ = nullptr;
  putText(text);
  return *this;
}

Text& Text::setTextBy(std::function<std::string()> words) {
  putText(words());
  words_ = std::move(words);
  return *this;
}

void Text::putText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  refresh();
}

void relabel(Node& root) {
  if (auto* text = dynamic_cast<Text*>(&root); text && text->words_) text->putText(text->words_());
  if (auto* rich = dynamic_cast<RichText*>(&root); rich && rich->runs_) {
    // Its runs add nodes of their own, which are made afresh rather than relabelled.
    std::function<void(RichText&)> runs = std::move(rich->runs_);
    // The function was moved out first because `fillBy` starts with `clear`, which empties
    // `runs_`; it is stored again after the fill.
    rich->fillBy(std::move(runs));
    return;
  }
  for (Node* child : root.children()) relabel(*child);
}

void Text::fill(TextBlock& block) const {
  block.addText(text_, style_);
}

Size measureText(std::string_view text, float fontSize) {
  TextBlock block;
  block.addText(text, {.fontSize = fontSize});
  block.layOut({});
  return block.size();
}

}  // namespace dw
