#pragma once

#include <vector>

#include "shell/ViewBase.h"

namespace dw {

class BattlePacer;
class FightBase;

/// The battle's buttons: speed, pause, the automatic switches, the team skills and skip.
class BattleControls {
 public:
  /// `panel` is "Layout_Operation", a descendant of the view.
  BattleControls(ViewBase& view, Node& panel, FightBase& fight, BattlePacer& pacer);

  /// Makes every button show the settings and the battle as they are.
  void refresh();
  /// Pauses at the end of the turn, or resumes.
  void AutoClickCallback();

 private:
  void bindTeamSkill(int slot);
  void btnSpeedCallback();
  void btnTeamSkillCallback(int slot);
  void btnSkipCallback();

  Settings& settings_;
  Session& session_;
  Node& panel_;
  FightBase& fight_;
  BattlePacer& pacer_;
  Node& pause_;
  Node& resume_;
  CheckBox& skillAuto_;
  CheckBox& engineAuto_;
  std::vector<Button*> btn_team_skill_;
  double shownSpeed_ = 0;
};

}  // namespace dw
