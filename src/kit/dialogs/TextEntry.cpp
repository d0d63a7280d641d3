/*
 * Runs the box in which a player types a text, set up from an options struct whose empty fields
 * leave the layout's own values alone. The button, and Enter in a field of one line, lead to the
 * same check, which may refuse the text and otherwise hands it to an overridable step that calls
 * the caller's callback.
 */
#include "kit/dialogs/TextEntry.h"

#include "kit/dialogs/MsgBox.h"
#include "platform/Ui.h"
#include "properties/SensitiveWords.h"

namespace dw {

TextField& TextEntryDialog::field() const {
  return child<TextField>("TextField");
}

void TextEntryDialog::onCreate() {
  loadLayout(options_.layout);
  if (!options_.title.empty()) child<Text>("Text_Title").setText(options_.title);
  TextField& entry = field();
  if (options_.maxLength > 0) entry.setMaxLength(options_.maxLength);
  if (!options_.placeholder.empty()) entry.setPlaceholder(options_.placeholder);
  if (!options_.text.empty()) entry.setText(options_.text);
  // Enter ends a line; a message is sent by its button.
  if (!entry.multiline()) entry.onSubmit([this] { trySubmit(); });
  child(options_.button).onClick([this] { trySubmit(); });
}

void TextEntryDialog::trySubmit() {
  // Enter or a click may still arrive while the box closes; without this the text could be
  // submitted twice.
  if (closing()) return;
  const std::string text = field().text();
  // The option is tested first because the filter call itself opens a message when it refuses.
  if (options_.refuseFiltered && refuseFilteredWords(app(), text)) {
    if (options_.closeOnRefusal) close();
    return;
  }
  submit(text);
}

void TextEntryDialog::submit(const std::string& text) {
  if (options_.onText) options_.onText(*this, text);
}

TextEntryDialog& showTextEntry(AppBase& app, TextEntryOptions options) {
  return openDialog<TextEntryDialog>(app, std::move(options));
}

bool refuseFilteredWords(AppBase& app, std::string_view text) {
  if (replaceSensitiveWords(app.data(), text) == text) return false;
  showMsgBox(app, {.content = MY_STRING("sensitiveWords"), .onlyOk = true});
  return true;
}

}  // namespace dw
