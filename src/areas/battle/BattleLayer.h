#pragma once

#include "shell/ViewBase.h"

namespace dw {

class CombatTeam;
class FightBase;

/// Covers the screen below a battle, and shows who is fighting.
class BattleLayer : public ViewBase {
 public:
  /// The battle is only read while the view is made.
  BattleLayer(const FightBase& fight, Size size) : fight_(fight) { setSize(size); }

 private:
  void onCreate() override;
  void showSide(Node& area, const CombatTeam& team, std::string_view plate);

  const FightBase& fight_;
};

}  // namespace dw
