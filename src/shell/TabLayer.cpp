/*
 * Binds the buttons of a tab bar in the order of the calls and slides the marker to the one
 * tapped. The order fixes each button's number, so tabs must be bound from left to right as the
 * layout numbers them.
 */
#include "shell/TabLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Ui.h"
#include "shell/SceneManager.h"

namespace dw {

TabLayer::TabLayer(Node& bar) : layout_(bar.child("TabLayer")), marker_(layout_.child("image_sel")) {}

Button& TabLayer::bindView(std::string key, std::string_view title, std::function<void()> listener,
                           SceneManager* manager) {
  // With two tabs bound, the next is 3 and takes Button_3.
  const int index = static_cast<int>(tabs_.size()) + 1;
  Button& button = layout_.child<Button>(fmt::format("Button_{}", index));
  if (!title.empty()) button.setText(title);
  // The handler keeps a pointer to this object, which must therefore outlive the taps.
  button.onClick([this, index, key, listener = std::move(listener), manager] {
    switchTab(index);
    if (listener) {
      listener();
    } else if (manager) {
      manager->open(key);
    }
  });
  tabs_.push_back({std::move(key), &button});
  return button;
}

Button& TabLayer::bindView(const std::string& kind, std::string_view title, SceneManager& manager) {
  return bindView(kind, title, {}, &manager);
}

Button* TabLayer::getButton(std::string_view key) const {
  const auto found = std::ranges::find(tabs_, key, &Tab::key);
  return found == tabs_.end() ? nullptr : found->button;
}

void TabLayer::switchTab(int index) {
  if (index < 1 || index > std::ssize(tabs_)) return;
  // Ends a slide still under way, so that quick taps don't leave two moves pulling at the marker.
  marker_.stopAllActions().run(act::moveTo(.2, tabs_[index - 1].button->position()));
}

}  // namespace dw
