#pragma once

#include <vector>

#include "platform/scene/Geometry.h"

namespace dw {

class ScrollView;

/// Sizes the content of a scroll view for `count` icons in rows of `columns`, `pitch` apart and centred
/// across, and gives their middles, row 0 at the top. A short list starts at the top of the view.
std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, float pitch);
/// The same with rows `pitch.y` apart.
std::vector<Vec2> iconGridPlaces(ScrollView& grid, size_t count, int columns, Vec2 pitch);

}  // namespace dw
