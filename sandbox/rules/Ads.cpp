/*
 * Pays players for watched advertisement videos, within a daily limit and a cool-down for each ad.
 * When a video is reported, adResult checks it, books the view, grants the row's reward, runs the
 * effect registered under the ad's id and sends the whole configuration again. The effects either
 * hand out the price of a draw or raise one of the user's counters by one.
 */
#include "properties/world/Summon.h"
#include "protocol/ads.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/ads.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kPullsForVideo = 15;

int64_t viewsLeft(Context& context, const AdRow& ad) {
  // A negative limit is passed on as it is; adResult refuses only at 0, so such an ad never runs
  // out.
  return ad.daily_limit < 0 ? ad.daily_limit
                            : ad.daily_limit - countIn(context.state<state::AdViews>().today(), ad.id);
}

// Always all of them: a button without a record shows a whole cool-down.
void sendAds(Context& context) {
  auto& config = *context.reply.mutable_adconfigcommand();
  config.Clear();
  for (const AdRow& ad : context.data.QX_AD) {
    pb::AdConfig& entry = *config.add_ad();
    entry.set_id(ad.id);
    // Carries the time of the last view, from which adResult also counts the cool-down.
    entry.set_cd_sec(countIn(context.state<state::AdViews>().last_at(), ad.id));
    entry.set_daily_limit(viewsLeft(context, ad));
  }
}

void adResult(Context& context, const pb::RequestAdResultCommand& command) {
  const AdRow& ad = need(context.data.QX_AD.find(command.id()));
  const auto effect = context.rules.adEffects.find(ad.id);
  const bool hasEffect = effect != context.rules.adEffects.end();
  // An ad with neither an effect nor a reward is refused here, before a view is booked for
  // nothing.
  require(hasEffect || !ad.reward.empty(), "sandboxUnknownCommand");
  auto& views = context.state<state::AdViews>();
  require(viewsLeft(context, ad) != 0, "sandboxAdsSpent");
  // With a last view at 1000 and a cd_sec of 60, the next one counts from 1060 on.
  require(context.now >= countIn(views.last_at(), ad.id) + ad.cd_sec, "sandboxAdCoolingDown");

  ++(*views.mutable_today())[ad.id];
  (*views.mutable_last_at())[ad.id] = context.now;
  grant(context, ad.reward);
  if (hasEffect) effect->second(context, command.param());
  sendAds(context);
}

void startDay(Context& context) {
  // Only the counts go; the times of the last views stay, so a cool-down runs on past midnight.
  context.state<state::AdViews>().clear_today();
  sendAds(context);
}

// After the video the screen goes through its usual price check and request, so the video pays the price.
void payFor(Context& context, const ItemCount& price) {
  add(context, price.itemid, price.count);
}

}  // namespace

void addAdsRules(Rulebook& rules) {
  rules.onNewDay.push_back(startDay);
  rules.onLogin.push_back(sendAds);
  rules.on(adResult);

  auto& effects = rules.adEffects;
  effects["ad_summon_hero"] = [](Context& context, const std::string&) {
    payFor(context, stoneDrawPrice(context.data, kPullsForVideo));
  };
  effects["ad_summon_equip"] = [](Context& context, const std::string&) {
    payFor(context, equipmentDrawPrice(context.data, 1));
  };
  effects["ad_gold_summon"] = [](Context& context, const std::string&) {
    payFor(context, goldDrawPrice(context.user.lotterycoincount()));
  };
  effects["ad_pvpfield_2"] = [](Context& context, const std::string&) {
    context.user.set_pvpinbreaktime(context.user.pvpinbreaktime() + 1);
  };
  effects["ad_pvpfield_3"] = [](Context& context, const std::string&) {
    context.user.set_pvpminelefttime(context.user.pvpminelefttime() + 1);
  };
  effects["ad_ladder"] = [](Context& context, const std::string&) {
    context.user.set_laddermodelefttimes(context.user.laddermodelefttimes() + 1);
  };
}

}  // namespace dw::sandbox
