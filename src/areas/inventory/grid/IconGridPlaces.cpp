/*
 * Works out where the icons of a grid go and stretches the scroll view's content to hold them,
 * without adding any icon itself.
 */
#include "areas/inventory/grid/IconGridPlaces.h"

#include <algorithm>

#include "platform/widgets/ScrollView.h"

namespace dw {

std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, float pitch) {
  return iconGridPlaces(grid, count, columns, Vec2{pitch, pitch});
}

std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, Vec2 pitch) {
  const auto across = static_cast<size_t>(columns);
  // Rounds up: 11 icons in 5 columns make (11 + 4) / 5 = 3 rows.
  const auto rows = static_cast<float>((count + across - 1) / across);
  const float height = std::max(rows * pitch.y, grid.height());
  grid.setInnerSize({grid.width(), height});
  // The first column's middle: width 600 with 5 columns 108 apart gives (600 - 432) / 2 = 84.
  const float left = (grid.width() - static_cast<float>(columns - 1) * pitch.x) / 2;
  std::vector<Vec2> places;
  for (size_t k = 0; k < count; ++k) {
    places.push_back({left + static_cast<float>(k % across) * pitch.x,
                      height - (static_cast<float>(k / across) + .5f) * pitch.y});
  }
  return places;
}

}  // namespace dw
