/*
 * Two shorthands that fill a battle or replay route, open it through the app and drop the view it
 * returns.
 */
#include "shell/routes/BattleRoutes.h"

#include "shell/AppBase.h"

namespace dw {

void battleWithPersion(AppBase& app, const pb::Team& team, BattleBackAction back) {
  app.open(route::Battle{.enemy = foe::Player{&team}, .back = std::move(back)});
}

void playRecord(AppBase& app, std::string fightInfo, std::string fightData) {
  app.open(route::Replay{std::move(fightInfo), std::move(fightData)});
}

}  // namespace dw
