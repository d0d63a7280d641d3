#include "app/views/kit/KitViews.h"

#include "app/views/kit/AdButton.h"
#include "packages/mvc/AppBase.h"
#include "platform/layout/Layout.h"

namespace dw {

void registerKitViews(AppBase& app) {
  Layout::registerElement("AdButton", [&app] { return std::make_unique<AdButton>(app); });
}

}  // namespace dw
