/*
 * Registers the main fight scene, the campaign's strip, raid tab and popups, and the route that
 * puts a marquee on a band.
 */
#include "app/views/campaign/CampaignViews.h"

#include "app/views/campaign/MainFightScene.h"
#include "app/views/campaign/hub/Marquee.h"
#include "app/views/campaign/popups/Popups.h"
#include "app/views/campaign/raid/NewPVEScene.h"
#include "app/views/campaign/strip/PVEAnimationScene.h"
#include "app/views/shell/routes/MainScreenRoutes.h"

namespace dw {

void registerCampaignViews(AppBase& app) {
  app.addScene<MainFightScene>();
  registerCampaignStrip(app);
  registerRaidTab(app);
  registerPopups(app);
  // The run is made once, at registration, and shared by every marquee this route creates.
  app.routes().add<route::Marquee>([&app, run = std::make_shared<MarqueeRun>()](const route::Marquee& route) {
    route.band->add(app.createView<Marquee>(route.band->size(), run));
  });
}

}  // namespace dw
