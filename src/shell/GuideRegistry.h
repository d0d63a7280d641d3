#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/Node.h"

namespace dw {

/// What screens offer to the tutorial by name, so that it reaches into none of them. Each entry ends with
/// its owner; a later one of the same name replaces it.
class GuideRegistry {
 public:
  /// How an action that waits for the server ends: the tour goes on after `done`, and offers its step again
  /// after `failed`. A `done` after `failed` still takes on the step offered again, for an action that turns
  /// out to have ended after all, as a draw whose lost reply a read shows given; nothing counts after `done`.
  /// When every copy is gone before either, as when the screen that waited for the reply went first, it
  /// fails: a tour never waits for what no one will end.
  class Ending {
   public:
    Ending() = default;
    Ending(std::function<void()> done, std::function<void()> failed);
    void done() const { end(true); }
    void failed() const { end(false); }

   private:
    struct State;
    void end(bool done) const;
    std::shared_ptr<State> state_;
  };

  void publishTarget(std::string name, Node& node);
  /// For a node that comes and goes, such as a row of a list.
  void publishTarget(std::string name, const Lifetime& owner, std::function<Node*()> find);
  void publishAction(std::string name, const Lifetime& owner, std::function<void()> action);
  /// For an action that sends a request: it ends once, in one of the two.
  void publishAction(std::string name, const Lifetime& owner, std::function<void(Ending)> action);

  /// Null when nothing of that name is on screen.
  Node* target(std::string_view name) const;
  /// Does nothing when the action's screen is gone.
  void perform(std::string_view name) const;
  /// The same, and then one of the two; `done` at once when the action waits for nothing or is gone.
  void perform(std::string_view name, Ending ending) const;

 private:
  std::map<std::string, std::function<void(Ending)>, std::less<>> actions_;
  std::map<std::string, std::function<Node*()>, std::less<>> targets_;
};

}  // namespace dw
