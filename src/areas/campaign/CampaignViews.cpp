/*
 * Registers the main screen, the strip, the raid tab, the popups and the marquee with the app; one
 * MarqueeRun is handed to every Marquee the route creates, so they share its state.
 */
#include "areas/campaign/CampaignViews.h"

#include "areas/campaign/MainFightScene.h"
#include "areas/campaign/hub/Marquee.h"
#include "areas/campaign/popups/Popups.h"
#include "areas/campaign/raid/NewPVEScene.h"
#include "areas/campaign/strip/PVEAnimationScene.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {

void registerCampaignViews(AppBase& app) {
  app.addScene<MainFightScene>();
  registerCampaignStrip(app);
  registerRaidTab(app);
  registerPopups(app);
  app.routes().add<route::Marquee>([&app, run = std::make_shared<MarqueeRun>()](const route::Marquee& route) {
    route.band->add(app.createView<Marquee>(route.band->size(), run));
  });
}

}  // namespace dw
