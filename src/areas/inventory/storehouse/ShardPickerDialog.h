#pragma once

#include <optional>

#include "core/Ids.h"
#include "kit/dialogs/Dialog.h"
#include "platform/scene/Node.h"

namespace dw {

class StoreHouseScene;

/// Which hero's shards a choice package gives: the heroes of the collection book of the package's quality.
class ShardPickerDialog : public DialogView {
 public:
  /// Given weakly, the storehouse may go first: the choice is still sent.
  ShardPickerDialog(NodeRef<StoreHouseScene> store, ItemId package, int64_t count)
      : store_(std::move(store)), package_(std::move(package)), count_(count) {}

 private:
  void onCreate() override;
  void btnConfirm();
  /// The storehouse owns the reply, so that it is listed anew even if this box is gone; without it, the box.
  const Lifetime& owner() const;

  NodeRef<StoreHouseScene> store_;
  ItemId package_;
  int64_t count_;
  std::optional<int64_t> choice_;
};

}  // namespace dw
