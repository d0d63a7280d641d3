#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "areas/battle/BattleControls.h"
#include "areas/battle/BattlePacer.h"
#include "areas/battle/SidePanel.h"
#include "platform/render/PictureWait.h"
#include "shell/ViewBase.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {

class Battlefield;
class Host;

/// The screen of one battle, with its own backdrop, HUD and controls. It fills the host's battle stage.
class FightScene : public ViewBase, private BattlePacer::Listener {
 public:
  struct Options {
    /// Stays inside the stage, and leaves the rest of the host in use.
    bool is_main = false;
    BattleBackAction backEvent{};
    /// Runs in place of closing the screen and posting the record.
    std::function<void()> fightFinish{};
  };

  /// Starts a battle whose sides are built, or whose record is loaded.
  static FightScene& open(AppBase& app, Host& host, std::shared_ptr<FightBase> fight, Options options);

  FightScene(Host& host, std::shared_ptr<FightBase> fight, Options options);

  FightBase& fight() const { return *fight_; }
  const BattlePacer& pacer() const { return *pacer_; }
  void AutoClickCallback() { controls_->AutoClickCallback(); }
  /// Shows the sides as they are now.
  void updateHp();
  void updatePower();
  /// A hero's or a monster's figure; null when the slot has none.
  Node* figure(BattleSide side, int slot) const;

 private:
  void onCreate() override;
  /// Nothing of the battle shows, and its clock stands, until all of its first frame can.
  void drawChildren(Canvas& canvas) override;
  void takeOverHost();
  void myUpdate(float dt);
  void showHp(BySide<double> hp);
  void showCountdown();
  void showResult();
  void fightFinish();

  bool playAttack(const PlayedAttack& attack) override;
  void showHpChange(BySide<double> lost) override;
  void showNextTurn() override { updatePower(); }
  void showTeamSkill() override;
  void showEnd() override;
  void resultIsDue() override;

  Host& host_;
  std::shared_ptr<FightBase> fight_;
  Options options_;
  PictureWait pictures_;
  std::optional<BattlePacer> pacer_;
  std::optional<BattleControls> controls_;
  BySide<std::optional<SidePanel>> panels_;
  Battlefield* field_ = nullptr;
  Text* turn_num_ = nullptr;
  Node* pausedTip_ = nullptr;
  Image* mTeamSkillBg_ = nullptr;

  BySide<double> shownHp_;
  float delayshowtime_ = 0;
  std::string musicBefore_;
  std::vector<NodeRef<>> hiddenDialogs_;
};

}  // namespace dw
