// What the main screen hands out: the login gifts, the VIP packs, avatars and frames.

#include "properties/Catalogue.h"
#include "protocol/recharge.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

// sevenlogindays counts the days already claimed, so after two claims the third row is paid.
// Claims need not fall on consecutive days, because onNewDay clears only the mark for today and
// leaves the count. Past the last row the lookup fails and the claim is refused.
void sevenLoginSign(Context& context, const pb::RequestSevenLoginSignCommand& command) {
  pb::UserInfo& user = context.user;
  require(user.sevensignstatus() == 0, "sandboxAlreadyClaimed");
  const SignRewardRow& day =
      need(context.data.QX_TASKSEVEN.find(asKey(user.sevenlogindays() + 1)), "sandboxAlreadyClaimed");
  if (day.choose) {
    // The client names only the item; the count comes from the table, and an item outside the
    // day's rewards is refused.
    const auto chosen = std::ranges::find(day.reward, ItemId(command.chooseid()), &ItemCount::itemid);
    require(chosen != day.reward.end(), "chooseone");
    grant(context, chosen->itemid, chosen->count);
  } else {
    grant(context, day.reward);
  }
  user.set_sevenlogindays(day.order);
  user.set_sevensignstatus(1);
}

void purchaseVipLibao(Context& context, const pb::RequestPurchaseVipLibaoCommand& command) {
  const VipRow& level = need(context.data.QX_VIP.find(asKey(command.vip())));
  // Each level owns one bit of viplibao1: level 1 is value 1, level 3 is value 4. Packs can thus
  // be claimed in any order, each once.
  const int64_t bit = int64_t{1} << (level.vip - 1);
  require(context.user.vip() >= level.vip, "sandboxNotEarned");
  require((context.user.viplibao1() & bit) == 0, "sandboxAlreadyClaimed");
  context.user.set_viplibao1(context.user.viplibao1() | bit);
  grant(context, level.libao.itemid, level.libao.count);
}

// Hands back the id it was given, once the table knows it and it is free or owned. Avatars and
// frames are looked up in the same list of owned heads.
const std::string& ownedHead(const Context& context, const auto& table, const std::string& id) {
  need(table.find(ItemId(id)));
  require(isFreeHead(id) || std::ranges::count(context.player.heads(), id) > 0, "sandboxNotEarned");
  return id;
}

void submitIcon(Context& context, const pb::RequestSubmitIconCommand& command) {
  const GameData& data = context.data;
  if (command.has_icon()) context.user.set_icon(ownedHead(context, data.QX_TOUXIANG, command.icon()));
  if (command.has_frame()) context.user.set_frame(ownedHead(context, data.QX_TOUXIANGKUANG, command.frame()));
  context.resend({Section::User});
}

}  // namespace

void addGiftsRules(Rulebook& rules) {
  rules.onNewDay.push_back([](Context& context) { context.user.set_sevensignstatus(0); });
  rules.on(sevenLoginSign);
  rules.on(purchaseVipLibao);
  rules.on(submitIcon);
}

}  // namespace dw::sandbox
