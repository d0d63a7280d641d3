/*
 * Registers the gacha scene, the dialog that compares equipment, and the hub page that lists
 * equipment. The handlers keep a reference to app, which therefore has to outlive its routes.
 */
#include "app/views/inventory/GachaViews.h"

#include "app/views/inventory/EquipListScene.h"
#include "app/views/inventory/GachaScene.h"
#include "app/views/inventory/MsgEquipCompared.h"
#include "app/views/shell/HubPage.h"
#include "app/views/shell/routes/KitRoutes.h"

namespace dw {

void registerGachaViews(AppBase& app) {
  defineGachaScene(app);
  app.routes().add<route::EquipCompared>([&app](const route::EquipCompared& compared) -> Node& {
    // The dialog is built from the item's infoId alone; the caller's close handler is attached
    // afterwards.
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
