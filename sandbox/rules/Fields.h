#pragma once

#include <cstdint>
#include <optional>

#include "sandbox/Context.h"

namespace dw::sandbox {

/// The mine that the player would ask a friend to win back: the first, in field order, that another holds.
/// Its field opens, as the player would have opened it to call. None while the player holds every mine.
std::optional<int64_t> mineToCallHelpFor(Context& context);

}  // namespace dw::sandbox
