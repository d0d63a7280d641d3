#pragma once

#include <functional>

#include "shell/ViewBase.h"

namespace dw {

/// A page with nothing on it but its way back. No screen opens it.
class UnionManageScene : public ViewBase {
 public:
  explicit UnionManageScene(std::function<void()> onBack) : onBack_(std::move(onBack)) {}

 private:
  void onCreate() override;

  std::function<void()> onBack_;
};

}  // namespace dw
