#pragma once

#include "kit/dialogs/Dialog.h"
#include "session/net/Requests.h"

namespace dw {

/// The box that holds the offline income of one currency, and the price of a larger one.
class SavingsBoxDialog : public DialogView {
 public:
  SavingsBoxDialog(SavingBox box, ItemId currency) : box_(box), currency_(std::move(currency)) {}

 private:
  void onCreate() override;
  void fill();

  SavingBox box_;
  ItemId currency_;
};

/// Only experience and gold have a box.
void PiggyPopup(AppBase& app, const ItemId& currency);

}  // namespace dw
