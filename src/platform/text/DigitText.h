#pragma once

#include "platform/scene/Node.h"

namespace dw {

struct DigitFont;

/// One line in a font of pictures, such as damage numbers. Characters that the font lacks are left out.
class DigitText : public Fluent<DigitText> {
 public:
  /// `font` is a name such as "fonts/damage_1.fnt"; whatever its extension, the .fnt file is read.
  explicit DigitText(std::string_view font = {}, std::string_view text = {});

  DigitText& setFont(std::string_view font);
  const std::string& text() const { return text_; }
  DigitText& setText(std::string_view text);
  std::optional<std::string> shownText() const override { return text_; }

 protected:
  void draw(Canvas& canvas) override;

 private:
  void measure();

  const DigitFont* font_ = nullptr;
  std::string text_;
};

}  // namespace dw
