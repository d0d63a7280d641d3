#pragma once

#include <functional>

namespace dw {

/// Shows the scene's one loading layer, which blocks every touch at once and appears after half a second.
/// Returns what hides it, also for any other wait that is under way; that is safe to call at any later time.
[[nodiscard]] std::function<void()> asyncProcess();

}  // namespace dw
