#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace dw {

/// What screens offer to the tutorial by name, so that it reaches into none of them. Each entry ends with
/// its owner; a later one of the same name replaces it.
class GuideRegistry {
 public:
  void publishTarget(std::string name, Node& node);
  /// For a node that comes and goes, such as a row of a list.
  void publishTarget(std::string name, const Lifetime& owner, std::function<Node*()> find);
  void publishAction(std::string name, const Lifetime& owner, std::function<void()> action);

  /// Null when nothing of that name is on screen.
  Node* target(std::string_view name) const;
  /// Does nothing when the action's screen is gone.
  void perform(std::string_view name) const;

 private:
  std::map<std::string, std::function<Node*()>, std::less<>> targets_;
  std::map<std::string, std::function<void()>, std::less<>> actions_;
};

}  // namespace dw
