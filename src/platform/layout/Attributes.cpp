/*
 * Reads attribute values written as text and applies them to scene nodes by attribute name. The
 * first half parses: each reader takes the whole text in one form and throws Bad if it does not
 * fit. The second half is a table from each name to setters for particular node classes, tried in
 * the order in which they were registered. A value is parsed only once a setter's class matches
 * the node, so a malformed value on a node that has no such attribute is reported as not for this
 * node.
 */
#include "platform/layout/Attributes.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <unordered_map>

#include "core/Strings.h"
#include "platform/Ui.h"

namespace dw {

// The words are views into the value's text and must not outlive it. Only spaces separate, runs of
// them count as one, and blank text gives an empty list.
std::vector<std::string_view> AttributeValue::words() const {
  std::vector<std::string_view> words;
  for (auto from = text_.find_first_not_of(' '); from != text_.npos;) {
    const auto to = text_.find(' ', from);
    words.push_back(text_.substr(from, to - from));
    from = text_.find_first_not_of(' ', to);
  }
  return words;
}

float AttributeValue::number() const {
  // from_chars does not take a leading plus, which lengths such as "50%+10" leave in front of the
  // offset.
  const std::string_view digits = text_.substr(text_.starts_with('+') ? 1 : 0);
  float number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole text must be used up, so "12px" is refused, and so is empty text.
  if (error != std::errc() || end != digits.data() + digits.size()) throw Bad("is not a number");
  return number;
}

Vec2 AttributeValue::pair() const {
  const auto parts = words();
  if (parts.empty() || parts.size() > 2) throw Bad("takes one or two numbers");
  // With a single word, front and back are the same one: ".5" gives .5 for both.
  return {AttributeValue(parts.front()).number(), AttributeValue(parts.back()).number()};
}

Relative AttributeValue::lengths() const {
  const auto parts = words();
  if (parts.size() != 2) throw Bad("takes two lengths");
  // Splits one length at the percent sign into a share of the whole and a fixed offset, either of
  // which may be absent. "50%+10" gives share .5 and offset 10, "100%-20" gives 1 and -20, and
  // "20" sets the offset alone.
  const auto read = [](std::string_view length, float& share, float& offset) {
    if (const auto percent = length.find('%'); percent != length.npos) {
      share = AttributeValue(length.substr(0, percent)).number() / 100;
      length.remove_prefix(percent + 1);
    }
    if (!length.empty()) offset = AttributeValue(length).number();
  };
  Relative result;
  read(parts[0], result.share.x, result.offset.x);
  read(parts[1], result.share.y, result.offset.y);
  return result;
}

Insets AttributeValue::insets() const {
  const auto parts = words();
  if (parts.size() != 1 && parts.size() != 4) throw Bad("takes one or four numbers");
  // The modulo lets one number serve all four sides, while four numbers keep their own places, in
  // the order of the members of Insets.
  const auto side = [&](std::size_t i) { return AttributeValue(parts[i % parts.size()]).number(); };
  return {side(0), side(1), side(2), side(3)};
}

Color AttributeValue::color() const {
  unsigned bits = 0;
  const char* end = text_.data() + text_.size();
  // The length is checked first, so at most eight hex digits are read and they fit the 32 bits of
  // `bits`. Comparing ptr with the end refuses any other character among them.
  if (!text_.starts_with('#') || (text_.size() != 7 && text_.size() != 9) ||
      std::from_chars(text_.data() + 1, end, bits, 16).ptr != end) {
    throw Bad("is not #rrggbb or #rrggbbaa");
  }
  if (text_.size() == 7) return Color::hex(static_cast<int>(bits));
  // The last two digits are the alpha: "#ff000080" gives the colour ff0000 with alpha 128.
  return Color::hex(static_cast<int>(bits >> 8)).withAlpha(static_cast<int>(bits & 255));
}

int AttributeValue::choice(std::initializer_list<std::string_view> names) const {
  const auto found = std::ranges::find(names, text_);
  if (found == names.end()) throw Bad(fmt::format("is not one of {}", fmt::join(names, ", ")));
  // Callers cast this index to an enum, so the names they pass must stand in the order of its
  // values.
  return static_cast<int>(found - names.begin());
}

std::string_view AttributeValue::textKey() const {
  // Empty means that the text is to be taken literally. A key without an entry throws here, before
  // a label can be given it.
  if (!text_.starts_with('@')) return {};
  if (!hasString(text_.substr(1))) throw Bad("has no text");
  return text_.substr(1);
}

std::string AttributeValue::text() const {
  if (const std::string_view key = textKey(); !key.empty()) return MY_STRING(key);
  std::string text;
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // A backslash followed by n, two characters in the source text, becomes one line break; adding
    // the bool to `i` below skips the n.
    const bool lineBreak = text_.substr(i).starts_with("\\n");
    text += lineBreak ? '\n' : text_[i];
    i += lineBreak;
  }
  return text;
}

