#pragma once

#include "platform/scene/Sprite.h"
#include "platform/text/Text.h"

namespace dw {

/// An image with a title. It dips while pressed and turns grey while disabled, children included.
class Button : public Fluent<Button, Image> {
 public:
  explicit Button(std::string_view image = {}, std::string_view text = {});

  /// The title shrinks to fit the button.
  Button& setText(std::string_view text);
  /// As `Text::setTextKey`, on the title.
  template <class... Values>
  requires(std::constructible_from<TextValue, const Values&>&&...) Button& setTextKey(
      std::string_view key, const Values&... values) {
    title().setTextKey(key, values...);
    return *this;
  }
  Button& setTextBy(std::function<std::string()> words) {
    title().setTextBy(std::move(words));
    return *this;
  }
  std::string text() const { return title_ ? title_->text() : std::string(); }
  /// The child "Title", made at first use.
  Text& title();
  /// Shown in place of the grey look.
  Button& setDisabledImage(std::string_view image);
  /// Keeps the director's click hook, and so the click sound, away.
  Button& setSilent(bool silent);
  bool pressed() const { return pressed_; }
  std::optional<std::string> shownText() const override;

 protected:
  void draw(Canvas& canvas) override;
  void tick(float dt) override;
  void handleResize() override;
  void handleTouch(const Touch& touch) override;
  void handleClick() override;
  void handleEnabled() override;

 private:
  NodeRef<Text> title_;
  Frame disabledFrame_;
  float dip_ = 0, fittedWidth_ = 0;
  bool pressed_ = false, silent_ = false;
};

/// A button whose tap switches a mark, drawn over its image, on and off.
class CheckBox : public Fluent<CheckBox, Button> {
 public:
  explicit CheckBox(std::string_view image = {}, std::string_view mark = {});

  CheckBox& setMark(std::string_view image);
  bool checked() const { return checked_; }
  /// Does not call the handler.
  CheckBox& setChecked(bool checked);
  CheckBox& onChange(std::function<void(bool checked)> handler);

 protected:
  void draw(Canvas& canvas) override;
  void handleClick() override;

 private:
  Frame mark_;
  bool checked_ = false;
  Handler<bool> change_;
};

}  // namespace dw
