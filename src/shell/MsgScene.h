#pragma once

#include <string_view>

namespace dw {

/// The toast: a short message that rises and fades on the running scene. Toasts are not queued.
void showMsg(std::string_view text);

}  // namespace dw
