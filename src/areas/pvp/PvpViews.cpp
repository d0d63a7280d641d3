/*
 * Connects the screens of this area to the application under names and routes, so that other code
 * can open them without knowing their classes. The names serve the scene manager's popups, and the
 * routes carry parameters such as a field or a friend's mine. Helping on a mine has no screen of
 * its own here: it chains a request, the occupier's details, a battle and the report of its
 * result.
 */
#include "areas/pvp/PvpViews.h"

#include "areas/pvp/ContestScene.h"
#include "areas/pvp/PVPFirstModeScene.h"
#include "areas/pvp/PVPSecondModeScene.h"
#include "areas/pvp/PVPSelectMapScene.h"
#include "areas/pvp/PvpScene.h"
#include "areas/pvp/RankListScene.h"
#include "areas/pvp/older/PVPBossScene.h"
#include "areas/pvp/older/PVPRaidScene.h"
#include "kit/players/UserDetailDialog.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "shell/routes/MailRoutes.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

/// A mode's screen, shown as a dialog above the hub.
template <class View>
void definePopup(AppBase& app, const std::string& name) {
  // The handlers keep a reference to the application, which must therefore outlive its scene
  // manager. onClose is handed to the dialog, so the opener hears of its end.
  app.sceneManager().define(name, {.popup = [&app](Callback onClose) -> Node* {
                              return &openDialog<View>(app).onClose(std::move(onClose));
                            }});
}

/// The occupier of a friend's mine, to look at and to fight; the result goes back with the call for help.
void helpOnMine(AppBase& app, const route::HelpOnMine& help) {
  NetCmd& netcmd = app.session().netcmd;
  auto request = netcmd.reset();
  request->mutable_brothermineinfocommand()->set_id(help.mineId);
  request->mutable_brothermineinfocommand()->set_brotherid(help.friendId);
  // The loading layer takes a second tap, which would open a second occupier.
  netcmd.postRequest(std::move(request), app.session(), {.need_loading = true},
                     onReply([&app, help](const pb::ResponseCommand& reply) {
                       // Without a team in the reply there is nobody to show or fight, and the
                       // help ends silently.
                       if (!reply.has_teamcommand()) return;
                       const pb::Team& occupier = reply.teamcommand().team();
                       // The occupier and the help data are captured by value, because the fight
                       // may start long after this reply is gone.
                       showUserDetail(app, occupier, {.onFight = [&app, occupier, help] {
                                        battleWithPersion(app, occupier,
                                                          [&app, help](const BattleOutcome& outcome) {
                                                            btnMineBattleCallback(app, help, outcome);
                                                          });
                                      }});
                     }));
}

}  // namespace

void registerPvpViews(AppBase& app) {
  // Unlike the popups, the Arena tab is a view added to the hub's own scene, and closing it
  // removes that node.
  app.sceneManager().define("PvpScene", {.open = [&app](Node*) -> Node& {
                                           return app.mainScene()->SCENE().add(app.createView<PvpScene>());
                                         },
                                         .close = [](Node& view, Node*) { view.remove(); }});
  // These names are also the strings that PvpScene passes to popup, so both must change together.
  definePopup<PVPSelectMapScene>(app, "PVPSelectMapScene");
  definePopup<PVPSecondModeScene>(app, "PVPSecondModeScene");
  definePopup<ContestScene>(app, "ContestScene");
  // Older screens, which nothing opens.
  definePopup<PVPRaidScene>(app, "PVPRaidScene");
  definePopup<PVPBossScene>(app, "PVPBossScene");
  app.routes().add<route::PvpFieldSelection>([&app](const route::PvpFieldSelection& route) -> Node& {
    auto& screen = openDialog<PVPSelectMapScene>(app);
    // Zero means that the route names no field or position. The values wait in the screen until
    // its next map list, when autoOpen uses them, and an id found in the list wins over the
    // position.
    if (route.fieldId != 0) screen.setAutoFieldid(route.fieldId);
    if (route.autoSwitch != 0) screen.setAutoSwitch(route.autoSwitch);
    return screen;
  });
  app.routes().add<route::HelpOnMine>([&app](const route::HelpOnMine& help) { helpOnMine(app, help); });
  app.routes().add<route::Rankings>(
      [&app](const route::Rankings&) -> Node& { return openDialog<RankListScene>(app); });
}

}  // namespace dw
