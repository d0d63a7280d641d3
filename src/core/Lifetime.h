#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dw {

/// Tells whether a `Lifetime` still lasts. A default-made token has ended.
class LifetimeToken {
 public:
  LifetimeToken() = default;
  bool alive() const { return !flag_.expired(); }

 private:
  friend class Lifetime;
  explicit LifetimeToken(std::weak_ptr<const void> flag) : flag_(std::move(flag)) {}

  std::weak_ptr<const void> flag_;
};

/// The owner of callbacks that run later. Derive from it or hold one, and pass it as `const Lifetime&`.
class Lifetime {
 public:
  Lifetime() = default;
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() { endLifetime(); }

  LifetimeToken token() const { return LifetimeToken(flag()); }

  /// Ends it ahead of destruction, for good. What waits for the end runs after every token has turned.
  /// An ending that throws is logged as an error and costs only itself: the others still run, and the
  /// destructor never throws.
  void endLifetime();

  /// Runs `end` once when this lifetime ends, unless the listener's ends first; at once if this one has
  /// ended. For what lives elsewhere but refers to this owner, and must end with it.
  void whenEnded(const Lifetime& listener, std::function<void()> end) const {
    const std::shared_ptr<Flag>& held = flag();
    if (!held) return end();
    // Those whose listener went are let go, so that a long owner keeps no trail of them.
    std::erase_if(held->endings, [](const Ending& ending) { return !ending.listener.alive(); });
    held->endings.push_back({listener.token(), std::move(end)});
  }

  /// Wraps a callback so that it does nothing once this lifetime has ended.
  template <class Callback>
  auto guard(Callback callback) const {
    return [owner = token(), callback = std::move(callback)](auto&&... values) {
      if (owner.alive()) callback(std::forward<decltype(values)>(values)...);
    };
  }

 private:
  struct Ending {
    LifetimeToken listener;
    std::function<void()> end;
  };
  struct Flag {
    std::vector<Ending> endings;
  };

  const std::shared_ptr<Flag>& flag() const {
    if (!flag_ && !ended_) flag_ = std::make_shared<Flag>();
    return flag_;
  }

  mutable std::shared_ptr<Flag> flag_;  // Made on demand: most nodes never own a callback.
  bool ended_ = false;
};

}  // namespace dw
