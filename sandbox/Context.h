#pragma once

#include <algorithm>
#include <charconv>
#include <concepts>
#include <set>
#include <string>
#include <string_view>

#include "core/Random.h"
#include "properties/GameData.h"
#include "protocol/Pb.h"
#include "protocol/envelope.proto.h"
#include "sandbox/Records.h"
#include "sandbox/state/player.pb.h"

namespace dw::sandbox {

class Rulebook;

/// The `code` of an error reply.
enum class ErrorCode {
  NoPlayer = 1000,
  Refused = 1001,
  NoLevelUp = 1006,
  NoLadderAttack = 1012,
  SessionOver = 3031
};

/// Ends the request: all that its commands changed is undone, and the reply carries the error.
struct Refusal {
  ErrorCode code;
  std::string message;
};

/// `why` is a key of res/strings/sandbox.json.
[[noreturn]] void refuse(std::string_view why, ErrorCode code = ErrorCode::Refused);

inline void require(bool condition, std::string_view why) {
  if (!condition) refuse(why);
}

/// What `thing` points at; a refusal when it is null.
template <class T>
T& need(T* thing, std::string_view why = "sandboxBadRequest") {
  if (!thing) refuse(why);
  return *thing;
}

/// A number that a request carries as text, such as a post's id: decimal digits only, without a leading zero,
/// and within `Number`, so that each number has one form. Anything else ("12abc", "06", "-3", " 7", "") is
/// refused as a bad request.
template <std::integral Number = int64_t>
Number requireId(std::string_view text) {
  Number value{};
  const bool digits = !text.empty() &&
                      std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }) &&
                      (text.size() == 1 || text.front() != '0');
  if (!digits || std::from_chars(text.data(), text.data() + text.size(), value).ec != std::errc())
    refuse("sandboxBadRequest");
  return value;
}

/// A number from the wire as a table key. One that does not fit finds no row, where a cast might hit one.
inline int asKey(int64_t number) {
  return std::in_range<int>(number) ? static_cast<int>(number) : -1;
}

/// A part of the player record that a screen may wait for even when it has not changed.
enum class Section { User, Level, Events, Talents, Teams, HeroBook, Notices };

/// What all that happens within one request shares.
struct Transaction {
  const GameData& data;
  const Rulebook& rules;
  Store& store;
  Records& records;
  Random& random;
  int64_t now;
  /// The players whose replies tell them all that the request changed.
  std::set<int64_t>& told;
};

/// One player during one request. Change `player` freely: it is stored at the end, and the reply reports
/// whatever differs from what the client has heard. Results that are not part of it go into `reply`.
class Context : public Transaction {
 public:
  Context(const Transaction& transaction, int64_t playerId);
  /// A player whose records are stored, to read: it makes the client no copy of the player, for what it
  /// changes is not stored.
  static Context stored(const Transaction& transaction, int64_t playerId);

  const int64_t id;
  state::Player& player;
  pb::UserInfo& user;
  state::Ledger& ledger;
  pb::ResponseCommand reply;
  /// True for the login and register commands.
  bool loggingIn = false;
  /// Where the player's request came from; empty inside the process and for another player.
  std::string address{};

  /// An area's own state for this player (a message of sandbox/state/); empty at first.
  template <class Message>
  Message& state() {
    return records.get<Message>(id);
  }

  /// State that belongs to no player, such as a rank list.
  template <class Message>
  Message& shared() {
    return records.get<Message>(0);
  }

  /// Another player or a bot, to read or to change; a refusal when there is none. Its reply goes nowhere, and
  /// its client hears of what the request changed with its next reply.
  Context other(int64_t playerId);

  /// Advances `ledger.total` and `ledger.today`. An action is counted under one id (`target::`), also
  /// when missions of other ids read the same count.
  void count(int64_t targetid, int64_t amount = 1);

  void resend(std::initializer_list<Section> sections) { resent_.insert(sections); }
  bool resends(Section section) const { return resent_.contains(section); }

  /// The client's copy of `player`. Repeat a change here when the client makes it by itself.
  state::Player& known();

 private:
  Context(const Transaction& transaction, int64_t playerId, bool copiesKnown);

  std::set<Section> resent_;
};

/// The value at `key` of a map of counts; 0 without one.
template <class Key>
int64_t countIn(const google::protobuf::Map<Key, int64_t>& counts, const std::type_identity_t<Key>& key) {
  const auto entry = counts.find(key);
  return entry == counts.end() ? 0 : entry->second;
}

}  // namespace dw::sandbox
