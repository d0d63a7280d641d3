#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

/// The gift for the first purchase. The main screen keeps its button hidden.
class FirstChargeDialog : public DialogView {
 private:
  void onCreate() override;
};

}  // namespace dw
