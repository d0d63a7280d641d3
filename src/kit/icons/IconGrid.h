#pragma once

#include "platform/widgets/ScrollView.h"

namespace dw {

struct IconGridOptions {
  /// Room below each icon.
  float captionHeight = 0;
  /// Whether a single short row stands in the middle.
  bool centred = false;
};

/// Lays icons out five to a row; a null one leaves its slot empty. The layout gives `view` the height of one
/// row and makes it follow `box`, which grows for up to three. More rows scroll.
void fillIconGrid(ScrollView& view, Node& box, std::vector<std::unique_ptr<Node>> icons,
                  const IconGridOptions& options = {});

}  // namespace dw
