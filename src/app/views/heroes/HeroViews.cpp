/*
 * Registers the hero screens with the app. HeroListScene serves twice: as a dialog that receives
 * the picker's request, and as a hub page that receives only the size to fill.
 */
#include "app/views/heroes/HeroViews.h"

#include "app/views/heroes/HeroListScene.h"
#include "app/views/heroes/HeroMainScene.h"

namespace dw {

void registerHeroViews(AppBase& app) {
  app.routes().add<route::HeroPicker>(
      [&app](const route::HeroPicker& picker) -> Node& { return openDialog<HeroListScene>(app, picker); });
  defineHeroMainScene(app);
  defineHubPage(
      app,
      {.kind = hub::kHero, .node = "Hero", .create = [](AppBase& app, Size size) -> std::unique_ptr<Node> {
         return app.createView<HeroListScene>(size);
       }});
}

}  // namespace dw
