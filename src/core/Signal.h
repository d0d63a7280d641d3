#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Lifetime.h"

namespace dw {

/// Keeps a handler connected until it is destroyed or assigned over.
using Connection = std::unique_ptr<Lifetime>;

/// How a lower layer tells a higher one. A handler may connect, disconnect, or destroy the signal.
template <class... Values>
class Signal {
 public:
  using Handler = std::function<void(Values...)>;

  /// Connected for as long as `owner` lives; a view passes `*this`.
  void connect(const Lifetime& owner, Handler handler) {
    std::erase_if(slots_, [](const Slot& slot) { return !slot.owner.alive(); });
    slots_.push_back({owner.token(), std::move(handler)});
  }

  [[nodiscard]] Connection connect(Handler handler) {
    auto connection = std::make_unique<Lifetime>();
    connect(*connection, std::move(handler));
    return connection;
  }

  void emit(Values... values) const {
    const std::vector<Slot> slots = slots_;
    for (const Slot& slot : slots) {
      if (slot.owner.alive()) slot.handler(values...);
    }
  }

 private:
  struct Slot {
    LifetimeToken owner;
    Handler handler;
  };

  std::vector<Slot> slots_;
};

}  // namespace dw
