#pragma once

#include <functional>
#include <memory>

namespace dw {

/// A stored callback that may replace or clear itself while it runs. Calling an empty one does nothing.
template <class... Args>
class Handler {
 public:
  using Function = std::function<void(Args...)>;

  Handler& operator=(Function function) {
    function_ = function ? std::make_shared<Function>(std::move(function)) : nullptr;
    return *this;
  }
  explicit operator bool() const { return function_ != nullptr; }
  void operator()(Args... args) const {
    if (const auto held = function_) (*held)(args...);
  }

 private:
  std::shared_ptr<Function> function_;
};

}  // namespace dw