std::string AttributeValue::image() const {
  // Empty text passes the check and is handed on as an empty name.
  if (!text_.empty() && !imageExists(text_)) throw Bad("is a missing image");
  return raw();
}

namespace {

using Value = const AttributeValue&;

/// The setters of each attribute; the first whose class the node has is used.
class Setters {
 public:
  // The order of these calls, and of the lines within them, matters: where several classes share a
  // name, the narrower one has to be registered before its base, or the base's setter would take
  // the node first.
  Setters() {
    addNode();
    addImages();
    addTexts();
    addWidgets();
  }

  Applied apply(Node& node, std::string_view name, Value value) const {
    const auto found = setters_.find(name);
    if (found == setters_.end()) return Applied::Unknown;
    // any_of stops at the first setter that accepts the node, so at most one is applied. An
    // exception from parsing the value passes through to the caller.
    const bool done = std::ranges::any_of(found->second, [&](const auto& set) { return set(node, value); });
    return done ? Applied::Done : Applied::NotForThisNode;
  }

 private:
  template <class T>
  void on(std::string_view name, std::function<void(T&, Value)> set) {
    setters_[name].push_back([set](Node& node, Value value) {
      // The cast also accepts classes derived from T. The result tells only whether the class
      // matched, which is what lets apply go on to the next setter.
      T* typed = dynamic_cast<T*>(&node);
      if (typed) set(*typed, value);
      return typed != nullptr;
    });
  }

  /// For labels, and for the title of a button.
  void onLabel(std::string_view name, std::function<void(Label&, Value)> set) {
    on<Label>(name, set);
    on<Button>(name, [set](Button& button, Value v) { set(button.title(), v); });
  }

  void onTextStyle(std::string_view name, void (*edit)(TextStyle&, Value)) {
    const auto set = [edit](auto& node, Value v) {
      // The style is read, changed and written back whole, so setting the outline keeps a font
      // size set earlier. The lambda is generic because labels and text fields each have their own
      // textStyle.
      TextStyle style = node.textStyle();
      edit(style, v);
      node.setTextStyle(style);
    };
    onLabel(name, set);
    on<TextField>(name, set);
  }

  void onTextBox(std::string_view name, void (*edit)(TextBox&, Value)) {
    onLabel(name, [edit](Label& label, Value v) {
      // Changed on a copy in the same way, so "align" and "maxWidth" can come in either order.
      TextBox box = label.textBox();
      edit(box, v);
      label.setTextBox(box);
    });
  }

  void addNode();
  void addImages();
  void addTexts();
  void addWidgets();

