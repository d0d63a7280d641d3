/*
 * Builds a menu that starts hidden and whose entries close it before they lead to another screen.
 * switchMenu() opens and closes it: opening fades in the mask and slides the container, closing
 * hides the whole view at once. The slide ends at `openPosition_`, which onCreate() takes from the
 * layout.
 */
#include "areas/campaign/hub/MainMenu.h"

#include "kit/icons/Icons.h"
#include "shell/Host.h"
#include "shell/Sound.h"
#include "shell/routes/LoginRoutes.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {

void MainMenu::onCreate() {
  loadLayout("MainMenu.layout");
  hide();
  // Read before the first slide moves the container; a later reading could catch it on its way.
  openPosition_ = child("Layout_Container").position();
  mailDot_ = &createRedTips(child<Image>("Button_Mails/redopoint"));
  child("Button_menu").onClick([this] { switchMenu(false); });
  child("mask_Container").onClick([this] {
    app().sound().playSoundClick();
    switchMenu(false);
  });

  const auto opens = [this](const char* name, auto route) {
    child(name).onClick([this, route] {
      switchMenu(false);
      app().open(route);
    });
  };
  opens("Button_Mails", route::Mails{});
  opens("Button_Announcement", route::Announcement{});
  opens("Button_Rank", route::Rankings{});
  opens("Button_Friends", route::Friends{});
  opens("Button_Setting", route::Settings{});
  opens("Button_Record", route::FightRecords{});
  child("Button_Union").onClick([this] {
    switchMenu(false);
    if (Host* host = app().mainScene()) host->btnUnionCallback();
  });
}

void MainMenu::switchMenu(bool open) {
  constexpr Vec2 kSlide{0, 580};
  constexpr double kSeconds = .2;
  // A repeated call changes nothing, so a slide under way does not start over.
  if (open == visible()) return;
  setVisible(open);
  if (!open) return;
  // Closing does not stop the actions, so a quick reopening has to do it before the start values
  // are set.
  child("mask_Container").stopAllActions().setOpacity(0).run(act::fadeIn(kSeconds));
  Node& menu = child("Layout_Container").stopAllActions().setPosition(openPosition_ + kSlide);
  menu.run(act::easeOut(act::moveTo(kSeconds, openPosition_)));
}

}  // namespace dw
