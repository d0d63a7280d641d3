/*
 * Asks for a short name in a one-line box and hands it to the caller once the word filter leaves
 * it unchanged.
 */
#include "areas/teams/NamePopup.h"

#include "kit/dialogs/MsgBox.h"
#include "properties/SensitiveWords.h"

namespace dw {
namespace {

constexpr int kMaxLineUpName = 8;

}  // namespace

void NamePopup::onCreate() {
  // The kit's one-line entry box, which the friends' search shares.
  loadLayout("AddFriend.layout");
  child<Text>("Text_Title").setText(options_.title);
  auto& field = child<TextField>("TextField");
  field.setMaxLength(kMaxLineUpName).setPlaceholder(options_.placeholder).setText(options_.text);
  field.onSubmit([this] { btnYesCallback(); });
  child("Button_Yes").onClick([this] { btnYesCallback(); });
}

void NamePopup::btnYesCallback() {
  // The field's submit and the button both lead here; a second call during closing must not report
  // the name again.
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
