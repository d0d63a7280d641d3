#pragma once

#include <memory>
#include <utility>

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

  LifetimeToken token() const {
    if (!flag_ && !ended_) flag_ = std::make_shared<char>();
    return LifetimeToken(flag_);
  }

  /// Ends it ahead of destruction, for good.
  void endLifetime() {
    ended_ = true;
    flag_.reset();
  }

  /// Wraps a callback so that it does nothing once this lifetime has ended.
  template <class Callback>
  auto guard(Callback callback) const {
    return [owner = token(), callback = std::move(callback)](auto&&... values) {
      if (owner.alive()) callback(std::forward<decltype(values)>(values)...);
    };
  }

 private:
  mutable std::shared_ptr<const void> flag_;  // Made on demand: most nodes never own a callback.
  bool ended_ = false;
};

}  // namespace dw
