/*
 * Shows the gift of row 201 with a single button. If the session marks the gift as earned, the
 * button claims it and shows the reward from the reply; otherwise it leads to the main scene's
 * shop.
 */
#include "areas/campaign/popups/FirstChargeDialog.h"

#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "shell/Host.h"

namespace dw {
namespace {

void claim(AppBase& app) {
  Session& session = app.session();
  Request request = session.netcmd.reset();
  request->mutable_shouchongrewardcommand();
  session.netcmd.postRequest(std::move(request), session, {},
                             onReply([&app](const auto& reply) { showReward(app, reply); }));
}

}  // namespace

void FirstChargeDialog::onCreate() {
  loadLayout("MsgBox_FirstCharge.layout");
  const FirstRechargeRow& gift = data().QX_TASKSHOUCHONG.at("201");
  child<Text>("Text_Title").setTextBy(localized(gift.activity));
  child<Text>("Text_Des").setTextBy(localized(gift.des));
  child("Layout_Rewards").add(createRewardRow(app(), gift.reward, {.gap = 24})).center();

  // Read once at creation and captured by value, so the label and the click keep to the same case
  // for as long as the dialog is open.
  const bool earned = session().myCommon._shouchongIsComplete == 1;
  child<Button>("Button_Get")
      .setTextBy(inEveryLanguage([&] { return earned ? MY_STRING("rewardGet") : MY_STRING("popupTopUp"); }))
      .onClick(
          closeThen([&app = app(), earned] { earned ? claim(app) : app.mainScene()->btnShopCallback(); }));
}

}  // namespace dw
