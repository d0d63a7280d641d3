#pragma once

#include <vector>

#include "session/net/NetCmd.h"

namespace dw {

/// Breaks the pieces down, with the loading layer. No reply removes a piece, so a success erases them from
/// the store before `callback` runs; it runs on a refusal too.
void requestDecompose(Session& session, const std::vector<int64_t>& pieces, const Lifetime& owner,
                      ReplyCallback callback = {});

}  // namespace dw
