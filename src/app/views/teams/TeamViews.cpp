#include "app/views/teams/TeamViews.h"

#include "app/views/shell/HubPage.h"
#include "app/views/shell/routes/MainScreenRoutes.h"
#include "app/views/teams/BattleTeamScene.h"
#include "app/views/teams/TeamScene.h"

namespace dw {

void registerTeamViews(AppBase& app) {
  app.routes().add<route::LineUpList>([&app](const route::LineUpList& list) -> Node& {
    return list.area->add(app.createView<TeamScene>(list.area->size()));
  });
  defineHubPage(app, {.kind = hub::kTeam,
                      .node = "Team",
                      .create = [](AppBase& app, Size size) -> std::unique_ptr<Node> {
                        return app.createView<BattleTeamScene>(size);
                      },
                      .updatesRedtips = true});
}

}  // namespace dw
