/*
 * Fills ready-made layouts for questions, notices and the locked-stage hint. The buttons are wired
 * through closeThen, so a box starts to close before its callback runs.
 */
#include "kit/dialogs/MsgBox.h"

namespace dw {

Dialog& showMsgBox(AppBase& app, MsgBoxOptions options) {
  Dialog& box = showLayoutDialog(app, "MsgBox_YesorNo.layout");
  box.child<Text>("Text_title").setText(options.title);
  box.child<Text>("Text_Main").setText(options.content);
  if (options.title.empty()) {
    // An empty title bar would look unfinished.
    Panel& panel = box.child<Panel>("Layout_MsgBox");
    panel.setImage("ui/sheet.png").setSize(panel.width(), panel.height() - 60);
  }
  Node& yes = box.child("Button_Yes").onClick(box.closeThen(std::move(options.callback)));
  Node& no = box.child("Button_No").onClick(box.closeThen());
  if (options.onlyOk) keepOnlyButton(yes, no);
  return box;
}

Dialog& showMsgBoxOk(AppBase& app, std::string_view msg) {
  // The box outlives this call, so the text is copied out of the view.
  return showMsgBoxOk(app, [msg = std::string(msg)] { return msg; });
}

Dialog& showMsgBoxOk(AppBase& app, std::function<std::string()> msg) {
  Dialog& box = showLayoutDialog(app, "MsgBox_Ok.layout");
  box.child<Text>("Text_Main").setTextBy(std::move(msg));
  box.child("Button_Ok").onClick(box.closeThen());
  return box;
}

Dialog& showUnlockDialog(AppBase& app, std::string_view msg, int64_t currentZhanli, int64_t needZhanli,
                         Callback btncall) {
  Dialog& box =
      showMsgBox(app, {.content = std::string(msg), .callback = std::move(btncall), .onlyOk = true});
  // An empty message counts as not strong enough, whatever the numbers. With the default numbers,
  // any other message counts as strong enough.
  const bool strongEnough = !msg.empty() && currentZhanli >= needZhanli;
  Node& hint = box.child<Text>("Text_Hint").setTextKey(strongEnough ? "unlockNextTips" : "unlockNextTips1");
  Node& main = box.child("Text_Main");
  // The text gives up the hint's height, which is known only once the hint has its text.
  main.setSize(main.width(), main.height() - hint.height());
  hint.show();
  return box;
}

void keepOnlyButton(Node& kept, Node& hidden) {
  // Buttons at 200 and 400 leave the kept one at 300.
  kept.setX((kept.x() + hidden.hide().x()) / 2);
}

}  // namespace dw
