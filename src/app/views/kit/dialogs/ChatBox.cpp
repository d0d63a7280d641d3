/*
 * Opens the chat box, applies the options that are set, and passes the typed text to onYes. The
 * box is not closed here; onYes receives it for that.
 */
#include "app/views/kit/dialogs/ChatBox.h"

namespace dw {

Dialog& showChatBox(AppBase& app, ChatBoxOptions options) {
  Dialog& box = showLayoutDialog(app, "MsgBox_Chat.layout");
  auto& field = box.child<TextField>("TextField");
  if (options.maxLength > 0) field.setMaxLength(options.maxLength);
  if (!options.placeholder.empty()) field.setPlaceholder(options.placeholder);
  box.child("Button_Yes").onClick([&box, &field, onYes = std::move(options.onYes)] {
    if (onYes) onYes(box, field.text());
  });
  return box;
}

}  // namespace dw
