#pragma once

#include <cstdint>

// Toasts that float above every dialog and remove themselves.
namespace dw {

namespace ZhanliScene {
/// Counts up to the new power. It replaces the one on show.
void createMsg(int64_t power, int64_t increase);
}  // namespace ZhanliScene

namespace ZhujueExp {
/// The protagonist's experience, and the levels gained by it.
void createMsg(int64_t amount, int levels);
}  // namespace ZhujueExp

}  // namespace dw
