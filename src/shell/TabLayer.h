#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

class Button;
class Node;
class SceneManager;

/// Drives a tab bar of a layout: a child "TabLayer" that holds "Button_1", "Button_2", ... and the marker
/// "image_sel". Keep it as a member of the view that owns the layout.
class TabLayer {
 public:
  explicit TabLayer(Node& bar);
  TabLayer(const TabLayer&) = delete;
  TabLayer& operator=(const TabLayer&) = delete;

  /// Binds the next button. An empty title leaves the layout's. A tap runs the listener, or without one opens
  /// the sub-screen named by the key.
  Button& bindView(std::string key, std::string_view title, std::function<void()> listener,
                   SceneManager* manager = nullptr);
  /// Binds the next button to open the sub-screen `kind`, which is also its key.
  Button& bindView(const std::string& kind, std::string_view title, SceneManager& manager);
  /// Null for a key that was never bound.
  Button* getButton(std::string_view key) const;
  /// Slides the marker to a tab, counted from 1. It shows no page.
  void switchTab(int index);

 private:
  struct Tab {
    std::string key;
    Button* button;
  };

  Node& layout_;
  Node& marker_;
  std::vector<Tab> tabs_;
};

}  // namespace dw
