#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

class Hormones;
struct HormoneTotalRow;

/// The boost's time and doses, and the three hormones with their levels.
class HormoneBox : public DialogView {
 public:
  explicit HormoneBox(Hormones& hormones) : hormones_(hormones) {}

 protected:
  void onCreate() override;

 private:
  void fill();
  void fillBuff(int index);
  void countDown();
  void showInfo();

  Hormones& hormones_;
  const HormoneTotalRow* total_ = nullptr;
  int members_ = 0;
  // As of the last frame: the box asks for the new state when either ends.
  bool boosting_ = false;
  bool upgradeAhead_ = true;
};

}  // namespace dw
