/*
 * Holds UTF-8 text with a caret counted in characters, edits it on calls from the keyboard and on
 * taps, and draws it through a text block. Edits go through store, which also restarts the blink
 * and marks the layout stale; setters of the look only mark it. The layout is rebuilt when drawing
 * or an aimed tap next needs it, and yields the scroll and the origin that both use.
 */
#include "platform/widgets/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Utf8.h"
#include "platform/actions/Actions.h"
#include "platform/render/Canvas.h"
#include "platform/scene/Director.h"
#include "platform/text/TextBlock.h"

namespace dw {
namespace {

constexpr float kCaretWidth = 2, kBlinkSeconds = 1;

// Drops control characters, line breaks and tabs among them, so pasted lines run together even in
// a multiline field.
std::u32string printable(std::string_view text) {
  std::u32string characters = utf8Decode(text);
  std::erase_if(characters, [](char32_t c) { return c < U' ' || c == 0x7f; });
  return characters;
}

}  // namespace

TextField::TextField(Size size) : block_(std::make_unique<TextBlock>()) {
  setSize(size);
  setTouchEnabled(true);
}

// Stands here, where TextBlock is a complete type, as the unique_ptr needs for deleting it.
TextField::~TextField() = default;

// The caret must lie between 0 and the number of characters. The change handler is left to the
// callers, because setters and caret moves do not count as edits.
void TextField::store(const std::u32string& characters, std::size_t caret) {
  text_ = utf8Encode(characters);
  caret_ = caret;
  blink_ = 0;
  stale_ = true;
}

TextField& TextField::setText(std::string_view text) {
  std::u32string characters = printable(text);
  // Only ever shortens: resize on a shorter text would pad it with null characters.
  if (maxLength_ > 0 && characters.size() > maxLength_) characters.resize(maxLength_);
  store(characters, characters.size());
  return *this;
}

TextField& TextField::setPlaceholder(std::string_view text) {
  placeholder_ = text;
  stale_ = true;
  return *this;
}

TextField& TextField::setPlaceholderColor(Color color) {
  placeholderColor_ = color;
  stale_ = true;
  return *this;
}

TextField& TextField::setMaxLength(int characters) {
  maxLength_ = static_cast<std::size_t>(std::max(characters, 0));
  // Setting the text again cuts it to the new limit, and moves the caret to the end.
  return setText(text_);
}

TextField& TextField::setPassword(bool masked) {
  password_ = masked;
  stale_ = true;
  return *this;
}

TextField& TextField::setMultiline(bool multiline) {
  multiline_ = multiline;
  stale_ = true;
  return *this;
}

TextField& TextField::setPadding(Insets padding) {
  padding_ = padding;
  stale_ = true;
  return *this;
}

TextField& TextField::setTextStyle(const TextStyle& style) {
  style_ = style;
  stale_ = true;
  return *this;
}

TextField& TextField::setAlign(Align align) {
  align_ = align;
  stale_ = true;
  return *this;
}

TextField& TextField::onChange(std::function<void()> handler) {
  change_ = std::move(handler);
  return *this;
}

TextField& TextField::onSubmit(std::function<void()> handler) {
  submit_ = std::move(handler);
  return *this;
}

bool TextField::focused() const {
  return running() && director().focus() == this;
}

std::optional<std::string> TextField::shownText() const {
  // One dot for each character, not each byte, so the caret's index fits the masked text too.
  return password_ ? utf8Encode(std::u32string(utf8Length(text_), U'•')) : text_;
}

void TextField::insert(std::string_view text) {
  setComposition({});
  std::u32string characters = utf8Decode(text_), typed = printable(text);
  if (maxLength_ > 0 && characters.size() + typed.size() > maxLength_) {
    // The stored text never exceeds the limit, so the subtraction cannot wrap. With a limit of 10
    // and 8 characters held, typing 5 keeps the first 2 and shakes the field.
    typed = typed.substr(0, maxLength_ - characters.size());
    showFull();
  }
  if (typed.empty()) return;
  store(characters.insert(caret_, typed), caret_ + typed.size());
  change_();
}

void TextField::showFull() {
  // A nudge: the field has taken all that it can.
  constexpr int kShakeTag = 0x7f11;
  stopActions(kShakeTag);
  // During a shake position() is off its place. The remembered one is used until a shake runs to
  // its end; otherwise quick typing would make the field wander.
  const Vec2 rest = restingPosition_.value_or(position());
  restingPosition_ = rest;
  Action shake = act::sequence(act::moveTo(.04, rest + Vec2{6, 0}), act::moveTo(.08, rest - Vec2{6, 0}),
                               act::moveTo(.04, rest), act::call([this] { restingPosition_.reset(); }));
  run(std::move(shake), kShakeTag);
}

bool TextField::isFull() const {
  return maxLength_ > 0 && utf8Length(text_) >= maxLength_;
}

void TextField::press(Key key) {
  if (!composition_.empty()) return;  // The input method has the keys.
  std::u32string characters = utf8Decode(text_);
  // At the start of the text before equals the caret, so Backspace erases nothing.
  const std::size_t length = characters.size(), before = caret_ > 0 ? caret_ - 1 : 0;
  switch (key) {
    case Key::Backspace: store(characters.erase(before, caret_ - before), before); break;
    case Key::Delete: store(characters.erase(caret_, 1), caret_); break;
    case Key::Left: return store(characters, before);
    case Key::Right: return store(characters, std::min(caret_ + 1, length));
    case Key::Home: return store(characters, 0);
    case Key::End: return store(characters, length);
    // The focus goes first, so a submit handler may hand it to a field of its choice.
    case Key::Enter: director().setFocus(nullptr); return submit_();
  }
  // Erasing at either end of the text leaves the length as it was and is not reported.
  if (characters.size() != length) change_();
}

void TextField::setComposition(std::string_view text) {
  // A password's composition is not kept, as it would be drawn unmasked.
  composition_ = password_ ? std::string_view() : text;
  stale_ = true;
}

void TextField::handleClick() {
  director().setFocus(this);
  blink_ = 0;
  setTicking(true);
}

void TextField::handleTouch(const Touch& touch) {
  if (touch.phase != Touch::Ended) return;
  const std::u32string characters = utf8Decode(text_);
  std::size_t nearest = characters.size();
  // The first tap goes to the end, where one mostly wants to be; later ones aim.
  if (focused()) {
    // The caret boxes and origin_ must match the current text before the tap is measured against
    // them.
    layOut();
    const Vec2 point = toLocal(touch.position) - origin_;
    const auto distance = [&](std::size_t i) {
      return (block_->caret(i, style_.fontSize).center() - point).length();
    };
    for (std::size_t i = 0; i < characters.size(); ++i) {
      // The end of the text is the first candidate, and a character replaces it only when strictly
      // nearer.
      if (distance(i) < distance(nearest)) nearest = i;
    }
  }
  store(characters, nearest);
}

void TextField::tick(float dt) {
  blink_ = std::fmod(blink_ + dt, kBlinkSeconds);
  // Ticking, started by the click, ends by itself on the first tick without focus.
  setTicking(focused());
}

void TextField::layOut() {
  if (!std::exchange(stale_, false)) return;
  // Kept at 1 or more, even when the padding is larger than the field.
  const Size room{std::max(width() - padding_.left - padding_.right, 1.f),
                  std::max(height() - padding_.top - padding_.bottom, 1.f)};
  const bool empty = text_.empty() && composition_.empty();
  const std::string shown = *shownText();
  TextStyle faint = style_;
  faint.color = placeholderColor_;
  faint.outline = 0;

  block_->clear();
  // Three pieces: the text before the caret, the composition in the faint style, the text after
  // it. With "ab" and "cd" around the caret and "x" being composed, it reads "abxcd". The
  // placeholder takes the middle only when there is neither text nor composition.
  block_->addText(utf8Substring(shown, 0, caret_), style_);
  block_->addText(empty ? placeholder_ : composition_, faint);
  block_->addText(utf8Substring(shown, caret_), style_);
  block_->layOut(
      {.area = {multiline_ ? room.width : 0, 0}, .maxWidth = room.width, .align = align_, .shrink = empty});

  // Scroll just enough to keep the caret in sight.
  const Size text = block_->size();
  const Rect caret = block_->caret(caret_ + utf8Length(composition_), style_.fontSize);
  const auto follow = [](float scroll, float from, float to, float view, float whole) {
    // In a view of 200 on a text of 300, a caret at 250 moves the scroll from 0 to 50; a caret
    // back at 30 then pulls it to 30. A text that fits stays at 0.
    return std::clamp(std::min(std::max(scroll, to - view), from), 0.f, std::max(whole - view, 0.f));
  };
  scroll_ = {follow(scroll_.x, caret.x, caret.x, room.width, text.width),
             follow(scroll_.y, text.height - caret.top(), text.height - caret.y, room.height, text.height)};
  origin_.x =
      padding_.left + std::max(room.width - text.width, 0.f) * static_cast<float>(align_) / 2 - scroll_.x;
  // Several lines hang from the top padding; a single line is centred on the caret's middle.
  origin_.y =
      multiline_ ? height() - padding_.top - text.height + scroll_.y : height() / 2 - caret.center().y;
}

void TextField::draw(Canvas& canvas) {
  Image::draw(canvas);
  layOut();
  // Widened by the caret on both sides, so that it is not cut off at the very edge of the text.
  const float left = padding_.left - kCaretWidth, right = width() - padding_.right + kCaretWidth;
  const float bottom = multiline_ ? padding_.bottom : 0, top = height() - (multiline_ ? padding_.top : 0);
  const Canvas::Clip clip(canvas, {left, bottom, right - left, top - bottom});
  block_->draw(canvas, origin_, {});
  if (!focused() || blink_ > kBlinkSeconds / 2) return;
  const Rect caret = block_->caret(caret_ + utf8Length(composition_), style_.fontSize);
  canvas.fill({origin_ + caret.origin(), {kCaretWidth, caret.height}}, style_.color);
}

}  // namespace dw
