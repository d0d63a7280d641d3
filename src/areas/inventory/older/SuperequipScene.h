#pragma once

#include <functional>

#include "shell/ViewBase.h"

namespace dw {

/// The placeholder page of a codex of artefacts: 56 alike buttons, each opening the same empty detail. No
/// screen opens it.
class SuperequipScene : public ViewBase {
 public:
  /// What the return button does; without one, the page removes itself.
  void setCallback(std::function<void()> close) { close_ = std::move(close); }

 private:
  void onCreate() override;
  void btnCallBack();

  std::function<void()> close_;
};

}  // namespace dw
