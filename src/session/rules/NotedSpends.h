#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "properties/ItemCount.h"
#include "session/net/Spend.h"

namespace dw {

class Session;

// Spends that what the device can keep tells: one figure of the player, or what is new beside the ids held.

/// The figure of the player that a mark names, or nothing for a name that is none.
std::optional<int64_t> figureOf(const Session& session, std::string_view figure);
bool reached(const Session& session, const SpendMark& mark);

/// One that gives `items` once the figure has reached its mark.
Spend markedSpend(std::span<const ItemCount> items, SpendMark mark);
/// One told by what the note holds, and noted.
Spend notedSpend(SpendNote note);

}  // namespace dw
