#include "app/views/teams/TeamViews.h"

#include "packages/mvc/AppBase.h"

namespace dw {

void registerTeamViews(AppBase&) {}

}  // namespace dw
