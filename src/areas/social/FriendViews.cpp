/*
 * Ties two routes to their screens: the friend list opens in a dialog, the message board is added
 * to the main scene.
 */
#include "areas/social/FriendViews.h"

#include "areas/social/DiscussScene.h"
#include "areas/social/FriendListScene.h"
#include "kit/dialogs/Dialog.h"
#include "shell/Host.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {

void registerFriendViews(AppBase& app) {
  Router& routes = app.routes();
  routes.add<route::Friends>([&app](route::Friends) -> Node& { return openDialog<FriendListScene>(app); });
  routes.add<route::MessageBoard>([&app](route::MessageBoard) -> Node* {
    Host* host = app.mainScene();
    // Without a main scene there is nothing to hold the board, so the route gives null.
    if (!host) return nullptr;
    return &host->SCENE().add(app.createView<DiscussScene>());
  });
}

}  // namespace dw
