/*
 * Keeps handlers by protobuf descriptor, so finding one compares pointers, not names.
 */
#include "sandbox/Rulebook.h"

#include <stdexcept>

#include "sandbox/Progress.h"

namespace dw::sandbox {

const Rulebook::Handler* Rulebook::handlerOf(const google::protobuf::Descriptor* command) const {
  const auto entry = handlers_.find(command);
  return entry == handlers_.end() ? nullptr : &entry->second;
}

void Rulebook::requireUnlocked(const Context& context, int lock) {
  require(hasUnlocked(context, lock), "sandboxModeLocked");
}

// emplace leaves an existing entry alone, so a second handler for a command throws instead of
// replacing the first.
void Rulebook::add(const google::protobuf::Descriptor* command, Handler handler) {
  if (!handlers_.emplace(command, std::move(handler)).second) {
    throw std::logic_error("two handlers for " + command->name());
  }
}

}  // namespace dw::sandbox
