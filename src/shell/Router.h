#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

namespace dw {

class Node;

/// How one area opens another's view without including it. A route is a small struct in
/// shell/routes/; the area that owns the view says here what opening it does.
class Router {
 public:
  /// `open` takes the route, puts the view on screen, and returns it (or nothing).
  template <class Route, class Open>
  void add(Open open) {
    openers_[typeid(Route)] = [open](const void* untyped) -> Node* {
      const Route& route = *static_cast<const Route*>(untyped);
      using Result = decltype(open(route));
      if constexpr (std::is_void_v<Result>) {
        return open(route), nullptr;
      } else if constexpr (std::is_reference_v<Result>) {
        return &open(route);
      } else {
        return open(route);
      }
    };
  }

  template <class Route>
  bool has() const {
    return openers_.contains(typeid(Route));
  }

  template <class Route>
  Node* open(const Route& route) const {
    return openers_.at(typeid(Route))(&route);
  }

 private:
  std::unordered_map<std::type_index, std::function<Node*(const void*)>> openers_;
};

}  // namespace dw
