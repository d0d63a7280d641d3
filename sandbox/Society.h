#pragma once

#include "sandbox/Context.h"
#include "sandbox/state/society.pb.h"

// What ties players to each other: friends, unions and titles.
namespace dw::sandbox {

/// Friendship is mutual.
void befriend(Context& one, Context& other);

/// Null for a player in no union.
state::Union* unionOf(Context& context);
void leaveUnion(Context& context);

/// Gives the veteran friends among the bots, and a union of them to lead.
void giveCompany(Context& veteran);

/// The title that a bot holds and wears; null when none is left for it.
const TitleRow* titleOfBot(const GameData& data, int64_t botId);

}  // namespace dw::sandbox
