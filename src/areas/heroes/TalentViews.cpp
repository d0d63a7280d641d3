/*
 * Registers two hub pages, each created on demand at the size handed in, and a route that opens a
 * class from the tables as a popup.
 */
#include "areas/heroes/TalentViews.h"

#include "areas/heroes/PokedexScene.h"
#include "areas/heroes/TalentScene.h"
#include "shell/routes/HeroRoutes.h"

namespace dw {

void registerTalentViews(AppBase& app) {
  defineHubPage(
      app,
      {.kind = hub::kLead, .node = "Lead", .create = [](AppBase& app, Size size) -> std::unique_ptr<Node> {
         return app.createView<TalentScene>(size);
       }});
  defineHubPage(app, {.kind = hub::kPokedex,
                      .node = "Pokedex",
                      .create = [](AppBase& app, Size size) -> std::unique_ptr<Node> {
                        return app.createView<PokedexScene>(size);
                      },
                      .updatesRedtips = true});
  app.routes().add<route::TalentPage>([&app](const route::TalentPage& page) -> Node& {
    // Opened without a size, the scene acts as a popup and has no class to show until setPokedex
    // names one.
    auto& view = openDialog<TalentScene>(app);
    view.onClose(page.onClose);
    view.setPokedex(page.talentId);
    return view;
  });
}

}  // namespace dw
