#pragma once

#include "platform/scene/Geometry.h"

namespace dw {

class Node;

/// What other screens may ask of the main screen, `AppBase::mainScene()`. The first battle stands in for it
/// and leaves the defaults, which do nothing.
class Host {
 public:
  virtual ~Host() = default;

  /// The layer of the sub-screens. Each is removed by whoever added it.
  virtual Node& SCENE() = 0;
  /// The layer of the dialogs, always above `SCENE`. It may be cleared wholesale.
  virtual Node& DIALOG() = 0;
  /// The area of the line-up list, which the tab screens fill.
  virtual Size team_size() const { return {}; }

  /// `is_main` is a campaign battle, which stays inside the strip; any other covers the screen.
  virtual void showBattleUI(bool is_main) = 0;
  virtual void hideBattleUI() = 0;

  /// Resets the navigation buttons and closes the menu.
  virtual void initNavigation() {}
  /// Goes to the place that a task or an item source names by its jump code.
  virtual void Transition(int /*code*/) {}
  /// The heroes or the line-up may have changed.
  virtual void updateHero() {}
};

}  // namespace dw
