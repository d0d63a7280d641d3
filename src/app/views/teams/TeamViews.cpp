/*
 * Tells the router how to build the line-up list and the two team detail dialogs, and gives the
 * hub its team page. The route factories keep a reference to the application, so it must outlive
 * them.
 */
#include "app/views/teams/TeamViews.h"

#include "app/logic/session/Session.h"
#include "app/logic/session/models/TeamModel.h"
#include "app/logic/session/rules/LineUps.h"
#include "app/views/shell/HubPage.h"
#include "app/views/shell/routes/MainScreenRoutes.h"
#include "app/views/shell/routes/TeamRoutes.h"
#include "app/views/teams/BattleTeamScene.h"
#include "app/views/teams/TeamDetailScene.h"
#include "app/views/teams/TeamScene.h"

namespace dw {

void registerTeamViews(AppBase& app) {
  // The list is sized to the area that the route brings and added under it, so that pointer must
  // not be null.
  app.routes().add<route::LineUpList>([&app](const route::LineUpList& list) -> Node& {
    return list.area->add(app.createView<TeamScene>(list.area->size()));
  });
  app.routes().add<route::OwnTeamDetail>([&app](const route::OwnTeamDetail& own) -> Node& {
    Session& session = app.session();
    // Members given by the route win over the line-up in use. The skill sets below come from the
    // session in both cases.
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
