#pragma once

#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"

namespace dw {

/// The text of a layout attribute, read as whatever its setter takes. A misfit throws `Bad`.
class AttributeValue {
 public:
  struct Bad : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  explicit AttributeValue(std::string_view text) : text_(text) {}

  std::string raw() const { return std::string(text_); }
  std::vector<std::string_view> words() const;
  float number() const;
  int integer() const { return static_cast<int>(number()); }
  bool flag() const { return choice({"false", "true"}) == 1; }
  /// One number stands for both.
  Vec2 pair() const;
  Relative lengths() const;
  Insets insets() const;
  Color color() const;
  Align align() const { return static_cast<Align>(choice({"left", "center", "right"})); }
  /// The index of the value among the names.
  int choice(std::initializer_list<std::string_view> names) const;
  /// Literal, or the string store's for "@key".
  std::string text() const;
  /// The key of "@key", checked to have a text; "" for a literal.
  std::string_view textKey() const;
  /// The name of an image that exists, or "".
  std::string image() const;

 private:
  std::string_view text_;
};

enum class Applied { Done, NotForThisNode, Unknown };

Applied applyAttribute(Node& node, std::string_view name, const AttributeValue& value);

}  // namespace dw
