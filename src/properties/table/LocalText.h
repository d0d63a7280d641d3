#pragma once

#include <functional>
#include <string>

namespace dw {

/// A text of the game data. Its cell is the pair ["中文", "English"], or one string: a key of the string
/// store, shown as it stands when the store has no such key.
class LocalText {
 public:
  LocalText() = default;
  explicit LocalText(std::string source, std::string english = {})
      : source_(std::move(source)), english_(std::move(english)) {}

  /// The text in the language that the store has now.
  std::string str() const;

  /// The Chinese text or the key. This is what a server sends; `getString` translates it on arrival.
  const std::string& source() const { return source_; }
  /// Empty when the cell is a key.
  const std::string& english() const { return english_; }
  bool empty() const { return source_.empty(); }

  bool operator==(const LocalText&) const = default;

 private:
  std::string source_;
  std::string english_;
};

/// Reads the text anew at each call, for a label that follows a change of language.
inline std::function<std::string()> localized(LocalText text) {
  return [text = std::move(text)] { return text.str(); };
}

}  // namespace dw
