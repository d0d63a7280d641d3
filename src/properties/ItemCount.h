#pragma once

#include "properties/table/Row.h"

namespace dw {

/// An entry of a cost or reward list.
struct ItemCount {
  DW_ROW;
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);

  bool operator==(const ItemCount&) const = default;
};

/// An entry of a list from which one is drawn by weight.
struct WeightedItem {
  DW_ROW;
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int64_t, count);
  DW_COLUMN(int, weight);
};

}  // namespace dw
