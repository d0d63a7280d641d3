/*
 * Ties four routes to their dialogs, so that missions, activities, sign-in and mails open through
 * the router without the caller knowing the dialog classes.
 */
#include "areas/activities/ActivityViews.h"

#include "areas/activities/ActivityScene.h"
#include "areas/activities/MailsScene.h"
#include "areas/activities/MissionScene.h"
#include "areas/activities/SignScene.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {

void registerActivityViews(AppBase& app) {
  Router& routes = app.routes();
  routes.add<route::Missions>([&app](const route::Missions& missions) -> Node& {
    MissionScene& scene = openDialog<MissionScene>(app);
    // Set only when the route brings a callback, so that the scene is not handed an empty
    // function.
    if (missions.onClose) scene.onClose(missions.onClose);
    return scene;
  });
  routes.add<route::Activities>(
      [&app](route::Activities) -> Node& { return openDialog<ActivityScene>(app); });
  routes.add<route::SignIn>([&app](route::SignIn) -> Node& { return openDialog<SignScene>(app); });
  routes.add<route::Mails>([&app](route::Mails) -> Node& { return openDialog<MailsScene>(app); });
}

}  // namespace dw
