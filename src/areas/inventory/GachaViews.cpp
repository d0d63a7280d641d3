/*
 * Hooks the summon screen, the route that compares a new piece and the hub's equipment page into
 * the app. The lambdas build their views later, on demand, so nothing but the registrations
 * happens here.
 */
#include "areas/inventory/GachaViews.h"

#include "areas/inventory/EquipListScene.h"
#include "areas/inventory/GachaScene.h"
#include "areas/inventory/MsgEquipCompared.h"
#include "shell/HubPage.h"
#include "shell/routes/KitRoutes.h"

namespace dw {

void registerGachaViews(AppBase& app) {
  defineGachaScene(app);
  // The dialog gets the infoId alone and finds the piece itself.
  app.routes().add<route::EquipCompared>([&app](const route::EquipCompared& compared) -> Node& {
    MsgEquipCompared& dialog = openDialog<MsgEquipCompared>(app, compared.equip.infoId);
    dialog.onClose(compared.onClose);
    return dialog;
  });
  defineHubPage(app, {.kind = hub::kEquip,
                      .node = "Equip",
                      .create = [](AppBase& app, Size size) -> std::unique_ptr<Node> {
                        return app.createView<EquipListScene>(size);
                      },
                      .updatesRedtips = true});
}

}  // namespace dw
