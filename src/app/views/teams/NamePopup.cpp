/*
 * Takes a typed name from the button or the field's submit, refuses one that the sensitive-word
 * filter would alter, and otherwise closes the popup before handing the text on.
 */
#include "app/views/teams/NamePopup.h"

#include "app/views/kit/dialogs/MsgBox.h"
#include "properties/SensitiveWords.h"

namespace dw {

void NamePopup::onCreate() {
  loadLayout("AddFriend.layout");
  child<Text>("Text_Title").setText(options_.title);
  child<Text>("Text_btntext").setText(MY_STRING("confirm"));
  auto& field = child<TextField>("TextField");
  field.setPlaceholder(options_.placeholder).setText(options_.text);
  field.onSubmit([this] { btnYesCallback(); });
  child("Button_Yes").onClick([this] { btnYesCallback(); });
}

void NamePopup::btnYesCallback() {
  // The button and the field's submit share this handler, so a second trigger during closing must
  // not deliver the name twice.
  if (closing()) return;
  const std::string text = child<TextField>("TextField").text();
  if (replaceSensitiveWords(data(), text) != text) {
    showMsgBox(app(), {.content = MY_STRING("sensitiveWords")});
    if (options_.closesOnRefusal) close();
    return;
  }
  close();
  if (options_.onName) options_.onName(text);
}

}  // namespace dw
