/*
 * Opens a player for one request and keeps the copy of what that player's client last heard. The
 * public constructor takes the copy before its caller can change the player, while `stored` and
 * `other` open the player without taking one.
 */
#include "sandbox/Context.h"

#include "core/Strings.h"
#include "sandbox/Population.h"

namespace dw::sandbox {

void refuse(std::string_view why, ErrorCode code) {
  throw Refusal{code, MY_STRING(why)};
}

Context::Context(const Transaction& transaction, int64_t playerId) : Context(transaction, playerId, true) {}

Context Context::stored(const Transaction& transaction, int64_t playerId) {
  return Context(transaction, playerId, false);
}

Context::Context(const Transaction& transaction, int64_t playerId, bool copiesKnown)
    : Transaction(transaction),
      id(playerId),
      player(records.get<state::Player>(id)),
      user(*player.mutable_user()),
      ledger(records.get<state::Ledger>(id)) {
  // An existing copy is kept, because the client has not yet heard of what changed since it was
  // made.
  if (copiesKnown && !isBot(id) && !ledger.has_known()) known() = player;
}

Context Context::other(int64_t playerId) {
  // A bot's record is created on first use; any other id without a stored user is refused.
  if (!records.get<state::Player>(playerId).user().has_id()) {
    require(isBot(playerId), "sandboxNoSuchPlayer");
    createBot(*this, playerId);
  }
  return Context(*this, playerId, false);
}

state::Player& Context::known() {
  // Made when it is asked for: most players that a request opens are only read.
  if (!ledger.has_known()) ledger.mutable_known()->ParseFromString(records.found<state::Player>(id));
  return *ledger.mutable_known();
}

void Context::count(int64_t targetid, int64_t amount) {
  (*ledger.mutable_total())[targetid] += amount;
  (*ledger.mutable_today())[targetid] += amount;
}

}  // namespace dw::sandbox
