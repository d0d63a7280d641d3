/*
 * Fits the Arena layout to the hub's tab area and fills in a panel for each mode. addView decides
 * once, while the view is created, whether a panel shows its unlock tip or a button that pops up
 * the mode's screen by its registered name.
 */
#include "areas/pvp/PvpScene.h"

#include "properties/world/CampaignTables.h"
#include "session/Session.h"
#include "session/models/UnlockState.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"

namespace dw {

void PvpScene::onCreate() {
  const Host& host = *app().mainScene();
  Layout& layer = loadLayout("PVPLayerS.layout");
  layer.setName("Layer");
  Node& background = child("layer_team_bg");
  // The list grows or shrinks by what the tab area differs from the designed one.
  const float d = host.team_size().height - background.height();
  auto& list = child<ListView>("Listview");
  layer.setSize(host.team_size());
  child("PVPLayerS").setSize(host.team_size());
  background.setSize(host.team_size());
  // For a tab area of 900 and a background designed at 800, d is 100 and a list of 600 becomes
  // 700. d has to be taken before the background is resized above, or it would be 0.
  list.setSize(list.width(), list.height() + d);
  setSize(host.team_size());
  setPosition(host.team_position());

  addView("Layout_Zhengzhan", "PVPSelectMapScene", unlock::kPvpFields);
  // Null while the mode is locked, so the guide gets no panel to point at.
  app().guide().publishTarget("pvp.fields", *this, [this]() -> Node* {
    return session().unlocks.getUnlockMode(unlock::kPvpFields) ? &child("Layout_Zhengzhan") : nullptr;
  });
  app().guide().publishAction("pvp.openFields", *this,
                              [this] { app().sceneManager().popup("PVPSelectMapScene"); });
  addView("Layout_Jinjichang", "ContestScene", unlock::kLadder);
  addView("Layout_Tianti", "PVPSecondModeScene", unlock::kLadder);
}

// A locked panel gets no click handler. `type` must be a name defined in the scene manager.
void PvpScene::addView(const std::string& name, const std::string& type, int mode) {
  Node& panel = child(name);
  const bool open = session().unlocks.getUnlockMode(mode);
  panel.child("Layout_lock").setVisible(!open);
  panel.child("Text_Des").setVisible(open);
  panel.child("Button_go").setVisible(open);
  if (!open) {
    panel.child<Text>("Text_Lock").setTextBy(inEveryLanguage([&] {
      return session().unlocks.getUnlockTips(mode);
    }));
    return;
  }
  panel.child("Button_go").onClick([this, type] { app().sceneManager().popup(type); });
}

}  // namespace dw
