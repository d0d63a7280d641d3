#pragma once

#include <functional>

#include "areas/inventory/storehouse/StoreActions.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

enum class StoreAction { Sell, Use, Compose };

struct QuantityOptions {
  StoreAction action = StoreAction::Sell;
  StoreEntry entry{};
  QuantityRule rule{};
  /// What one fetches when sold.
  int64_t price = 0;
  /// Runs on Yes with the quantity; false keeps the dialog open.
  std::function<bool(int64_t quantity)> yes{};
};

/// How many of a stack to sell, use or combine.
class StoreQuantityDialog : public DialogView {
 public:
  explicit StoreQuantityDialog(QuantityOptions options) : options_(std::move(options)) {}

 private:
  void onCreate() override;
  void apply(QuantityRule::Change change);
  void showQuantity();

  QuantityOptions options_;
  int64_t quantity_ = 0;
};

}  // namespace dw
