#pragma once

#include "platform/scene/Node.h"

namespace dw {

/// Gives a tab the look of the page that is shown, or of another; the shown one takes no tap. A tab whose
/// title is a label of its own passes it as `title`.
inline void markTab(Node& tab, bool selected, Node* title = nullptr) {
  const Size size = tab.size();
  tab.setStyle(selected ? "tab_selected" : "tab").setSize(size).setTouchEnabled(!selected);
  if (title) title->setStyle(selected ? "tab_title_selected" : "tab_title");
}

}  // namespace dw
