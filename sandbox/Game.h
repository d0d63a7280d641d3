#pragma once

#include <functional>
#include <string>

#include "core/Random.h"
#include "protocol/Pb.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Server.h"
#include "sandbox/Throttle.h"

namespace dw::sandbox {

class Accounts;
class Store;
struct Transaction;

/// The game endpoint: finds the player behind a request and runs its commands, all or none.
class Game {
 public:
  Game(const GameData& data, const Clock& clock, Store& store, const Accounts& accounts, uint64_t seed);

  /// `address` is where the request came from; empty inside the process.
  Reply answer(const std::string& body, const std::string& address);
  Reply pay(const std::string& form);

  int64_t addPlayer(const std::string& guest, Preset preset);
  void edit(const std::string& guest, const std::function<void(Context&)>& change);

 private:
  /// Who a request's header says that it comes from, as far as it proves it.
  struct Sender {
    std::string identity;
    std::string account;
  };

  /// Stores what `work` changes, unless it throws.
  void transact(const std::function<void(const Transaction&)>& work);
  Sender senderOf(const pb::RequestCommand& request) const;
  int64_t playerInSession(const pb::RequestCommand& request) const;
  pb::ResponseCommand enter(const pb::RequestCommand& request, const std::string& address);
  pb::ResponseCommand play(const pb::RequestCommand& request, const std::string& address);
  pb::ResponseCommand run(int64_t player, const pb::RequestCommand& request, const std::string& address);
  void catchUp(Context& context) const;
  void finish(Context& context) const;

  const GameData& data_;
  const Clock& clock_;
  Store& store_;
  const Accounts& accounts_;
  Rulebook rules_;
  Random random_;
  int64_t openedAt_ = 0;
  Allowance newPlayers_;
};

}  // namespace dw::sandbox
