// Names, titles, referrers and gift codes.
#include "properties/items/Prices.h"
#include "protocol/account.proto.h"
#include "protocol/ads.proto.h"
#include "protocol/recharge.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Society.h"
#include "sandbox/Store.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kReferralDiamonds = 100;

const std::map<std::string, std::vector<ItemCount>> kGiftCodes = {
    {"DAWNWARD", {{kDiamonds, 300}, {kGold, 20'000}}},
    {"BOOTCAMP", {{kTalentExp, 50}}},
};

void sendTitles(Context& context) {
  pb::ServerTitleInfo& holders = *context.reply.mutable_title();
  for (int64_t bot = 1; bot <= kBotCount; ++bot) {
    const TitleRow* title = titleOfBot(context.data, bot);
    // Titles belong to the bots with the lowest ids; the first bot without one ends the search, so
    // a gap would hide the titles after it.
    if (!title) break;
    auto& holder = *holders.add_title();
    holder.set_titleid(title->id);
    holder.set_userid(bot);
  }
}

void changeUserName(Context& context, const pb::RequestChangeUserNameCommand& command) {
  // The name is checked before the charge, so a refused name costs nothing. The new name is then
  // written to both the store and the user record, which have to agree.
  const std::string name = requireFreeName(context, command.newname());
  charge(context, kRenamePrice);
  context.store.rename(context.id, name);
  context.user.set_name(name);
}

void sendReferral(Context& context) {
  pb::ResponseRecommandCommand& referral = *context.reply.mutable_recommandcommand();
  referral.set_count(context.state<state::Promotions>().invited());
  // An id of 0 means that no referrer is bound, and the reply then carries only the count of
  // invited players.
  if (const int64_t referrer = context.user.recommanduserid()) {
    *referral.mutable_user() = publicProfile(context.other(referrer));
  }
}

void recommand(Context& context, const pb::RequestRecommandCommand&) {
  sendReferral(context);
}

// Can succeed once per player, since a bound referrer blocks the next attempt. The diamonds go to
// the caller; the referrer only gains one in the invited count, which is kept in the referrer's
// own state.
void bindRecommand(Context& context, const pb::RequestBindRecommandCommand& command) {
  require(context.user.recommanduserid() == 0, "sandboxHasReferrer");
  require(command.userid() != context.id, "sandboxNotYourself");
  auto& referrer = context.other(command.userid()).state<state::Promotions>();
  referrer.set_invited(referrer.invited() + 1);
  context.user.set_recommanduserid(command.userid());
  grant(context, kDiamonds, kReferralDiamonds);
  sendReferral(context);
}

void cdkey(Context& context, const pb::RequestCdkeyCommand& command) {
  auto& promotions = context.state<state::Promotions>();
  const auto gift = kGiftCodes.find(command.cdkey());
  // Codes must match exactly, including case. An unknown code and one this player has already used
  // get the same refusal.
  require(gift != kGiftCodes.end() && std::ranges::count(promotions.redeemed(), gift->first) == 0,
          "sandboxBadGiftCode");
  // Redeemed codes are kept per player, so one code serves many players but pays each of them
  // once.
  promotions.add_redeemed(gift->first);
  grant(context, gift->second);
}

}  // namespace

void addIdentityRules(Rulebook& rules) {
  rules.onLogin.push_back(sendTitles);
  rules.on(changeUserName);
  rules.on(recommand);
  rules.on(bindRecommand);
  rules.on(cdkey);
}

}  // namespace dw::sandbox
