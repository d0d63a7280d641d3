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
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  const Size pitch{(view.width() - kGap) / kColumns, kIconSize + options.captionHeight + kGap};
  const float top = rows * pitch.height + kGap;
  const int spareColumns = options.centred ? std::max(0, kColumns - count) : 0;
  const float left = (kGap + spareColumns * pitch.width) / 2;

  box.setSize(box.width(), box.height() + (std::min(rows, kShownRows) - 1) * pitch.height);
  view.setInnerSize({view.width(), top});
  for (int slot = 0; slot < count; ++slot) {
    if (!icons[slot]) continue;
    view.add(std::move(icons[slot]))
        .setPosition(left + (slot % kColumns + .5f) * pitch.width,
                     top - kGap - kIconSize / 2 - slot / kColumns * pitch.height);
  }
}

}  // namespace dw
