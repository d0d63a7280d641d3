#pragma once

#include <string>
#include <vector>

#include "session/net/NetCmd.h"

namespace dw {

/// Breaks the pieces down, with the loading layer. No reply removes a piece, so a success erases them from
/// the store before `callback` runs; it runs on a refusal too.
void requestDecompose(Session& session, const std::vector<int64_t>& pieces, const Lifetime& owner,
                      ReplyCallback callback = {}, Spend spend = {});

/// For a scrap that shows what it gave: once a read no longer lists the pieces, what the player holds more
/// of, under `title`.
Spend scrapSpend(const Session& session, const std::vector<int64_t>& pieces, std::string title);

}  // namespace dw
