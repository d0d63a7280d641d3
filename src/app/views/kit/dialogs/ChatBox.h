#pragma once

#include <functional>
#include <string>

#include "app/views/kit/dialogs/Dialog.h"

namespace dw {

struct ChatBoxOptions {
  /// In characters; 0 for none.
  int maxLength = 0;
  std::string placeholder{};
  /// Gets the text as typed, sensitive words and all. An empty text is sent too.
  std::function<void(Dialog& box, const std::string& text)> onYes{};
};

/// The box in which every message to other players is typed: mail, board posts and replies.
Dialog& showChatBox(AppBase& app, ChatBoxOptions options);

}  // namespace dw
