/*
 * Opens a titled text box with a preset text and hands the result to onYes, which also gets the
 * box.
 */
#include "app/views/social/UnionTextBox.h"

#include "platform/Ui.h"

namespace dw {

Dialog& showUnionTextBox(AppBase& app, UnionTextBoxOptions options) {
  Dialog& box = showLayoutDialog(app, "MsgBox_UnionText.layout");
  box.child<Text>("Text_Title").setText(options.title);
  auto& field = box.child<TextField>("TextField");
  field.setPlaceholder(options.placeholder).setMaxLength(options.maxLength).setText(options.text);
  box.child("Button_Yes").onClick([&box, &field, onYes = std::move(options.onYes)] {
    // Taps during closing are dropped, so a text isn't sent twice. onYes must be set.
    if (!box.closing()) onYes(field.text(), box);
  });
  return box;
}

}  // namespace dw
