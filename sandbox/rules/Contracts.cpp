#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "protocol/shops.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

/// Heroes of this quality and above are never offered.
constexpr int kQualityLimit = 7;
/// At every VIP level: the VIP table grants no more.
constexpr int64_t kContractsADay = 1;
constexpr int kContractStar = 1;

void startDay(Context& context) {
  context.user.set_purchasecontractleft(kContractsADay);
}

/// A new copy of a hero that the player has, with the soul rewards.
void purchaseContract(Context& context, const pb::RequestPurchaseContractCommand& command) {
  const HeroId heroId(command.heroid());
  const auto& heroes = context.player.heroes();
  const bool owned = std::ranges::any_of(
      heroes, [&](const auto& entry) { return entry.second.heroid() == command.heroid(); });
  require(owned, "sandboxNoSuchHero");
  require(context.data.QX_M_HERO.at(heroId).quality < kQualityLimit, "sandboxBadRequest");
  require(context.user.purchasecontractleft() > 0, "sandboxNoContractsLeft");
  requireHeroRoom(context, 1);
  context.user.set_purchasecontractleft(context.user.purchasecontractleft() - 1);
  grant(context, need(context.data.QX_HEROLOOT.find(heroCardId(heroId, kContractStar))).itemid, 1);
  for (const SoulRewardRow& reward : context.data.ZUB_SOULREWARD)
    grant(context, reward.rewardid, reward.count);
}

}  // namespace

void addContractsRules(Rulebook& rules) {
  rules.onNewDay.push_back(startDay);
  rules.on(purchaseContract);
}

}  // namespace dw::sandbox
