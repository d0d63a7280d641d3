/*
 * Builds the main screen from its layout and switches it between the idle hub and a running
 * battle. onCreate stores the layout nodes that the Host accessors and battle switches later
 * dereference, then fills the strip and the line-up through whichever of their routes are
 * registered. showBattleUI and hideBattleUI belong in pairs around a battle, and battleChanged and
 * heroesChanged carry the news to listeners.
 */
#include "app/views/campaign/MainFightScene.h"

#include "app/logic/session/Session.h"
#include "app/logic/session/models/CampaignState.h"
#include "app/views/shell/routes/MainScreenRoutes.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"

namespace dw {

void MainFightScene::onCreate() {
  app().setMainScene(*this);
  loadLayout("MainFightScene.layout");
  scene_ = &child("Node");
  team_ = &child("layer_team");
  stage_ = &child("battle_stage");
  strip_ = &child("MainFightLayer");
  top_ = &child("layout_top");
  dialog_ = &add<Node>().setName("DIALOG").setSize(size());
  if (app().routes().has<route::CampaignStrip>())
    app().open(
        route::CampaignStrip{&child("PVE_Animation_Node"), &child("level_progrom"), &child("Slot_Jisu")});
  if (app().routes().has<route::LineUpList>()) app().open(route::LineUpList{team_});
}

void MainFightScene::onEnter() {
  updateHero();
}

std::string MainFightScene::scenery() const {
  const auto* stage = data().QX_DAGUAN.find(session().campaign.userLevel.lootDaguan);
  return stage ? stage->layer : Host::scenery();
}

void MainFightScene::showBattleUI(bool is_main) {
  inBattle_ = true;
  // With is_main true only these two disappear; with false the next loop hides scene_ and team_ as
  // well.
  for (Node* node : {top_, strip_}) node->hide();
  for (Node* node : {scene_, team_}) node->setVisible(is_main);
  director().setFrameInterval(1.f / 60);
  battleChanged.emit(true);
}

void MainFightScene::hideBattleUI() {
  inBattle_ = false;
  for (Node* node : {top_, strip_, scene_, team_}) node->show();
  director().setFrameInterval(1.f / 30);
  // Whatever time scale the battle ran at ends with it.
  director().setTimeScale(1);
  battleChanged.emit(false);
}

void MainFightScene::updateHero() {
  heroesChanged.emit();
}

}  // namespace dw
