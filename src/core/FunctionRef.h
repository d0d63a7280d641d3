#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

namespace dw {

template <class Signature>
class FunctionRef;

/// Calls a callable that it does not own: two pointers, no allocation and no copy of the callable. It suits
/// a parameter, or a struct of arguments that lives no longer than the callables it names.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
 public:
  /// Refers to nothing, and tests false.
  FunctionRef() = default;

  template <class Callable>
  requires(!std::same_as<std::remove_cvref_t<Callable>, FunctionRef> &&
           std::is_invocable_r_v<Result, const Callable&, Args...>)
      FunctionRef(
          const Callable& callable)  // NOLINT(google-explicit-constructor): it stands in for the callable
      : callable_(&callable), call_(&callThe<Callable>) {}

  /// Refers to what the wrapper refers to, which outlives the wrapper itself.
  template <class Callable>
  requires std::is_invocable_r_v<Result, const Callable&, Args...> FunctionRef(
      std::reference_wrapper<Callable> callable)  // NOLINT(google-explicit-constructor)
      : FunctionRef(callable.get()) {}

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
