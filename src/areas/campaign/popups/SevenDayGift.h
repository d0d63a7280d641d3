#pragma once

#include "core/Ids.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

struct SignRewardRow;

/// A gift for each of the first login days; the last one is a choice.
class SevenDayGift : public DialogView {
 private:
  void onCreate() override;
  void addDay(const SignRewardRow& day);
  void choose(Node& icon, const ItemId& item);
  void claim(Node& row, const SignRewardRow& day);

  ItemId choice_;
  NodeRef<> marker_;
};

}  // namespace dw
