/*
 * Keeps named lookups and actions that screens publish, each wrapped with a token of its owner
 * that is checked at every call. Entries of a dead owner stay in the maps, but their targets give
 * null and their actions end as done at once. An Ending travels through perform into the action,
 * and its copies share one State.
 */
#include "shell/GuideRegistry.h"

#include <utility>

namespace dw {

struct GuideRegistry::Ending::State {
  std::function<void()> done;
  std::function<void()> failed;

  // Runs when the last copy of the Ending goes; failed is still set only if neither outcome was
  // reported.
  ~State() {
    if (failed) failed();
  }
};

GuideRegistry::Ending::Ending(std::function<void()> done, std::function<void()> failed)
    : state_(std::make_shared<State>(std::move(done), std::move(failed))) {}

void GuideRegistry::Ending::end(bool done) const {
  if (!state_) return;
  // The callback is taken out before it runs, so a repeated or nested call finds nothing. After
  // failed, done can still run; after done, both are empty and the destructor stays silent.
  auto then = std::exchange(done ? state_->done : state_->failed, nullptr);
  if (done) state_->failed = nullptr;
  if (then) then();
}

void GuideRegistry::publishTarget(std::string name, Node& node) {
  publishTarget(std::move(name), node, [&node] { return &node; });
}

void GuideRegistry::publishTarget(std::string name, const Lifetime& owner, std::function<Node*()> find) {
  targets_[std::move(name)] = [owner = owner.token(), find = std::move(find)] {
    return owner.alive() ? find() : nullptr;
  };
}

void GuideRegistry::publishAction(std::string name, const Lifetime& owner, std::function<void()> action) {
  publishAction(std::move(name), owner, [action = std::move(action)](Ending ending) {
    action();
    ending.done();
  });
}

void GuideRegistry::publishAction(std::string name, const Lifetime& owner,
                                  std::function<void(Ending)> action) {
  actions_[std::move(name)] = [owner = owner.token(), action = std::move(action)](Ending ending) {
    // Any tap leads on: a screen that has gone holds no tour back.
    if (!owner.alive()) return ending.done();
    action(std::move(ending));
  };
}

Node* GuideRegistry::target(std::string_view name) const {
  const auto found = targets_.find(name);
  Node* node = found == targets_.end() ? nullptr : found->second();
  return node && node->shown() ? node : nullptr;
}

void GuideRegistry::perform(std::string_view name) const {
  // An Ending without a state ignores both outcomes.
  perform(name, {});
}

void GuideRegistry::perform(std::string_view name, Ending ending) const {
  const auto found = actions_.find(name);
  if (found == actions_.end()) return ending.done();
  const auto action = found->second;  // It may publish its own successor.
  action(std::move(ending));
}

}  // namespace dw
