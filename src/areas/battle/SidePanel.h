#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "battle/CombatTeam.h"
#include "platform/Ui.h"

namespace dw {

/// Hit points over all bars, as the bar that is being emptied.
struct HpBar {
  double hp = 0;
  /// This one included.
  int barsLeft = 1;
};
HpBar currentBar(double realHp, double barHp);
/// The picture of a bar; the colours repeat after five.
const char* BLOOD_IMAGE(int barsLeft);

/// One side's half of the battle's HUD.
class SidePanel {
 public:
  /// A record holds no gauges, so a replay's panel has none.
  SidePanel(Node& panel, const CombatTeam& team, bool replay);

  void showHp(double realHp);
  /// The icons and the knock-down gauge.
  void showStates();
  void clearStates();
  void hideDownTip() { downTip_.stopAllActions().hide(); }
  void updateTeamPower();

 private:
  struct StateIcon {
    std::string img;
    int layers = 0;

    bool operator==(const StateIcon&) const = default;
  };

  void createBuffIcon(const StateIcon& state, int index);
  void showKnockDown(double layers);

  const CombatTeam& team_;
  Node& states_;
  LoadingBar& hp_;
  LoadingBar& hpAnim_;
  Image& hpNext_;
  Text& hpText_;
  LoadingBar& power_;
  Text& powerText_;
  Node& downTip_;
  std::array<Node*, 3> pips_;
  std::array<LoadingBar*, 2> down_;
  std::array<LoadingBar*, 2> downShow_;

  std::vector<StateIcon> shownStates_;
  int barsLeft_ = 0;
  int litPips_ = 0;
  KnockDown shownDown_ = KnockDown::Standing;
};

}  // namespace dw
