/*
 * Joins the store, the accounts and the game behind one entry point. handle picks the game or the
 * accounts by path and turns an exception into a 500 reply. The calls for tests and scripted play
 * skip requests and go to the game, with give and setProgress both passing through edit.
 */
#include "sandbox/Server.h"

#include <strings.h>

#include "core/Log.h"
#include "core/Strings.h"
#include "sandbox/Accounts.h"
#include "sandbox/Game.h"
#include "sandbox/Goods.h"
#include "sandbox/Progress.h"
#include "sandbox/Store.h"

namespace dw::sandbox {
std::string header(const Request& request, std::string_view name) {
  for (const auto& [key, value] : request.headers) {
    // The lengths are compared first because a string_view need not end in a null, and so that a
    // mere prefix does not match.
    if (key.size() == name.size() && strncasecmp(key.c_str(), name.data(), name.size()) == 0) return value;
  }
  return "";
}

// The order of the members matters: accounts refers to store, and game to both, so they are built
// in this order and destroyed in reverse.
struct Server::Parts {
  Parts(const GameData& data, const Clock& clock, const Options& options)
      : store(options.dataDir),
        accounts(store, clock, options),
        game(data, clock, store, accounts, options.seed) {}

  Store store;
  Accounts accounts;
  Game game;
};

Server::Server(const GameData& data, const Clock& clock, Options options)
    : parts_(std::make_unique<Parts>(data, clock, options)) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
Server::~Server() = default;

Reply Server::handle(const Request& request) {
  // Held by this thread alone: a request that waits on a hash must not word another's messages.
  const ThreadLanguage language(StringStore::languageOfTags(header(request, kLanguageHeader)));
  try {
    if (request.path == kGamePath) return parts_->game.answer(request.body, request.address);
    if (request.path == kPayPath) return parts_->game.pay(request.body);
    // The accounts return nothing for a path that they do not serve, which becomes a 404.
    return parts_->accounts.handle(request).value_or(Reply{.status = 404});
  } catch (const std::exception& error) {
    log::error("the sandbox failed on {}: {}", request.path, error.what());
    return {.status = 500};
  }
}

bool Server::hashesPassword(const Request& request) {
  return Accounts::hashesPassword(request.path);
}

Whose Server::whose(const Request& request) {
  // Asked by the front's workers outside any request: a failure makes it a stranger's, not the process's end.
  try {
    return parts_->accounts.whose(request);
  } catch (const std::exception& error) {
    log::error("the sandbox failed to tell whose sign-in this is: {}", error.what());
    return {};
  }
}

void Server::setUnlocked(Unlocked unlocked) {
  parts_->accounts.setUnlocked(std::move(unlocked));
}

int64_t Server::addPlayer(const std::string& guest, Preset preset) {
  return parts_->game.addPlayer(guest, preset);
}

void Server::give(const std::string& guest, const ItemId& item, int64_t count) {
  const ItemCount one{item, count};
  give(guest, {&one, 1});
}

void Server::give(const std::string& guest, std::span<const ItemCount> items) {
  // One edit covers the whole list, so the items are not handled as separate changes.
  edit(guest, [&](Context& context) {
    for (const ItemCount& item : items) add(context, item.itemid, item.count);
  });
}

void Server::setProgress(const std::string& guest, int stage, int eventsCleared) {
  // The qualifier is needed: inside the class, the bare name would find this member instead of the
  // free function.
  edit(guest, [&](Context& context) { sandbox::setProgress(context, stage, eventsCleared); });
}

void Server::edit(const std::string& guest, const std::function<void(Context&)>& change) {
  parts_->game.edit(guest, change);
}

}  // namespace dw::sandbox
