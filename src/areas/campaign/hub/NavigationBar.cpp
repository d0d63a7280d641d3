/*
 * Links the tab buttons to their screens and shows which tab was opened last. `kTabs` ties each
 * tab to its button, screen and guide target; switchTab() opens or closes the screen through the
 * scene manager, and setMark() recolours the buttons. The hero dot follows the replies of the
 * server, and the message board has its own toggle apart from the tabs.
 */
#include "areas/campaign/hub/NavigationBar.h"

#include "kit/icons/Icons.h"
#include "session/Session.h"
#include "session/rules/LineUps.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

struct TabInfo {
  MainTab tab;
  const char* button;
  std::string screen;
  const char* guideTarget;
};

/// In the order of `MainTab`.
const TabInfo kTabs[] = {
    {MainTab::Pvp, "Button_PVP", "PvpScene", "btnMain"},
    {MainTab::Storehouse, "Button_StoreHouse", "StoreHouseScene", "btnStorehouse"},
    {MainTab::Heroes, "Button_Team", "HeroMainScene", "btnHero"},
    {MainTab::Raid, "Button_Raid", "NewPVEScene", "btnPVENavi"},
    {MainTab::Summon, "Button_Shop", "GachaScene", "btnGacha"},
};

void setMarked(Button& button, bool marked) {
  constexpr Color kGold{255, 208, 84};
  button.setImage(marked ? "ui/panel_gold.png" : "ui/panel.png");
  button.child("Image_Icon").setColor(marked ? kGold : Color::white());
  button.child("Image_close").setVisible(marked);
}

}  // namespace

void NavigationBar::onCreate() {
  loadLayout("NavigationBar.layout");
  for (const TabInfo& info : kTabs) {
    Node& button = child(info.button).onClick([this, tab = info.tab] { switchTab(tab); });
    app().guide().publishTarget(info.guideTarget, button);
  }
  createRedTips(child<Image>("Button_Team/redpoint"));
  child("Button_Msg").onClick([this] { btnDiscussCallback(); });
  app().open(route::Marquee{&child("liaotian_kuang_quvex")});
  // Fires after every reply, any of which may bring a hero or a place for one.
  session().events.zhanliUpdated.connect(*this, [this](int64_t) { updateHeroDot(); });
}

void NavigationBar::switchTab(MainTab tab, std::optional<int> page) {
  // The enum's value is the index, so a new tab needs the same place in `MainTab` and in `kTabs`.
  const TabInfo& info = kTabs[static_cast<int>(tab)];
  SceneManager& screens = app().sceneManager();
  // Goes first because it clears the mark; after setMark() it would take the new one away again.
  app().mainScene()->initNavigation();
  if (!page && screens.get(info.screen)) {
    screens.close(info.screen);
  } else {
    // A bounce left from an earlier tap is stopped, or it would go on scaling the button against
    // this one.
    child(info.button).stopAllActions().setScale(.92f).run(act::backOut(act::scaleTo(.22, 1)));
    Node* screen = screens.open(info.screen);
    // A screen that is not open yet leaves no mark.
    if (screen) setMark(tab);
    // The cast gives null for a screen that did not open as well as for one without pages, so one
    // test covers both.
    if (auto* paged = dynamic_cast<PagedScreen*>(screen)) paged->showPage(page);
  }
}

void NavigationBar::setMark(std::optional<MainTab> tab) {
  // exchange() stores the new tab and returns the old one, so an unchanged mark redraws nothing.
  // Without a tab no button matches, and all of them lose the mark.
  if (std::exchange(marked_, tab) == tab) return;
  for (const TabInfo& info : kTabs) setMarked(child<Button>(info.button), info.tab == tab);
}

void NavigationBar::updateHeroDot() {
  child("Button_Team/redpoint").setVisible(hasEmptyRenshu(session()));
}

void NavigationBar::btnDiscussCallback() {
  // One button does both: a tap removes the board while it is up, and the next tap opens it again.
  if (discussScene_) return discussScene_.remove();
  discussScene_ = app().open(route::MessageBoard{});
}

}  // namespace dw
