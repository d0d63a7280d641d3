#pragma once

#include <functional>
#include <string>

#include "app/views/kit/dialogs/Dialog.h"

namespace dw {

struct UnionTextBoxOptions {
  std::string title{};
  std::string placeholder{};
  int maxLength = 50;
  std::string text{};
  /// Gets the text as typed; the box stays until the callback closes it.
  std::function<void(const std::string& text, Dialog& box)> onYes{};
};

/// The one box in which the union screens take a typed text: a name to find, a chat line, the notice.
Dialog& showUnionTextBox(AppBase& app, UnionTextBoxOptions options);

}  // namespace dw
