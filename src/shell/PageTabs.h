#pragma once

#include "platform/scene/Node.h"

namespace dw {

/// Gives a tab the look of the page that is shown, or of another; the shown one takes no tap.
inline void markTab(Node& tab, bool selected) {
  const Size size = tab.size();
  tab.setStyle(selected ? "tab_selected" : "tab").setSize(size).setTouchEnabled(!selected);
}

}  // namespace dw
