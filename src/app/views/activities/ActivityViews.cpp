#include "app/views/activities/ActivityViews.h"

#include "app/views/activities/MailsScene.h"
#include "app/views/shell/routes/MainScreenRoutes.h"

namespace dw {

void registerActivityViews(AppBase& app) {
  Router& routes = app.routes();
  routes.add<route::Mails>([&app](route::Mails) -> Node& { return openDialog<MailsScene>(app); });
}

}  // namespace dw
