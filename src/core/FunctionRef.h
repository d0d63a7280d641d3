#pragma once

#include <functional>
#include <type_traits>

namespace dw {

template <class Callable, class Result, class... Args>
concept CallableAs = std::is_invocable_r_v<Result, const Callable&, Args...>;

template <class Signature>
class FunctionRef;

/// Calls a callable that it does not own: two pointers, no allocation and no copy of the callable. It suits
/// a parameter, or a struct of arguments that lives no longer than the callables it names.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  /// Refers to nothing, and tests false.
  FunctionRef() = default;

  /// Not explicit: it stands in for the callable, as an argument.
  template <CallableAs<Result, Args...> Callable>
  FunctionRef(const Callable& callable) : callable_(&callable), call_(&callThe<Callable>) {}

  /// Refers to what the wrapper refers to, which outlives the wrapper itself.
  template <CallableAs<Result, Args...> Callable>
  FunctionRef(std::reference_wrapper<Callable> callable) : FunctionRef(callable.get()) {}

  Result operator()(Args... args) const { return call_(callable_, std::forward<Args>(args)...); }
  explicit operator bool() const { return call_ != nullptr; }

 private:
  template <class Callable>
  static Result callThe(const void* callable, Args... args) {
    return std::invoke(*static_cast<const Callable*>(callable), std::forward<Args>(args)...);
  }

  const void* callable_ = nullptr;
  Result (*call_)(const void*, Args...) = nullptr;
};

}  // namespace dw
