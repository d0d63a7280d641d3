/*
 * Credits gold and experience for the time since the last count, and works out the rates to show
 * for them. countIdleIncome() moves `_GE_updateTime` on by the seconds it takes, so calling it
 * often does not pay a second twice. It pays by the stage in `lootDaguan`, while incomeRates()
 * reads `unlockDaguan` and the senior card flag that countIdleIncome() raises.
 */
#include "areas/campaign/hub/IdleIncome.h"

#include <cmath>

#include "core/Calendar.h"
#include "core/Format.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/models/ShopCache.h"

namespace dw {
namespace {

bool hasDaysLeft(const std::optional<ShopItem>& card, int64_t now) {
  return card && remainDay(convertTimeStringToTimestamp(card->validtime), now) > 0;
}

int expBonus(const Session& session, bool seniorCard) {
  const PlayerProfile& profile = session.myCommon;
  return idleExpBonus(session.context.data, seniorCard, profile._unionId.empty() ? 0 : profile.unionlevel);
}

/// Before the first report of the campaign a stage is 0, which counts as the first.
const StageRow* findStage(const Session& session, int stage) {
  return session.context.data.QX_DAGUAN.find(std::max(1, stage));
}

}  // namespace

void countIdleIncome(Session& session) {
  PlayerProfile& profile = session.myCommon;
  const double now = session.context.clock.now();
  if (!profile._GE_updateTime) profile._GE_updateTime = now;
  // A second counts only once it is strictly past.
  const int64_t seconds = truncateToInteger(std::ceil(now - *profile._GE_updateTime)) - 1;
  // After 3.2 seconds this is ceil(3.2) - 1 = 3, after exactly 3.0 it is 2. The fraction is kept
  // for the next call, as the time moves on by whole seconds. The first call ends here with -1.
  if (seconds <= 0) return;
  *profile._GE_updateTime += static_cast<double>(seconds);

  const StageRow* stage = findStage(session, session.campaign.userLevel.lootDaguan);
  if (!stage) return;
  const int64_t today = session.getCurrentServerTime();
  const bool senior = hasDaysLeft(session.shops.monthCardSenior, today);
  profile._hasMonthCardSenior |= senior;
  // A senior card counts as a month card too. Both flags are only raised here, not cleared.
  profile._hasMonthCard |= senior || hasDaysLeft(session.shops.monthCardPrimary, today);
  profile._coin += seconds * stage->gold;
  profile._exp += seconds * boostedRate(stage->exp, expBonus(session, senior));
}

IncomeRates incomeRates(const Session& session) {
  const StageRow* stage = findStage(session, session.campaign.userLevel.unlockDaguan);
  if (!stage) return {};
  const int bonus = expBonus(session, session.myCommon._hasMonthCardSenior);
  return {.gold = stage->gold, .exp = boostedRate(stage->exp, bonus), .expBonus = bonus};
}

}  // namespace dw
