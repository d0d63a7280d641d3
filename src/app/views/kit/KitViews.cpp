#include "app/views/kit/KitViews.h"

#include "app/views/kit/AdButton.h"
#include "app/views/kit/gear/ItemDetail.h"
#include "packages/mvc/AppBase.h"
#include "platform/layout/Layout.h"

namespace dw {

void registerKitViews(AppBase& app) {
  Layout::registerElement("AdButton", [&app] { return std::make_unique<AdButton>(app); });
  app.routes().add<route::ItemDetail>([&app](const auto& item) -> Node& { return ShowDetail(app, item); });
}

}  // namespace dw
