#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Ids.h"
#include "properties/ItemCount.h"
#include "sandbox/Throttle.h"

namespace dw {
class Clock;
struct GameData;
}  // namespace dw

namespace dw::sandbox {

class Context;

inline constexpr std::string_view kGamePath = "/game";
/// Takes the form fields `session` and `productId`, and answers like an account path.
inline constexpr std::string_view kPayPath = "/sandbox/pay";

struct Request {
  /// From the leading "/": the game path, the pay path, or one under "/account/".
  std::string path;
  std::map<std::string, std::string> headers{};
  std::string body{};
  /// Where it came from; empty inside the process.
  std::string address{};
};

/// The value of a header, whatever the case of its name; "" when there is none.
std::string header(const Request& request, std::string_view name);

struct Reply {
  int status = 200;
  std::string body{};
};

/// Whose a request that hashes a password is, for the turns of the workers that hash.
struct Whose {
  /// For a sign-in, the account that it names, or the name when that is nobody's: a crowd of addresses
  /// signing in to one account has one key. Empty for any other request.
  std::string account{};
  /// Whether its address has signed in to that account before.
  bool owners = false;
};

enum class Preset {
  /// Just created: the protagonist alone, before the first event.
  New,
  /// Well into the campaign: every mode open, a levelled line-up, spare heroes, equipment and plenty to
  /// spend.
  Veteran,
};

/// Another sandbox has the data directory open.
struct DataInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The game server and the account service, without a socket. Not thread-safe.
class Server {
 public:
  struct Options {
    /// Empty keeps everything in memory.
    std::filesystem::path dataDir{};
    std::uint64_t seed = 1;
    /// Stands in for the text message that carries a verification code.
    std::function<void(const std::string& mobile, const std::string& code)> sendCode{};
    /// How many keys each count of the account service keeps, for whatever strangers send.
    std::size_t keysKept = kKeysKept;
  };

  /// `data` and `clock` must outlive the server.
  Server(const GameData& data, const Clock& clock, Options options);
  ~Server();

  /// Whatever the reply acknowledges is stored before this returns.
  Reply handle(const Request& request);
  /// Whether answering it hashes a password, which takes a good part of a second. Touches no state.
  static bool hashesPassword(const Request& request);
  /// Whose a request that hashes a password is. Reads only.
  Whose whose(const Request& request);

  /// Runs slow work that touches none of the server's state, such as checking a password. The HTTP front
  /// releases its lock around it, so that other requests are answered meanwhile; by default it runs in place.
  using Unlocked = std::function<void(const std::function<void()>&)>;
  void setUnlocked(Unlocked unlocked);

  // For tests and scripted play. `guest` is the account name that the client sends when it has no token.
  // A client that is already logged in learns of these changes with its next reply.

  /// Returns the new player's user id.
  std::int64_t addPlayer(const std::string& guest, Preset preset);
  /// Any item; a negative count takes currency or stacks away.
  void give(const std::string& guest, const ItemId& item, std::int64_t count);
  /// Several, in one change.
  void give(const std::string& guest, std::span<const ItemCount> items);
  /// Puts the player on `stage` with that many of its events cleared.
  void setProgress(const std::string& guest, int stage, int eventsCleared);
  /// Anything else, with the means of a command handler (sandbox/Context.h).
  void edit(const std::string& guest, const std::function<void(Context&)>& change);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace dw::sandbox
