#include "app/views/campaign/CampaignViews.h"

#include "app/views/campaign/MainFightScene.h"

namespace dw {

void registerCampaignViews(AppBase& app) {
  app.addScene<MainFightScene>();
}

}  // namespace dw
