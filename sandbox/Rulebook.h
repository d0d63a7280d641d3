#pragma once

#include <google/protobuf/message.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dw::sandbox {

class Context;

/// Everything that the areas add to the server. Each file sandbox/rules/Xyz.cpp defines
/// `void addXyzRules(Rulebook&)`, which the build finds by that name.
class Rulebook {
 public:
  using Handler = std::function<void(Context&, const google::protobuf::Message&)>;
  using Hook = void (*)(Context&);

  /// The handler of the command that it takes. A request's commands run in the envelope's order. With a
  /// mode lock (`unlock::`), the command is refused until the player's campaign has opened that mode, as the
  /// client's own gate would.
  template <class Command>
  void on(void (*handler)(Context&, const Command&), std::optional<int> lock = std::nullopt) {
    add(Command::descriptor(), [handler, lock](Context& context, const google::protobuf::Message& command) {
      if (lock) requireUnlocked(context, *lock);
      handler(context, static_cast<const Command&>(command));
    });
  }

  /// Null for a command that the sandbox does not know.
  const Handler* handlerOf(const google::protobuf::Descriptor* command) const;

  // Before the commands of a request, in this order.

  /// At a player's first request of a server day, the day of creation included.
  std::vector<Hook> onNewDay;
  /// Catches up with the time that has passed.
  std::vector<Hook> onUpkeep;
  /// Adds what the client never asks for to the login reply.
  std::vector<Hook> onLogin;

  /// After the commands of a request: adds to the reply what they have brought about.
  std::vector<Hook> onReply;
  /// Once the records of a player, a bot or another, are stored changed by a request or an edit. It reads:
  /// `records.replaced` gives what each record was before, and what it changes is not stored.
  std::vector<Hook> onStored;
  /// Whether a red dot is lit, by notice type; asked after every request.
  std::map<int, bool (*)(Context&)> notices;
  /// A notice that names things, such as board posts, by id: lit while there are any.
  std::map<int, std::vector<int64_t> (*)(Context&)> namedNotices;
  /// What a watched video earns besides its row's reward, by ad id.
  std::map<std::string, void (*)(Context&, const std::string& param)> adEffects;
  /// Notes a payment from the pay page for the next request to collect. False for a product that is not on
  /// sale; with no rule, nothing is.
  bool (*placeOrder)(Context&, const std::string& productId) = nullptr;

 private:
  static void requireUnlocked(const Context& context, int lock);
  void add(const google::protobuf::Descriptor* command, Handler handler);

  std::map<const google::protobuf::Descriptor*, Handler> handlers_;
};

/// Generated from the file names in sandbox/rules/.
void addAllRules(Rulebook& rules);

}  // namespace dw::sandbox
