/*
 * Registers the first-fight scene and routes battle and replay requests to the functions that open
 * them, each given the same app.
 */
#include "areas/battle/BattleViews.h"

#include "areas/battle/BattleLaunch.h"
#include "areas/battle/FirstFightScene.h"

namespace dw {

void registerBattleViews(AppBase& app) {
  app.addScene<FirstFightScene>();
  app.routes().add<route::Battle>([&app](const route::Battle& battle) { return openBattle(app, battle); });
  app.routes().add<route::Replay>([&app](const route::Replay& replay) { return openReplay(app, replay); });
}

}  // namespace dw
