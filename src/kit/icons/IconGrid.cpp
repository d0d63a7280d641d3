/*
 * Places icons or cells in a scroll view, row by row from the top left. Heights count upward, so
 * the inner size is worked out first and the rows step down from its top. Both layouts share
 * `gridPlace` for the arithmetic.
 */
#include "kit/icons/IconGrid.h"

#include <algorithm>

#include "kit/icons/Icons.h"

namespace dw {

void fillIconGrid(ScrollView& view, Node& box, std::vector<std::unique_ptr<Node>> icons,
                  const IconGridOptions& options) {
  constexpr int kColumns = 5;
  constexpr int kShownRows = 3;
  constexpr float kGap = 14;
  const int count = static_cast<int>(icons.size());
  // Rounds up, and keeps one row for an empty list: 7 icons take 2 rows, 18 take 4.
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  const Size pitch{(view.width() - kGap) / kColumns, kIconSize + options.captionHeight + kGap};
  const float top = rows * pitch.height + kGap;
  // Three centred icons leave two spare columns, which shifts the row right by one pitch.
  const int spareColumns = options.centred ? std::max(0, kColumns - count) : 0;
  const float left = (kGap + spareColumns * pitch.width) / 2;

  // The box is expected to come in sized for one row. With 4 rows it grows by two pitches, and the
  // fourth is reached by scrolling.
  box.setSize(box.width(), box.height() + (std::min(rows, kShownRows) - 1) * pitch.height);
  view.setInnerSize({view.width(), top});
  const Vec2 first{left + pitch.width / 2, top - kGap - kIconSize / 2};
  for (int slot = 0; slot < count; ++slot) {
    // A null icon leaves its cell empty, and the others keep their places.
    if (icons[slot])
      view.add(std::move(icons[slot]))
          .setPosition(gridPlace(static_cast<size_t>(slot), kColumns, {pitch.width, pitch.height}, first));
  }
}

std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, float pitch) {
  return iconGridPlaces(grid, count, columns, Vec2{pitch, pitch});
}

std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, Vec2 pitch, float leastHeight) {
  const auto across = static_cast<size_t>(columns);
  const auto rows = static_cast<float>((count + across - 1) / across);
  // Never below the grid's own height, so a few cells still start at the top edge.
  const float height = std::max({rows * pitch.y, grid.height(), leastHeight});
  grid.setInnerSize({grid.width(), height});
  // Centres the columns: width 400 with three columns of pitch 100 puts them at 100, 200 and 300.
  const Vec2 first{(grid.width() - static_cast<float>(columns - 1) * pitch.x) / 2, height - pitch.y / 2};
  std::vector<Vec2> places;
  for (size_t k = 0; k < count; ++k) places.push_back(gridPlace(k, columns, pitch, first));
  return places;
}

// With 5 columns, index 7 lands in column 2 of row 1. `columns` must not be 0.
Vec2 gridPlace(size_t index, int columns, Vec2 pitch, Vec2 first) {
  const auto across = static_cast<size_t>(columns);
  return {first.x + static_cast<float>(index % across) * pitch.x,
          first.y - static_cast<float>(index / across) * pitch.y};
}

}  // namespace dw
