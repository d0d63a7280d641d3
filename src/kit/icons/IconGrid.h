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
/// The same with rows `pitch.y` apart, and content at least `leastHeight` high.
std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, Vec2 pitch,
                                 float leastHeight = 0);

/// The middle of cell `index` of a grid that is `columns` wide, its first cell's middle at `first`, rows
/// running down; for a grid whose frame is not a scroll view of its own.
Vec2 gridPlace(size_t index, int columns, Vec2 pitch, Vec2 first);

}  // namespace dw
