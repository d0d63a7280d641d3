#include "app/views/heroes/HeroViews.h"

#include "app/views/heroes/HeroListScene.h"
#include "app/views/heroes/HeroMainScene.h"
#include "app/views/heroes/NewHeroDetailMsgBox.h"
#include "app/views/heroes/TalentViews.h"

namespace dw {

void registerHeroViews(AppBase& app) {
  app.routes().add<route::HeroPicker>(
      [&app](const route::HeroPicker& picker) -> Node& { return openDialog<HeroListScene>(app, picker); });
  app.routes().add<route::HeroCard>([&app](const route::HeroCard& card) -> Node& {
    auto& box = openDialog<NewHeroDetailMsgBox>(app);
    box.setHeroInfoByPokedexId(card.heroId, card.newget);
    box.onClose(card.onClose);
    return box;
  });
  defineHeroMainScene(app);
  defineHubPage(
      app,
      {.kind = hub::kHero, .node = "Hero", .create = [](AppBase& app, Size size) -> std::unique_ptr<Node> {
         return app.createView<HeroListScene>(size);
       }});
  registerTalentViews(app);
}

}  // namespace dw
