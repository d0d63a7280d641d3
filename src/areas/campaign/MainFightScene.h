#pragma once

#include "platform/render/PictureWait.h"
#include "shell/Host.h"
#include "shell/ViewBase.h"

namespace dw {

class MainMenu;
class MainTaskShortcut;
class NavigationBar;
class StatusBar;

/// The main screen, on which every other screen is shown after login. Its bars are the views of hub/; the
/// campaign strip and the line-up list come in through routes.
class MainFightScene : public ViewBase, public Host {
 public:
  Node& SCENE() override { return *scene_; }
  Node& DIALOG() override { return *dialog_; }
  Size team_size() const override { return team_->size(); }
  Vec2 team_position() const override { return team_->position(); }

  Node& battleStage() override { return *stage_; }
  std::string scenery() const override;
  void showBattleUI(bool is_main) override;
  void hideBattleUI() override;
  bool inBattle() const override { return inBattle_; }

  void initNavigation() override;
  void Transition(int code) override;
  void updateHero() override;

  void btnMainCallback(bool open = false) override;
  void btnPVECallback(bool open = false) override;
  void btnStoreHouseCallback(std::optional<int> tab = {}) override;
  void btnHeroMainCallback(std::optional<int> page = {}) override;
  void btnGachaCallback(std::optional<int> page = {}) override;
  void btnShopCallback(const std::string& page = {}) override;
  void btnUnionCallback() override;

 private:
  void onCreate() override;
  void onEnter() override;
  void tick(float) override;
  /// The screen shows once all of its first frame can, behind the loading layer if that takes long.
  void drawChildren(Canvas& canvas) override;

  void addBars();
  void myUpdate();
  void btnMissionCallback();
  /// One that came before the screen shows only when it holds something.
  void showOfflineReward(bool evenEmpty);

  Node* scene_ = nullptr;
  Node* dialog_ = nullptr;
  Node* team_ = nullptr;
  Node* stage_ = nullptr;
  Node* strip_ = nullptr;
  StatusBar* status_ = nullptr;
  MainTaskShortcut* mainTask_ = nullptr;
  NavigationBar* navigation_ = nullptr;
  MainMenu* menu_ = nullptr;
  bool inBattle_ = false;
  PictureWait pictures_;
  std::function<void()> endLoading_;
};

}  // namespace dw
