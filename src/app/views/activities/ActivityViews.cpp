/*
 * Tells the router how to open the missions, activities, sign-in and mail screens. Each handler
 * opens its scene as a dialog and returns it as a Node, and keeps a reference to the app, which
 * must outlive the routes.
 */
#include "app/views/activities/ActivityViews.h"

#include "app/views/activities/ActivityScene.h"
#include "app/views/activities/MailsScene.h"
#include "app/views/activities/MissionScene.h"
#include "app/views/activities/SignScene.h"
#include "app/views/shell/routes/MainScreenRoutes.h"

namespace dw {

void registerActivityViews(AppBase& app) {
  Router& routes = app.routes();
  routes.add<route::Missions>([&app](const route::Missions& missions) -> Node& {
    MissionScene& scene = openDialog<MissionScene>(app);
    // The scene's close handler is set only if the caller gave one.
    if (missions.onClose) scene.onClose(missions.onClose);
    return scene;
  });
  routes.add<route::Activities>(
      [&app](route::Activities) -> Node& { return openDialog<ActivityScene>(app); });
  routes.add<route::SignIn>([&app](route::SignIn) -> Node& { return openDialog<SignScene>(app); });
  routes.add<route::Mails>([&app](route::Mails) -> Node& { return openDialog<MailsScene>(app); });
}

}  // namespace dw
