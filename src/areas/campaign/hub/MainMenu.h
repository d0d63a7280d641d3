#pragma once

#include "shell/ViewBase.h"

namespace dw {

/// The menu that slides down from the status bar.
class MainMenu : public ViewBase {
 public:
  void switchMenu(bool open);
  void setMailDot(bool lit) { mailDot_->setVisible(lit); }

 private:
  void onCreate() override;

  Node* mailDot_ = nullptr;
  Vec2 openPosition_;
};

}  // namespace dw
