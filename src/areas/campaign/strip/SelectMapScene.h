#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

struct StageRow;

/// Every stage, for choosing one of the open ones to idle on.
class SelectMapScene : public DialogView {
 public:
  explicit SelectMapScene(std::function<void(int stage)> chosen) : chosen_(std::move(chosen)) {}

 protected:
  void onCreate() override;

 private:
  void fillRow(Node& row, const StageRow& stage, bool open);

  std::function<void(int)> chosen_;
};

}  // namespace dw
