/*
 * Connects the hero screens to the app, so that other areas open them by route or hub kind without
 * knowing their classes. Each route handler opens a dialog and passes on what the route carries,
 * such as the hero and the close callback. HeroListScene is used twice: as a dialog when made with
 * a picker, and as the hub's hero page when made with a size.
 */
#include "areas/heroes/HeroViews.h"

#include "areas/heroes/HeroBatchDialog.h"
#include "areas/heroes/HeroDetailScene.h"
#include "areas/heroes/HeroListScene.h"
#include "areas/heroes/HeroMainScene.h"
#include "areas/heroes/NewHeroDetailMsgBox.h"
#include "areas/heroes/StarUp.h"
#include "areas/heroes/TalentScene.h"
#include "areas/heroes/TalentViews.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

// Gives null when no dialog opens: for a protagonist without talent data, or a kind that is not in
// the table. page.onClose is not called here in those cases.
Node* openHeroDetail(AppBase& app, const route::HeroDetail& page) {
  // The protagonist is shown by the screens of its classes.
  if (page.hero.isProtagonist()) {
    if (page.hero.userTalent) return &showOtherTalent(app, *page.hero.userTalent, page.onClose);
    showMsg(MY_STRING("notopenyet"));
    return nullptr;
  }
  if (!app.data().QX_M_HERO.contains(page.hero.heroId)) return nullptr;
  auto& detail = openDialog<HeroDetailScene>(app);
  // Needs both the flag and a matching roster record. The dialog is then given the ids to look the
  // hero up by; otherwise it shows the record that came with the route, at its position.
  const bool own = page.hero.userPokede && app.session().myHero.find(page.hero.heroId, page.hero.heroIndex);
  if (own) {
    detail.setHeroInfoByHeroIdAndHeroIndex(page.hero.heroId, page.hero.heroIndex);
  } else {
    detail.setHeroInfoByInfo(page.hero, page.position);
  }
  detail.onClose(page.onClose);
  return &detail;
}

}  // namespace

void registerHeroViews(AppBase& app) {
  app.routes().add<route::HeroPicker>(
      [&app](const route::HeroPicker& picker) -> Node& { return openDialog<HeroListScene>(app, picker); });
  app.routes().add<route::HeroCard>([&app](const route::HeroCard& card) -> Node& {
    auto& box = openDialog<NewHeroDetailMsgBox>(app);
    box.setHeroInfoByPokedexId(card.heroId, card.newget);
    box.onClose(card.onClose);
    return box;
  });
  app.routes().add<route::HeroDetail>(
      [&app](const route::HeroDetail& page) { return openHeroDetail(app, page); });
  app.routes().add<route::StarUp>([&app](const route::StarUp& starUp) -> Node& {
    return openDialog<StarUp>(app, starUp.hero).onClose(starUp.onClose);
  });
  app.routes().add<route::SellHeroes>([&app](const route::SellHeroes& sell) -> Node& {
    return openDialog<HeroBatchDialog>(app, Batch::Sell).onClose(sell.onClose);
  });
  app.routes().add<route::ResetHeroes>([&app](const route::ResetHeroes& reset) -> Node& {
    return openDialog<HeroBatchDialog>(app, Batch::Reset).onClose(reset.onClose);
  });
  defineHeroMainScene(app);
  // The page's node is "Hero", one of the holders that the hub hides when it is made.
  defineHubPage(
      app,
      {.kind = hub::kHero, .node = "Hero", .create = [](AppBase& app, Size size) -> std::unique_ptr<Node> {
         return app.createView<HeroListScene>(size);
       }});
  registerTalentViews(app);
}

}  // namespace dw
