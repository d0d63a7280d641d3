/*
 * Makes the login area known to the app: two scenes, and three routes that open a box or a dialog.
 * The version gate is an overlay on the scene, while settings and announcements are dialogs whose
 * routes hold the app by reference, so it must outlive them.
 */
#include "areas/login/LoginViews.h"

#include "areas/login/AnnouncementScene.h"
#include "areas/login/CreateHeroScene.h"
#include "areas/login/LoginScene.h"
#include "areas/login/Overlay.h"
#include "areas/login/SettingScene.h"
#include "platform/scene/Director.h"
#include "shell/routes/LoginRoutes.h"

namespace dw {
namespace {

/// Every reply of a newer server asks for the box. Play goes on around it.
Node& showVersionGate() {
  constexpr const char* kName = "VersionGate";
  // A repeated request gets the box that is already up instead of a second one. The name set at
  // the end is what finds it.
  if (Node* shown = director().nextScene().directChild(kName)) return *shown;

  Node& box = addOverlay(std::make_unique<Layout>("MsgBox_Ok.layout"), OverlayLevel::VersionGate);
  box.child<Text>("Text_Main").setTextKey("LOW_VERSION");
  box.child("Button_Ok").onClick([] { director().quit(); });
  return box.setName(kName);
}

}  // namespace

void registerLoginViews(AppBase& app) {
  app.addScene<LoginScene>();
  app.addScene<CreateHeroScene>();
  app.routes().add<route::VersionGate>([](const auto&) -> Node& { return showVersionGate(); });
  app.routes().add<route::Settings>([&app](const auto&) -> Node& { return openDialog<SettingScene>(app); });
  app.routes().add<route::Announcement>(
      [&app](const auto&) -> Node& { return openDialog<AnnouncementScene>(app); });
}

}  // namespace dw
