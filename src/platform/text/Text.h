#pragma once

#include <functional>
#include <string>

#include "core/Strings.h"
#include "platform/scene/Node.h"
#include "platform/text/TextStyle.h"

namespace dw {

class TextBlock;

/// What `Text` and `RichText` share. The size is right after every call: it is the area where one is set,
/// else the measured text. `setSize` sets the area.
class Label : public Node {
 public:
  ~Label() override;

  const TextStyle& textStyle() const { return style_; }
  void setTextStyle(const TextStyle& style);
  const TextBox& textBox() const { return box_; }
  void setTextBox(const TextBox& box);
  float fontSize() const { return style_.fontSize; }
  /// The room that the text itself takes.
  Size textSize() const;
  int lineCount() const;
  bool overflows() const override;
  /// The size of its smallest letters once fitted, in its own units; 0 without letters.
  float drawnFontSize() const;
  /// Runs `place` now and whenever the label's size changes, as it does when a relabel makes the text
  /// again: for what is placed by the text's size. It may not resize the label; what it reaches must
  /// outlive the label.
  void placeBySize(std::function<void()> place);
  /// How often it has laid out its text, which is what a change of it costs.
  unsigned layouts() const { return layouts_; }

 protected:
  Label();
  /// Hands the content to the block again and takes on its size.
  void refresh();
  virtual void fill(TextBlock& block) const = 0;
  virtual void laidOut(const TextBlock&) {}
  void draw(Canvas& canvas) override;
  void requestSize(Size size) override;

  TextStyle style_;

 private:
  TextBox box_;
  std::unique_ptr<TextBlock> block_;
  std::function<void()> place_;
  unsigned layouts_ = 0;
};

/// The chainable setters of a label.
template <class Self>
class FluentLabel : public Fluent<Self, Label> {
 public:
  Self& setFontSize(float size) { return with(&TextStyle::fontSize, size); }
  /// A width of 0 takes the outline off.
  Self& setOutline(float width) { return with(&TextStyle::outline, width); }
  Self& setOutline(float width, Color color) {
    return with(&TextStyle::outlineColor, color).setOutline(width);
  }
  /// Wraps at that width and grows downwards as far as needed.
  Self& setWrapWidth(float width) { return with(&TextBox::area, Size{width, 0}); }
  /// Keeps to its lines and shrinks to stay within that width.
  Self& setMaxWidth(float width) { return with(&TextBox::maxWidth, width); }
  Self& setAlign(Align align) { return with(&TextBox::align, align); }
  Self& setVAlign(VAlign align) { return with(&TextBox::valign, align); }
  Self& setLineHeight(float height) { return with(&TextBox::lineHeight, height); }
  Self& setShrink(bool shrink) { return with(&TextBox::shrink, shrink); }

 private:
  template <class T>
  Self& with(T TextStyle::*field, T value) {
    TextStyle style = this->textStyle();
    style.*field = value;
    this->setTextStyle(style);
    return static_cast<Self&>(*this);
  }
  template <class T>
  Self& with(T TextBox::*field, T value) {
    TextBox box = this->textBox();
    box.*field = value;
    this->setTextBox(box);
    return static_cast<Self&>(*this);
  }
};

/// A label in the game's font. `setColor` is the colour of its letters, and tints neither outline nor
/// children.
class Text : public FluentLabel<Text> {
 public:
  explicit Text(std::string_view text = {}, float fontSize = 24);

  const std::string& text() const { return text_; }
  /// Setting the same text again costs nothing.
  Text& setText(std::string_view text);
  /// The string store's text for the key, formatted with the values, read again by `relabel` when the
  /// language changes, until another text is set.
  template <class... Values>
  requires(std::constructible_from<TextValue, const Values&>&&...) Text& setTextKey(std::string_view key,
                                                                                    const Values&... values) {
    return setTextBy([key = std::string(key), values = std::vector<TextValue>{TextValue(values)...}] {
      return formatKey(key, values);
    });
  }
  /// A text made from the string store (a format, a table's name), made again by `relabel` when the
  /// language changes, until another text is set. What it reads must outlive the label.
  Text& setTextBy(std::function<std::string()> words);
  std::optional<std::string> shownText() const override { return text_; }
  /// Whether the text was cut short on purpose, as names are to a fixed width; any other cut is a fault.
  bool cutOnPurpose() const { return cutOnPurpose_; }
  Text& setCutOnPurpose(bool cut) {
    cutOnPurpose_ = cut;
    return *this;
  }

 protected:
  void fill(TextBlock& block) const override;

 private:
  friend void relabel(Node& root);
  void putText(std::string_view text);

  std::string text_;
  std::function<std::string()> words_;
  bool cutOnPurpose_ = false;
};

/// Every text below the node, hidden ones included, that was given by its key or by `setTextBy` is made
/// again.
void relabel(Node& root);

/// The size of `text` on a label that does not wrap.
Size measureText(std::string_view text, float fontSize);

}  // namespace dw
