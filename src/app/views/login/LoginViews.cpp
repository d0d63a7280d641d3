/*
 * Registers LoginScene, which adds nothing to ViewBase, as a scene.
 */
#include "app/views/login/LoginViews.h"

#include "packages/mvc/ViewBase.h"

namespace dw {

class LoginScene : public ViewBase {};

void registerLoginViews(AppBase& app) {
  app.addScene<LoginScene>();
}

}  // namespace dw
