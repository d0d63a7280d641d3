/*
 * Runs the hub that carries the five hero pages under one tab bar. A tab tap goes through enter(),
 * which leaves an open page alone, while showPage() and the Enter methods go through reopen(),
 * which closes the page and opens it again. Both work by asking the scene manager for a kind, and
 * pageShown() moves the tab mark to the kind it is told. defineHeroMainScene() keeps one hub view
 * in a shared reference and reuses it from one opening to the next.
 */
#include "areas/heroes/HeroMainScene.h"

#include "kit/dialogs/MsgBox.h"
#include "kit/icons/Icons.h"
#include "properties/world/CampaignTables.h"
#include "session/Session.h"
#include "session/models/UnlockState.h"
#include "session/rules/LineUps.h"
#include "shell/GuideRegistry.h"
#include "shell/SceneManager.h"

namespace dw {
namespace {

/// The tabs in the order of their numbers.
constexpr const char* kPageKinds[] = {hub::kTeam, hub::kLead, hub::kHero, hub::kEquip, hub::kPokedex};

}  // namespace

void HeroMainScene::onCreate() {
  layout_ = &loadLayout("TeamSceneS.layout");
  root_ = &layout_->child("TeamSceneS");
  // bindPage() works through tab_, so the bar has to exist before the first page is bound.
  tab_.emplace(root_->child("Tab"));
  bindPage(hub::kTeam, "biandui", [this] { enter(hub::kTeam); });
  bindPage(hub::kLead, "zhujue", [this] { enter(hub::kLead); });
  bindPage(hub::kHero, "huoban", [this] { enter(hub::kHero); });
  bindPage(hub::kEquip, "equip", [this] {
    const UnlockState& unlocks = session().unlocks;
    // While the equipment is locked, a tap ends in the hint and does not reach enter().
    if (unlocks.getUnlockMode(unlock::kEquipment)) return enter(hub::kEquip);
    showMsgBoxOk(app(), inEveryLanguage([&] { return unlocks.getUnlockTips(unlock::kEquipment); }));
  });
  bindPage(hub::kPokedex, "pokedex", [this] { enter(hub::kPokedex); });
  for (const char* name : {"Team", "Lead", "Hero", "Equip", "Pokedex"}) root_->child(name).hide();

  redtips_ = &createRedTips(root_->child<Image>("Tab/TabLayer/Button_1/redpoint"));
  updateRedtips();
  app().guide().publishTarget("heroMainScene", *this);
}

void HeroMainScene::bindPage(const char* kind, const char* title, std::function<void()> open) {
  Button& button = tab_->bindView(kind, MY_STRING(title), std::move(open));
  // A locked tab looks like the others; only its box tells.
  button.setColor(Color::white());
}

// Pages are numbered from 1 in the order of kPageKinds. A missing page becomes 0 and falls to the
// default branch, as does a number without a case.
void HeroMainScene::showPage(std::optional<int> page) {
  switch (page.value_or(0)) {
    case 2: btnTalentCallback(); break;
    case 3: EnterHeroList(); break;
    case 4: EnterEquipStrengthen(); break;
    case 1: EnterBattleTeam(); break;
    default:
      // A hub that is shown without a page keeps the one it has.
      for (const char* kind : kPageKinds) {
        if (app().sceneManager().get(kind)) return;
      }
      EnterBattleTeam();
  }
}

// The tab number is the place in kPageKinds plus one: hub::kHero has index 2 and so marks tab 3.
// The cases of showPage() count the same way and must change along with that list.
void HeroMainScene::pageShown(const std::string& kind) {
  const auto page = std::ranges::find(kPageKinds, kind);
  tab_->switchTab(static_cast<int>(page - std::begin(kPageKinds)) + 1);
}

void HeroMainScene::EnterBattleTeam() {
  reopen(hub::kTeam);
}

void HeroMainScene::btnTalentCallback() {
  reopen(hub::kLead);
}

void HeroMainScene::EnterHeroList() {
  reopen(hub::kHero);
}

void HeroMainScene::EnterEquipStrengthen() {
  reopen(hub::kEquip);
}

void HeroMainScene::enter(const char* kind) {
  if (!app().sceneManager().get(kind)) app().sceneManager().open(kind);
}

void HeroMainScene::reopen(const char* kind) {
  SceneManager& screens = app().sceneManager();
  if (screens.get(kind)) screens.close(kind);
  screens.open(kind);
}

Node& HeroMainScene::pageNode(const std::string& name) {
  return root_->child(name);
}

// Writes through redtips_, so onCreate() has to create the dot before its first call.
void HeroMainScene::updateRedtips() {
  redtips_->setVisible(hasEmptyRenshu(session()));
}

void defineHeroMainScene(AppBase& app) {
  // The open handler outlives this function, so it shares ownership of the reference that
  // remembers the view.
  auto hub = std::make_shared<NodeRef<HeroMainScene>>();
  app.sceneManager().define(hub::kHub, {.open = [&app, hub](Node*) -> Node& {
                                          // Opening needs a main scene to add the view to; closing
                                          // also copes without one.
                                          Host& host = *app.mainScene();
                                          if (!*hub) {
                                            *hub = host.SCENE().add(app.createView<HeroMainScene>());
                                            dropWhenHiddenOnNewLanguage(**hub);
                                          }
                                          HeroMainScene& view = **hub;
                                          // onCreate() runs once per view, so a reused hub needs
                                          // its dot brought up to date here.
                                          view.updateRedtips();
                                          view.show();
                                          view.layout().playTimeline("show");
                                          return view;
                                        },
                                        .close =
                                            [&app](Node& view, Node*) {
                                              if (Host* host = app.mainScene()) host->updateHero();
                                              view.hide();
                                            }});
}

}  // namespace dw
