#include "app/views/heroes/HeroViews.h"

#include "app/views/heroes/HeroListScene.h"

namespace dw {

void registerHeroViews(AppBase& app) {
  app.routes().add<route::HeroPicker>(
      [&app](const route::HeroPicker& picker) -> Node& { return openDialog<HeroListScene>(app, picker); });
}

}  // namespace dw
