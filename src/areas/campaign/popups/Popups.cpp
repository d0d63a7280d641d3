/*
 * Ties each route of these dialogs to the code that opens its dialog. The handlers keep a
 * reference to the app, so it must outlive the router's use of them.
 */
#include "areas/campaign/popups/Popups.h"

#include "areas/campaign/hub/RedDots.h"
#include "areas/campaign/popups/FightRecords.h"
#include "areas/campaign/popups/FirstChargeDialog.h"
#include "areas/campaign/popups/HeadPicker.h"
#include "areas/campaign/popups/SavingsBoxDialog.h"
#include "areas/campaign/popups/SevenDayGift.h"
#include "areas/campaign/popups/VipDialog.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {

void registerPopups(AppBase& app) {
  Router& routes = app.routes();
  routes.add<route::SavingsBox>([&app](const route::SavingsBox& box) { PiggyPopup(app, box.currency); });
  routes.add<route::FirstCharge>([&app](route::FirstCharge) { openDialog<FirstChargeDialog>(app); });
  routes.add<route::FightRecords>([&app](route::FightRecords) { showFightRecords(app); });
  // The route does nothing when the gift is not on offer.
  routes.add<route::SevenDayGift>([&app](route::SevenDayGift) {
    if (offersSevenDayGift(app.session())) openDialog<SevenDayGift>(app);
  });
  routes.add<route::HeadPicker>([&app](route::HeadPicker picker) {
    // Page 2 means the frames; any other number falls back to the avatars.
    changeUserHead(app, picker.page == 2 ? HeadPicker::Page::Frames : HeadPicker::Page::Avatars);
  });
  // The return type is spelled out because a deduced one would drop the reference.
  routes.add<route::Vip>([&app](route::Vip vip) -> Node& { return openDialog<VipDialog>(app, vip.level); });
}

}  // namespace dw
