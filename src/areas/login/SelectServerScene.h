#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

/// The server list, newest first. Positions are those of `SERVERLIST.server`.
class SelectServerScene : public DialogView {
 public:
  SelectServerScene(size_t selected, std::function<void(size_t)> onPick)
      : selected_(selected), onPick_(std::move(onPick)) {}

 private:
  void onCreate() override;

  size_t selected_;
  std::function<void(size_t)> onPick_;
};

}  // namespace dw
