#pragma once

#include "platform/scene/Sprite.h"
#include "platform/text/Text.h"

namespace dw {

/// Editable text over an optional image. A tap gives it the focus; Enter or a tap elsewhere takes that away.
class TextField : public Fluent<TextField, Image> {
 public:
  explicit TextField(Size size = {300, 56});
  ~TextField() override;

  const std::string& text() const { return text_; }
  /// Cut to the length limit; does not call the handler.
  TextField& setText(std::string_view text);
  TextField& setPlaceholder(std::string_view text);
  TextField& setPlaceholderColor(Color color);
  /// In characters; 0 is no limit.
  TextField& setMaxLength(int characters);
  TextField& setPassword(bool masked);
  /// Wraps and fills from the top, instead of scrolling sideways.
  TextField& setMultiline(bool multiline);
  bool multiline() const { return multiline_; }
  TextField& setPadding(Insets padding);
  const TextStyle& textStyle() const { return style_; }
  TextField& setTextStyle(const TextStyle& style);
  TextField& setAlign(Align align);
  /// After every edit by the player.
  TextField& onChange(std::function<void()> handler);
  /// On Enter.
  TextField& onSubmit(std::function<void()> handler);
  bool focused() const;
  /// Holds as many characters as it may. Typing on then shakes it for a moment.
  bool isFull() const;
  /// The text as it is drawn: masked for a password.
  std::optional<std::string> shownText() const override;

  // The keyboard, through the director.
  void insert(std::string_view text);
  void press(Key key);
  /// What an input method is still composing.
  void setComposition(std::string_view text);

 protected:
  void draw(Canvas& canvas) override;
  void tick(float dt) override;
  void handleResize() override { stale_ = true; }
  void handleClick() override;
  void handleTouch(const Touch& touch) override;

 private:
  void store(const std::u32string& characters, std::size_t caret);
  void showFull();
  void layOut();

  std::string text_, placeholder_, composition_;
  TextStyle style_;
  Color placeholderColor_{152, 163, 189, 170};
  Align align_ = Align::Left;
  std::size_t caret_ = 0, maxLength_ = 0;
  Insets padding_{14, 8, 14, 8};
  float blink_ = 0;
  std::optional<Vec2> restingPosition_;
  Vec2 origin_, scroll_;
  bool password_ = false, multiline_ = false, stale_ = true;
  std::unique_ptr<TextBlock> block_;
  Handler<> change_, submit_;
};

}  // namespace dw
