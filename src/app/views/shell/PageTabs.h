#pragma once

#include "platform/scene/Node.h"

namespace dw {

/// Gives one of a dialog's two tabs the look of the page that is shown, or of the other.
inline void markTab(Node& tab, bool selected) {
  const Size size = tab.size();
  tab.setStyle(selected ? "tab_selected" : "tab").setSize(size).setTouchEnabled(!selected);
}

}  // namespace dw
