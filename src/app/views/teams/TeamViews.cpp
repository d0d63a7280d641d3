#include "app/views/teams/TeamViews.h"

#include "app/views/shell/routes/MainScreenRoutes.h"
#include "app/views/teams/TeamScene.h"

namespace dw {

void registerTeamViews(AppBase& app) {
  app.routes().add<route::LineUpList>([&app](const route::LineUpList& list) -> Node& {
    return list.area->add(app.createView<TeamScene>(list.area->size()));
  });
}

}  // namespace dw
