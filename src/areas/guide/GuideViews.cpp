/*
 * Sends a tour request through SHOW_GUIDE, while a step of the first battle goes straight to
 * SHOW_GUIDE_CONTENT, which closes no dialogs and logs nothing to the server.
 */
#include "areas/guide/GuideViews.h"

#include "areas/guide/GuideTips.h"
#include "shell/AppBase.h"
#include "shell/routes/GuideRoutes.h"

namespace dw {

void registerGuideViews(AppBase& app) {
  app.routes().add<route::Tour>([&app](const auto& tour) { SHOW_GUIDE(app, tour.stage, tour.order); });
  app.routes().add<route::FirstBattleStep>([&app](const auto& piece) {
    if (const GuideEntry* entry = MY_QX_XINSHOU(app.data(), 0, 0))
      SHOW_GUIDE_CONTENT(app, *entry, piece.step);
  });
}

}  // namespace dw
