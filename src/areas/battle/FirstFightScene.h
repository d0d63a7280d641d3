#pragma once

#include "shell/Host.h"
#include "shell/ViewBase.h"

namespace dw {

class FightScene;

/// A new player's first minutes: four leaders against a boss, paused three times for the tutorial. It stands
/// in for the main screen, and nothing of it is reported.
class FirstFightScene : public ViewBase, public Host {
 public:
  Node& SCENE() override { return child("SCENE"); }
  Node& DIALOG() override { return child("DIALOG"); }
  Node& battleStage() override { return child("MainFightLayer"); }
  bool inBattle() const override { return true; }
  void showBattleUI(bool is_main) override;
  void hideBattleUI() override {}

 private:
  void onCreate() override;
  void onEnter() override;
  void publishToGuide();
  void myUpdate();
  void showGuideStep(int step);

  FightScene* fight_scene_ = nullptr;
  size_t stopsMade_ = 0;
};

}  // namespace dw
