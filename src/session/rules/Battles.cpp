/*
 * Sets up both sides of a fight from session data, and turns its outcome into server requests. The
 * fight record goes out as a request of its own, while the cost of a skip is added to a request
 * that the caller is building. The tour check is a pure lookup in the game tables and changes
 * nothing.
 */
#include "session/rules/Battles.h"

#include <algorithm>

#include "battle/FightBase.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "protocol/envelope.proto.h"
#include "protocol/items.proto.h"
#include "protocol/ladder.proto.h"
#include "protocol/records.proto.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/rules/LineUps.h"

namespace dw {
namespace {

constexpr const char* kSkipTicket = "28002";

}  // namespace

// The damage hormone is taken as the last entry of the list, so the order of that list matters and
// it must not be empty.
void create_playerUsingTeam(const Session& session, FightBase& fight, bool isPvp) {
  const Hormone& damageHormone = session.campaign.userLevel.hormone.back();
  fight.create_playerUsingTeam(usingLineUp(session), session.myCommon._name, damageHormone.level, isPvp);
}

void preparePvpBattle(const Session& session, FightBase& fight, const pb::Team& opponent) {
  const UserTeamInfo enemy = getUserTeamInfo(session, opponent);
  fight.create_enemyTeam(enemy.lineUp, {enemy.name, enemy.userId});
  create_playerUsingTeam(session, fight, /*isPvp=*/true);
  fight.addPVPDefState();
}

void saveFight(Session& session, const FightBase& fight) {
  const std::optional<FightReport> report = fight.saveFight();
  // Leaving before netcmd.reset() means that no request is begun when there is no report.
  if (!report) return;

  Request request = session.netcmd.reset();
  pb::FightInfo& info = *request->mutable_fightinfocommand()->mutable_info();
  if (report->id) info.set_id(*report->id);
  info.set_fightinfo(report->fightInfo);
  info.set_fightdata(report->fightData);
  session.netcmd.postRequest(std::move(request), {.kind = PostKind::Result});
}

bool maySkipBattle(const Session& session) {
  return session.myCommon._hasMonthCard || session.getCount(ItemId(kSkipTicket)) >= 1;
}

// A skipped battle that was lost costs nothing and keeps its flag. Clearing the flag after a win
// stops a second call from charging another ticket.
void useSkilTicket(pb::RequestCommand& request, FightBase& fight) {
  if (!fight.getUseSkip() || !fight.won()) return;
  pb::RewardInfo& cost = *request.mutable_usematerialcommand()->add_cost();
  cost.set_itemid(kSkipTicket);
  cost.set_count(1);
  fight.setUseSkip(false);
}

// A defeat ignores `stage` and `order`, and looks under stage 0 for the number of this defeat.
// With failedBefore = 2 it seeks the row of order 3; with 3 the limit is reached and the answer is
// false. A win ignores `failedBefore`.
bool resultAsksForTour(const GameData& data, int stage, int order, bool won, int failedBefore) {
  const auto toured = [&](int tourStage, int tourOrder) {
    return std::ranges::any_of(data.QX_XINSHOU, [&](const GuideRow& row) {
      return row.index == tourStage && row.order == tourOrder;
    });
  };
  if (!won) return failedBefore < kTaughtDefeats && toured(0, failedBefore + 1);
  return order < kFirstBagOrder && toured(stage, order);
}

}  // namespace dw
