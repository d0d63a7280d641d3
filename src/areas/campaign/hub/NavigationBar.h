#pragma once

#include <optional>

#include "shell/ViewBase.h"

namespace dw {

enum class MainTab { Pvp, Storehouse, Heroes, Raid, Summon };

/// The bottom of the main screen: the five tabs, and the marquee beside the message board's button.
class NavigationBar : public ViewBase {
 public:
  /// Opens the tab's screen on that page; without a page, closes it if it is open.
  void switchTab(MainTab tab, std::optional<int> page = {});
  /// The mark shows the tab that the player opened last. It stays when that screen closes itself, and
  /// `Host::initNavigation` clears it.
  void setMark(std::optional<MainTab> tab);
  void updateHeroDot();

 private:
  void onCreate() override;
  void btnDiscussCallback();

  std::optional<MainTab> marked_;
  NodeRef<> discussScene_;
};

}  // namespace dw
