/*
 * Declares the main screen, which is both a view and the Host that other screens ask for layers,
 * the line-up area and the battle switches. The accessors dereference node pointers that stay null
 * until onCreate has run, so they may be called only after that.
 */
#pragma once

#include "app/views/shell/Host.h"
#include "packages/mvc/ViewBase.h"

namespace dw {

/// The main screen, on which every other screen is shown after login.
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

  void updateHero() override;

 private:
  void onCreate() override;
  void onEnter() override;

  Node* scene_ = nullptr;
  Node* dialog_ = nullptr;
  Node* team_ = nullptr;
  Node* stage_ = nullptr;
  Node* strip_ = nullptr;
  Node* top_ = nullptr;
  bool inBattle_ = false;
};

}  // namespace dw
