#pragma once

#include <optional>
#include <string>

#include "core/Signal.h"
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
  /// The area of the line-up list, which the tab screens fill: its size, and its corner in `SCENE`.
  virtual Size team_size() const { return {}; }
  virtual Vec2 team_position() const { return {}; }

  /// The empty node that a battle fills: the area from the top of the line-up list to the top of the screen,
  /// drawn above the strip and below `SCENE`. The battle brings its own backdrop, HUD and controls.
  virtual Node& battleStage() { return SCENE(); }
  /// The scenery set that the strip shows, and a battle with it.
  virtual std::string scenery() const { return "layer1"; }
  /// Hides the top bar and the strip with its buttons. `is_main` is a campaign battle, which leaves the rest
  /// in use. For any other, `SCENE`, the line-up list and the bottom bar go too: the battle covers their
  /// place. `DIALOG` stays visible for the battle's own boxes; the battle hides those already in it.
  virtual void showBattleUI(bool is_main) = 0;
  /// Brings all that back and rebuilds the walking line-up. The battle's back action runs after it.
  virtual void hideBattleUI() = 0;
  /// Between those two.
  virtual bool inBattle() const { return false; }

  /// Resets the navigation buttons and closes the menu.
  virtual void initNavigation() {}
  /// Goes to the place that a task or an item source names by its jump code.
  virtual void Transition(int /*code*/) {}
  /// The heroes or the line-up may have changed.
  virtual void updateHero() {}

  // The tabs of the bottom bar. Without an argument each toggles its screen; with one it opens it.
  virtual void btnMainCallback(bool /*open*/ = false) {}
  virtual void btnPVECallback(bool /*open*/ = false) {}
  virtual void btnStoreHouseCallback(std::optional<int> /*tab*/ = {}) {}
  /// 1 is the line-up, 2 the protagonist, 3 the hero list, 4 the equipment.
  virtual void btnHeroMainCallback(std::optional<int> /*page*/ = {}) {}
  /// 1 is equipment, 2 summon stones.
  virtual void btnGachaCallback(std::optional<int> /*page*/ = {}) {}

  /// The page is "mojin", "honor", "putong" or "chongzhi".
  virtual void btnShopCallback(const std::string& /*page*/ = {}) {}
  /// The player's union, or the list of unions to join.
  virtual void btnUnionCallback() {}

  /// Fired by `updateHero`, and so also when the main screen enters.
  Signal<> heroesChanged;
  /// Fired by `showBattleUI` with true and by `hideBattleUI` with false.
  Signal<bool> battleChanged;
};

/// A tab's screen that has pages implements this, and is told which one to show after each opening.
class PagedScreen {
 public:
  virtual ~PagedScreen() = default;
  /// Without a page, the screen chooses.
  virtual void showPage(std::optional<int> page) = 0;
};

}  // namespace dw
