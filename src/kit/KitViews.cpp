/*
 * Connects views to what opens them: an element registered under its name for layouts, and route
 * handlers that each call the function for their dialog or request.
 */
#include "kit/KitViews.h"

#include "kit/gear/ItemDetail.h"
#include "kit/players/AccountDialogs.h"
#include "kit/players/CallForHelp.h"
#include "kit/rewards/AdButton.h"
#include "platform/layout/Layout.h"
#include "shell/AppBase.h"
#include "shell/routes/LoginRoutes.h"

namespace dw {

void registerKitViews(AppBase& app) {
  // The factory keeps a reference to the app, which must outlive its use.
  Layout::registerElement("AdButton", [&app] { return std::make_unique<AdButton>(app); });
  app.routes().add<route::ItemDetail>([&app](const auto& item) -> Node& { return ShowDetail(app, item); });
  app.routes().add<route::Rename>([&app](const auto&) -> Node& { return showRename(app); });
  app.routes().add<route::GiftCode>([&app](const auto&) -> Node& { return showCipher(app); });
  app.routes().add<route::CallForHelp>([&app](const auto& call) { callBigBrother(app, call); });
}

}  // namespace dw
