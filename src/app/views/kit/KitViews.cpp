/*
 * Makes the shared widgets and dialogs reachable without their headers, through a layout element
 * and a set of routes. The handlers hold app by reference.
 */
#include "app/views/kit/KitViews.h"

#include "app/views/kit/gear/ItemDetail.h"
#include "app/views/kit/players/AccountDialogs.h"
#include "app/views/kit/players/CallForHelp.h"
#include "app/views/kit/rewards/AdButton.h"
#include "app/views/shell/routes/LoginRoutes.h"
#include "packages/mvc/AppBase.h"
#include "platform/layout/Layout.h"

namespace dw {

void registerKitViews(AppBase& app) {
  // Goes to Layout itself and not to app, so it must happen before a layout that uses AdButton is
  // loaded.
  Layout::registerElement("AdButton", [&app] { return std::make_unique<AdButton>(app); });
  app.routes().add<route::ItemDetail>([&app](const auto& item) -> Node& { return ShowDetail(app, item); });
  app.routes().add<route::Rename>([&app](const auto&) -> Node& { return showRename(app); });
  app.routes().add<route::GiftCode>([&app](const auto&) -> Node& { return showCipher(app); });
  app.routes().add<route::CallForHelp>([&app](const auto& call) { callBigBrother(app, call); });
}

}  // namespace dw
