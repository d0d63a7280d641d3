/*
 * Registers the PvP screens in two ways: by name with the scene manager, and by typed route.
 * PvpScene goes into the main screen's SCENE layer, while the named popups are dialogs that report
 * their closing through onClose. PVPSelectMapScene is reachable by both ways, and only the route
 * can preset it.
 */
#include "app/views/pvp/PvpViews.h"

#include "app/views/pvp/ContestScene.h"
#include "app/views/pvp/PVPBossScene.h"
#include "app/views/pvp/PVPRaidScene.h"
#include "app/views/pvp/PVPSecondModeScene.h"
#include "app/views/pvp/PVPSelectMapScene.h"
#include "app/views/pvp/PvpScene.h"
#include "app/views/pvp/RankListScene.h"
#include "app/views/shell/Host.h"
#include "app/views/shell/SceneManager.h"
#include "app/views/shell/routes/MailRoutes.h"
#include "app/views/shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

/// A mode's screen, shown as a dialog above the hub.
template <class View>
void definePopup(AppBase& app, const std::string& name) {
  // The caller's onClose is moved into the new dialog, so the scene manager learns of the closing
  // from the dialog itself.
  app.sceneManager().define(name, {.popup = [&app](Callback onClose) -> Node* {
                              return &openDialog<View>(app).onClose(std::move(onClose));
                            }});
}

}  // namespace

void registerPvpViews(AppBase& app) {
  app.sceneManager().define("PvpScene", {.open = [&app](Node*) -> Node& {
                                           // Needs a main screen to exist, since the pointer is
                                           // used without a check.
                                           return app.mainScene()->SCENE().add(app.createView<PvpScene>());
                                         },
                                         .close = [](Node& view, Node*) { view.remove(); }});
  definePopup<PVPSelectMapScene>(app, "PVPSelectMapScene");
  definePopup<PVPSecondModeScene>(app, "PVPSecondModeScene");
  definePopup<ContestScene>(app, "ContestScene");
  // Nothing opens these two.
  definePopup<PVPRaidScene>(app, "PVPRaidScene");
  definePopup<PVPBossScene>(app, "PVPBossScene");
  app.routes().add<route::PvpFieldSelection>([&app](const route::PvpFieldSelection& route) -> Node& {
    auto& screen = openDialog<PVPSelectMapScene>(app);
    // Zero stands for no choice and leaves the screen's own setting untouched; the same holds for
    // autoSwitch below.
    if (route.fieldId != 0) screen.setAutoFieldid(route.fieldId);
    if (route.autoSwitch != 0) screen.setAutoSwitch(route.autoSwitch);
    return screen;
  });
  app.routes().add<route::Rankings>(
      [&app](const route::Rankings&) -> Node& { return openDialog<RankListScene>(app); });
}

}  // namespace dw
