#include "shell/GuideRegistry.h"

namespace dw {

void GuideRegistry::publishTarget(std::string name, Node& node) {
  publishTarget(std::move(name), node, [&node] { return &node; });
}

void GuideRegistry::publishTarget(std::string name, const Lifetime& owner, std::function<Node*()> find) {
  targets_[std::move(name)] = [owner = owner.token(), find = std::move(find)] {
    return owner.alive() ? find() : nullptr;
  };
}

void GuideRegistry::publishAction(std::string name, const Lifetime& owner, std::function<void()> action) {
  actions_[std::move(name)] = owner.guard(std::move(action));
}

Node* GuideRegistry::target(std::string_view name) const {
  const auto found = targets_.find(name);
  Node* node = found == targets_.end() ? nullptr : found->second();
  return node && node->shown() ? node : nullptr;
}

void GuideRegistry::perform(std::string_view name) const {
  const auto found = actions_.find(name);
  if (found == actions_.end()) return;
  const auto action = found->second;  // It may publish its own successor.
  action();
}

}  // namespace dw
