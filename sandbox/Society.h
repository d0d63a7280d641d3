#pragma once

#include "sandbox/Context.h"
#include "sandbox/state/society.pb.h"

// What ties players to each other: friends, unions and titles.
namespace dw::sandbox {

/// Friendship is mutual.
void befriend(Context& one, Context& other);
bool areFriends(Context& context, int64_t otherId);

/// Null for a player in no union.
state::Union* unionOf(Context& context);
/// Null when there is no such union. The bots' own unions exist from the first look on.
state::Union* unionById(Context& context, const std::string& unionId);
/// Every union, by id.
google::protobuf::Map<std::string, state::Union>& allUnions(Context& context);

/// A new union, led by the player.
std::string foundUnion(Context& context, const std::string& name, int64_t icon);
/// Also withdraws the player's applications everywhere.
void joinUnion(Context& context, const std::string& unionId, int unionJob);
/// A leader who leaves hands over to the highest officer; the last one out ends the union.
void leaveUnion(Context& context);

/// The level that raises the members' idle experience; 0 outside a union.
int unionLevelOf(Context& context);
/// Adds experience, level by level up to the last of the table.
void gainUnionExp(Context& context, state::Union& joined, int64_t exp);
/// The members' power together, kept as the union's best.
int64_t unionPower(Context& context, state::Union& joined);
int64_t memberCount(const state::Union& joined);
int64_t memberLimit(const Context& context, const state::Union& joined);

/// Spending of a currency counts towards the bosses that it opens for the spender's union.
void noteUnionSpending(Context& context, const ItemId& currency, int64_t amount);
/// A won fight against a campaign or field event counts towards the bosses that its kills open.
void countUnionKill(Context& context, const std::string& eventId);

/// Lets the bots of a union do what they would have done since it was last looked at: answer applications,
/// fight its bosses. Opens and closes the bosses too.
void tendUnion(Context& context, const std::string& unionId);

/// Gives the veteran friends among the bots, and a union of them to lead.
void giveCompany(Context& veteran);

/// The title that a bot holds and wears; null when none is left for it.
const TitleRow* titleOfBot(const GameData& data, int64_t botId);

}  // namespace dw::sandbox
