#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kit/dialogs/Dialog.h"
#include "kit/dialogs/ListFilter.h"

namespace dw {

struct FilterOptions {
  ListFilter current{};
  /// Sub-type n is labelled by the text of this key followed by n. The first n without one ends the row.
  std::string secTypeName{};
  std::vector<SortKey> hideTab{};
  int startIndex = 0;
  /// Offers the first sub-type alone.
  bool onlyOne = false;
};

/// Opens the filter and sort dialog. There is no cancel: however it closes, `done` gets what is chosen.
/// It may outlive the list, so wrap a callback that captures `this` in `guard`.
DialogView& btnSortCallback(AppBase& app, FilterOptions options, std::function<void(const ListFilter&)> done);

}  // namespace dw
