#pragma once

#include <optional>

#include "areas/campaign/hormones/Hormones.h"
#include "areas/campaign/idle/IdleCampaign.h"
#include "areas/campaign/strip/WalkingTeam.h"
#include "areas/campaign/strip/ZombieStream.h"
#include "shell/ViewBase.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {

class Backdrop;

/// The campaign strip: the squad on its way through the stage, and the buttons that drive the campaign.
///
/// For the tutorial it publishes the targets "btnJisu", "walker" (the first) and "btnBook" (only while the
/// bag holds an event), and the actions "showguajiEvent" and "injectHormone" (a sure dose).
class PVEAnimationScene : public ViewBase {
 public:
  explicit PVEAnimationScene(const route::CampaignStrip& slots) : slots_(slots) {}

 protected:
  void onCreate() override;
  void onEnter() override;
  void tick(float dt) override;

 private:
  void bindButtons();
  void publishToGuide();
  void refreshTitle();
  void refreshEvent();
  void refreshBtnNext();
  void refreshBook();
  void refreshHormones();
  void createBgAnimation();
  void btnBattleCallback();
  void showguajiEvent();

  route::CampaignStrip slots_;
  Backdrop* backdrop_ = nullptr;
  Button* btnJisu_ = nullptr;
  std::optional<IdleCampaign> campaign_;
  std::optional<Hormones> hormones_;
  std::optional<WalkingTeam> team_;
  std::optional<ZombieStream> zombies_;
  bool hormonesLit_ = false;
};

void registerCampaignStrip(AppBase& app);

}  // namespace dw
