/*
 * Draws a button that sinks and darkens under a finger, and a check box built on it. `handleTouch`
 * only notes whether the finger is on the button and starts the ticking; `tick` then moves `dip_`
 * between 0 and 1, from which both the scale and the shade follow, and stops once the button is up
 * again. The title is made on first use and fitted to the button's width.
 */
#include "platform/widgets/Button.h"

#include <algorithm>

#include "platform/render/Canvas.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

// A press takes the same few units off a wide button as off a small one.
constexpr float kDipUnits = 12, kDeepestDip = .08f, kDipSeconds = .06f, kRiseSeconds = .12f;
constexpr float kTitleMargin = 12;

}  // namespace

Button::Button(std::string_view image, std::string_view text) {
  setTouchEnabled(true);
  setImage(image);
  setText(text);
}

Text& Button::title() {
  if (!title_) {
    title_ = add<Text>("", 26).setName("Title").setOutline(2).setAlign(Align::Center).center();
    // 0 equals the `maxWidth` of a new label, so `handleResize` takes the width for its own to
    // set.
    fittedWidth_ = 0;
    handleResize();
  }
  return *title_;
}

Button& Button::setText(std::string_view text) {
  if (title_ || !text.empty()) title().setText(text);
  return *this;
}

void Button::handleResize() {
  if (!title_ || title_->textBox().maxWidth != fittedWidth_) return;  // Its owner chose a width.
  // The margin rules on wide buttons and the share on those under 160: a width of 200 leaves 176,
  // a width of 100 leaves 85.
  fittedWidth_ = std::max(width() - 2 * kTitleMargin, width() * .85f);
  title_->setMaxWidth(fittedWidth_);
}

Button& Button::setDisabledImage(std::string_view image) {
  disabledFrame_ = image.empty() ? Frame{} : loadImage(image);
  // The grey depends on whether there is a disabled frame, so it is settled again here.
  handleEnabled();
  return *this;
}

Button& Button::setSilent(bool silent) {
  silent_ = silent;
  return *this;
}

std::optional<std::string> Button::shownText() const {
  return text().empty() ? std::nullopt : std::optional(text());
}

void Button::handleEnabled() {
  setGrey(!enabled() && !disabledFrame_);
}

void Button::handleTouch(const Touch& touch) {
  // Follows the finger: sliding off lets the button rise, sliding back presses it again.
  pressed_ = !touch.finished() && Rect{{}, size()}.contains(toLocal(touch.position));
  if (touch.began()) dip_ = .5f;  // Even a tap within one frame shows.
  setTicking(true);
}

void Button::tick(float dt) {
  dip_ = std::clamp(dip_ + (pressed_ ? dt / kDipSeconds : -dt / kRiseSeconds), 0.f, 1.f);
  // A button 100 wide loses 8 %, one 300 wide only 4 %, which is 12 units. The floor of 1 avoids
  // dividing by a width of zero.
  setPressScale(1 - dip_ * std::min(kDeepestDip, kDipUnits / std::max(width(), 1.f)));
  if (!pressed_ && dip_ == 0) setTicking(false);
}

void Button::handleClick() {
  if (Director* director = Director::current(); director && !silent_) director->buttonClicked();
}

void Button::draw(Canvas& canvas) {
  const Color tint = canvas.state.tint;
  // Fully pressed, the light falls from 255 to 219. The tint is put back after painting, so the
  // shade stays with this image.
  const int light = 255 - static_cast<int>(dip_ * 36);
  canvas.state.tint = tint * Color{light, light, light};
  paint(canvas, !enabled() && disabledFrame_ ? disabledFrame_ : frame(), {{}, size()});
  canvas.state.tint = tint;
}

CheckBox::CheckBox(std::string_view image, std::string_view mark) {
  setImage(image);
  setMark(mark);
}

CheckBox& CheckBox::setMark(std::string_view image) {
  mark_ = image.empty() ? Frame{} : loadImage(image);
  return *this;
}

CheckBox& CheckBox::setChecked(bool checked) {
  // Does not call the change handler, which hears of clicks only.
  checked_ = checked;
  return *this;
}

CheckBox& CheckBox::onChange(std::function<void(bool)> handler) {
  change_ = std::move(handler);
  return *this;
}

void CheckBox::handleClick() {
  Button::handleClick();
  checked_ = !checked_;
  change_(checked_);
}

void CheckBox::draw(Canvas& canvas) {
  Button::draw(canvas);
  if (!checked_) return;
  // The mark grows and shrinks with the box.
  const Size natural = frame() ? naturalSize() : size();
  if (natural.width <= 0 || natural.height <= 0) return;
  // The mark is scaled as the box is from its natural size: on a box of 40 drawn 80 wide, a mark
  // of 20 becomes 40.
  const Size mark{mark_.rect.width * width() / natural.width, mark_.rect.height * height() / natural.height};
  paint(canvas, mark_, {size().center() - mark.center(), mark});
}

}  // namespace dw
