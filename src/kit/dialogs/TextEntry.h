#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kit/dialogs/Dialog.h"

namespace dw {

class TextField;
class TextEntryDialog;

/// A line, such as a name: Enter submits it too.
inline constexpr std::string_view kLineEntry = "AddFriend.layout";
/// A message of several lines.
inline constexpr std::string_view kMessageEntry = "MsgBox_Chat.layout";

struct TextEntryOptions {
  /// Any layout with a "TextField" and the `button` that submits it.
  std::string layout{kLineEntry};
  std::string button = "Button_Yes";
  /// Empty ones keep the layout's.
  std::string title{};
  std::string placeholder{};
  std::string text{};
  /// In characters; 0 keeps the layout's limit.
  int maxLength = 0;
  /// For what is sent as typed (a name): a text that the word filter would change is refused.
  bool refuseFiltered = false;
  /// Whether a refused text closes the entry all the same.
  bool closeOnRefusal = false;
  /// Gets each text that is not refused, an empty one too. The entry stays open until it is closed.
  std::function<void(TextEntryDialog& entry, const std::string& text)> onText{};
};

/// The one box in which a player types a text. A dialog with more in it derives from it and overrides
/// `submit`.
class TextEntryDialog : public DialogView {
 public:
  explicit TextEntryDialog(TextEntryOptions options) : options_(std::move(options)) {}

  TextField& field() const;

 protected:
  void onCreate() override;
  virtual void submit(const std::string& text);

 private:
  void trySubmit();

  TextEntryOptions options_;
};

TextEntryDialog& showTextEntry(AppBase& app, TextEntryOptions options);

/// An `onText` that closes the entry and then hands on the text.
inline auto closeAndTake(std::function<void(const std::string&)> take) {
  return [take = std::move(take)](TextEntryDialog& entry, const std::string& text) {
    entry.close();
    take(text);
  };
}

/// When the word filter would change `text`, says that it is refused and returns true.
bool refuseFilteredWords(AppBase& app, std::string_view text);

}  // namespace dw
