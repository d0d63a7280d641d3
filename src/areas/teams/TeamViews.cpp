/*
 * Ties the team area to the application's router. The line-up list becomes a child of the area its
 * caller names, while the two detail routes open the same dialog and differ in where heroes and
 * skill sets come from. The hub page builds the battle line-up view at the size it is given. The
 * route handlers keep a reference to the application, which has to outlive them.
 */
#include "areas/teams/TeamViews.h"

#include "areas/teams/BattleTeamScene.h"
#include "areas/teams/TeamDetailScene.h"
#include "areas/teams/TeamScene.h"
#include "session/Session.h"
#include "session/models/TeamModel.h"
#include "session/rules/LineUps.h"
#include "shell/HubPage.h"
#include "shell/routes/MainScreenRoutes.h"
#include "shell/routes/TeamRoutes.h"

namespace dw {

void registerTeamViews(AppBase& app) {
  app.routes().add<route::LineUpList>([&app](const route::LineUpList& list) -> Node& {
    return list.area->add(app.createView<TeamScene>(list.area->size()));
  });
  app.routes().add<route::OwnTeamDetail>([&app](const route::OwnTeamDetail& own) -> Node& {
    Session& session = app.session();
    // Members given by the caller win, so a line-up still being edited can be shown; the team in
    // use is the fallback.
    const std::vector<TeamMember> members = own.members.value_or(getUsingTeam(session));
    const EngineSets& engines = session.myTeam.usingSkill;
    return openDialog<TeamDetailScene>(app, TeamDetailScene::setTeamInfo(session, members),
                                       std::vector<ComposeSkillSet>(engines.begin(), engines.end()));
  });
  // Another player's sets come by engine, and so fill none of the three places.
  app.routes().add<route::OtherTeamDetail>([&app](const route::OtherTeamDetail& other) -> Node& {
    return openDialog<TeamDetailScene>(app, other.team->heroes, std::vector<ComposeSkillSet>{});
  });
  defineHubPage(app, {.kind = hub::kTeam,
                      .node = "Team",
                      .create = [](AppBase& app, Size size) -> std::unique_ptr<Node> {
                        return app.createView<BattleTeamScene>(size);
                      },
                      .updatesRedtips = true});
}

}  // namespace dw