  // The keys are views that are not copied, so names must be string literals or otherwise live as
  // long as the table.
  std::unordered_map<std::string_view, std::vector<std::function<bool(Node&, Value)>>> setters_;
};

void Setters::addNode() {
  // On text, `color` and `textColor` mean the same: the letters, never the outline or a background.
  for (const auto name : {"color", "textColor"}) {
    on<Text>(name, [](Text& n, Value v) { n.setColor(v.color()); });
    const auto letters = [](auto& n, Value v) {
      TextStyle style = n.textStyle();
      style.color = v.color();
      n.setTextStyle(style);
    };
    on<RichText>(name, letters);
    on<TextField>(name, letters);
  }
  on<Button>("textColor", [](Button& n, Value v) { n.title().setColor(v.color()); });
  // The fallback for "color". It has to follow the text setters above, or a label would be tinted
  // as a plain node instead of having its letters coloured.
  on<Node>("color", [](Node& n, Value v) { n.setColor(v.color()); });
  on<Node>("name", [](Node& n, Value v) { n.setName(v.raw()); });
  on<Node>("tag", [](Node& n, Value v) { n.setTag(v.integer()); });
  on<Node>("pos", [](Node& n, Value v) {
    const Relative at = v.lengths();
    // Without a share the position is fixed. One percentage is enough to make both axes relative:
    // "50% 20" has share .5 and 0, and offset 0 and 20.
    at.share == Vec2{} ? n.setPosition(at.offset) : n.setRelativePosition(at);
  });
  on<Node>("size", [](Node& n, Value v) {
    const Relative size = v.lengths();
    size.share == Vec2{} ? n.setSize(size.offset.x, size.offset.y) : n.setRelativeSize(size);
  });
  on<Node>("anchor", [](Node& n, Value v) { n.setAnchor(v.pair()); });
  // One number scales both axes alike, two set them separately.
  on<Node>("scale", [](Node& n, Value v) { n.setScale(v.pair().x, v.pair().y); });
  on<Node>("rotation", [](Node& n, Value v) { n.setRotation(v.number()); });
  on<Node>("z", [](Node& n, Value v) { n.setZOrder(v.integer()); });
  on<Node>("visible", [](Node& n, Value v) { n.setVisible(v.flag()); });
  on<Node>("opacity", [](Node& n, Value v) { n.setOpacity(v.integer()); });
  on<Node>("grey", [](Node& n, Value v) { n.setGrey(v.flag()); });
  on<Node>("clip", [](Node& n, Value v) { n.setClipping(v.flag()); });
  on<Node>("touch", [](Node& n, Value v) { n.setTouchEnabled(v.flag()); });
  on<Node>("swallow", [](Node& n, Value v) { n.setSwallowsTouches(v.flag()); });
  on<Node>("enabled", [](Node& n, Value v) { n.setEnabled(v.flag()); });
  on<Node>("property", [](Node& n, Value v) { n.setCustomProperty(v.raw()); });
}

void Setters::addImages() {
  // A sprite's value goes through getString first, and the result is what must exist as an image.
  // This setter stands before the Image one so that it gets the first try.
  on<Sprite>("image", [](Sprite& n, Value v) { n.setImage(AttributeValue(getString(v.raw())).image()); });
  on<Image>("image", [](Image& n, Value v) { n.setImage(v.image()); });
  on<Image>("slice", [](Image& n, Value v) { n.setSlices(v.insets()); });
  on<Image>("keepAspect", [](Image& n, Value v) { n.setKeepAspect(v.flag()); });
  on<Image>("flipX", [](Image& n, Value v) { n.setFlippedX(v.flag()); });
  on<Image>("flipY", [](Image& n, Value v) { n.setFlippedY(v.flag()); });
  on<Image>("blend", [](Image& n, Value v) { n.setBlend(static_cast<Blend>(v.choice({"normal", "add"}))); });
  on<Panel>("background", [](Panel& n, Value v) { n.setBackground(v.color()); });
}

void Setters::addTexts() {
  // A text given by key follows the language.
  const auto setLabel = [](Text& n, Value v) {
    const std::string_view key = v.textKey();
    // Passing on the key instead of its present text is what lets the label change with the
    // language. Text fields, digit texts and rich texts below get the text as it is now.
    key.empty() ? n.setText(v.text()) : n.setTextKey(key);
  };
  on<Text>("text", setLabel);
  // Cleared first because addText appends: applying the attribute twice would otherwise show both
  // texts.
  on<RichText>("text", [](RichText& n, Value v) { n.clear().addText(v.text()); });
  on<DigitText>("text", [](DigitText& n, Value v) { n.setText(v.text()); });
  on<Button>("text", [setLabel](Button& n, Value v) { setLabel(n.title(), v); });
  on<TextField>("text", [](TextField& n, Value v) { n.setText(v.text()); });
  on<DigitText>("font", [](DigitText& n, Value v) { n.setFont(v.raw()); });
  onTextStyle("fontSize", [](TextStyle& s, Value v) { s.fontSize = v.number(); });
  onTextStyle("outline", [](TextStyle& s, Value v) { s.outline = v.number(); });
  onTextStyle("outlineColor", [](TextStyle& s, Value v) { s.outlineColor = v.color(); });
  onTextBox("align", [](TextBox& b, Value v) { b.align = v.align(); });
  onTextBox("valign", [](TextBox& b, Value v) {
    b.valign = static_cast<VAlign>(v.choice({"top", "center", "bottom"}));
  });
  onTextBox("lineHeight", [](TextBox& b, Value v) { b.lineHeight = v.number(); });
  onTextBox("maxWidth", [](TextBox& b, Value v) { b.maxWidth = v.number(); });
  onTextBox("shrink", [](TextBox& b, Value v) { b.shrink = v.flag(); });
}

void Setters::addWidgets() {
  on<Button>("textOffset", [](Button& n, Value v) {
    const Relative offset = v.lengths();
    // The offset counts from the middle of the button, hence the added half: "0 -4" gives share .5
    // and .5 with offset 0 and -4, and "10% 0" gives a horizontal share of .6.
    n.title().setRelativePosition({offset.share + Vec2{.5, .5}, offset.offset});
  });
  on<Button>("disabledImage", [](Button& n, Value v) { n.setDisabledImage(v.image()); });
  on<Button>("silent", [](Button& n, Value v) { n.setSilent(v.flag()); });
  on<CheckBox>("mark", [](CheckBox& n, Value v) { n.setMark(v.image()); });
  on<CheckBox>("checked", [](CheckBox& n, Value v) { n.setChecked(v.flag()); });
  // A bare number: "50" is accepted, while "50%" is refused because of the sign.
  on<LoadingBar>("percent", [](LoadingBar& n, Value v) { n.setPercent(v.number()); });
  on<LoadingBar>("reversed", [](LoadingBar& n, Value v) { n.setReversed(v.flag()); });
  on<LoadingBar>("track", [](LoadingBar& n, Value v) { n.setTrack(v.image()); });
  on<LoadingBar>("trackPadding", [](LoadingBar& n, Value v) { n.setTrackPadding(v.number()); });
  on<TextField>("placeholder", [](TextField& n, Value v) { n.setPlaceholder(v.text()); });
  on<TextField>("placeholderColor", [](TextField& n, Value v) { n.setPlaceholderColor(v.color()); });
  on<TextField>("maxLength", [](TextField& n, Value v) { n.setMaxLength(v.integer()); });
  on<TextField>("password", [](TextField& n, Value v) { n.setPassword(v.flag()); });
  on<TextField>("multiline", [](TextField& n, Value v) { n.setMultiline(v.flag()); });
  on<TextField>("padding", [](TextField& n, Value v) { n.setPadding(v.insets()); });
  on<TextField>("align", [](TextField& n, Value v) { n.setAlign(v.align()); });
  on<ScrollView>("direction", [](ScrollView& n, Value v) {
    n.setDirection(static_cast<Direction>(v.choice({"vertical", "horizontal", "both"})));
  });
  // Fixed numbers only, unlike "size": a single one gives a square, and a percentage throws.
  on<ScrollView>("innerSize", [](ScrollView& n, Value v) { n.setInnerSize({v.pair().x, v.pair().y}); });
  on<ScrollView>("bounce", [](ScrollView& n, Value v) { n.setBounce(v.flag()); });
  on<ListView>("margin", [](ListView& n, Value v) { n.setItemMargin(v.number()); });
  on<ListView>("padding", [](ListView& n, Value v) { n.setPadding(v.insets()); });
  on<ListView>("itemAlign", [](ListView& n, Value v) { n.setItemAlign(v.align()); });
}

}  // namespace

Applied applyAttribute(Node& node, std::string_view name, const AttributeValue& value) {
  // Built at the first call and then shared by every later one; applying an attribute does not
  // change the table.
  static const Setters setters;
  return setters.apply(node, name, value);
}

}  // namespace dw
