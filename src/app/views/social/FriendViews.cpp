/*
 * Registers the friend list as a dialog and the message board as a view in the main screen's SCENE
 * layer.
 */
#include "app/views/social/FriendViews.h"

#include "app/views/kit/dialogs/Dialog.h"
#include "app/views/shell/Host.h"
#include "app/views/shell/routes/MainScreenRoutes.h"
#include "app/views/social/DiscussScene.h"
#include "app/views/social/FriendListScene.h"

namespace dw {

void registerFriendViews(AppBase& app) {
  Router& routes = app.routes();
  routes.add<route::Friends>([&app](route::Friends) -> Node& { return openDialog<FriendListScene>(app); });
  routes.add<route::MessageBoard>([&app](route::MessageBoard) -> Node* {
    Host* host = app.mainScene();
    // Without a main screen there is no layer to hold the board, so the route yields null.
    if (!host) return nullptr;
    return &host->SCENE().add(app.createView<DiscussScene>());
  });
}

}  // namespace dw
