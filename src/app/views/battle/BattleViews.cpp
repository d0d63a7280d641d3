/*
 * Registers no views, so the call from MyApp::registerViews() has no effect.
 */
#include "app/views/battle/BattleViews.h"

#include "packages/mvc/AppBase.h"

namespace dw {

void registerBattleViews(AppBase&) {}

}  // namespace dw
