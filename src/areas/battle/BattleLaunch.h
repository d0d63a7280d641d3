#pragma once

#include "shell/routes/BattleRoutes.h"

// From a route to a running battle. Each gives the battle screen, or null when there is none.
namespace dw {

class Node;

Node* openBattle(AppBase& app, const route::Battle& battle);
Node* openReplay(AppBase& app, const route::Replay& replay);
/// Shows a battle that has just ended once more.
Node* replayBattle(AppBase& app, std::shared_ptr<FightBase> fight);

}  // namespace dw
