#include "app/views/pvp/PvpViews.h"

#include "app/views/pvp/PVPSelectMapScene.h"
#include "app/views/pvp/PvpScene.h"
#include "app/views/shell/Host.h"
#include "app/views/shell/SceneManager.h"

namespace dw {
namespace {

/// A mode's screen, shown as a dialog above the hub.
template <class View>
void definePopup(AppBase& app, const std::string& name) {
  app.sceneManager().define(name, {.popup = [&app](Callback onClose) -> Node* {
                              return &openDialog<View>(app).onClose(std::move(onClose));
                            }});
}

}  // namespace

void registerPvpViews(AppBase& app) {
  app.sceneManager().define("PvpScene", {.open = [&app](Node*) -> Node& {
                                           return app.mainScene()->SCENE().add(app.createView<PvpScene>());
                                         },
                                         .close = [](Node& view, Node*) { view.remove(); }});
  definePopup<PVPSelectMapScene>(app, "PVPSelectMapScene");
}

}  // namespace dw
