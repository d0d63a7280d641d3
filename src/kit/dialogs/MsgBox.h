#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

struct MsgBoxOptions {
  std::string title{};
  std::string content{};
  /// Runs after Yes, once the box has started to close.
  Callback callback{};
  bool onlyOk = false;
};

/// A question: `showMsgBox(app, {.content = MY_STRING("really"), .callback = guard([this] { ... })})`.
/// A tap beside the box answers No. It may outlive the asking view, hence the `guard`.
Dialog& showMsgBox(AppBase& app, MsgBoxOptions options);

Dialog& showMsgBoxOk(AppBase& app, std::string_view msg);
/// The same for a message that follows a change of language, as `Text::setTextBy`.
Dialog& showMsgBoxOk(AppBase& app, std::function<std::string()> msg);

/// Tells why the next stage is still locked, and what would help.
Dialog& showUnlockDialog(AppBase& app, std::string_view msg, int64_t currentZhanli = 0,
                         int64_t needZhanli = 0, Callback btncall = {});

/// Hides one of two buttons that stand side by side, and moves the other to their middle.
void keepOnlyButton(Node& kept, Node& hidden);

}  // namespace dw
