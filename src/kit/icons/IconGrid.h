#pragma once

#include <vector>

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

/// Sizes the content of a scroll view for `count` cells in rows of `columns`, `pitch` apart and centred
/// across, and gives their middles, row 0 at the top. A short list starts at the top of the view.
std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, float pitch);
/// The same with rows `pitch.y` apart.
std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, Vec2 pitch);

}  // namespace dw
