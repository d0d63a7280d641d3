#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "kit/dialogs/Dialog.h"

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

/// A message to another player, as mail: at most 99 characters, sensitive words filtered, an empty one sent
/// too. The box closes on the reply, whatever it holds.
Dialog& showPrivateMessage(AppBase& app, int64_t toUserId);

}  // namespace dw
