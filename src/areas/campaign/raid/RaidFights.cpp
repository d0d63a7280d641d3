/*
 * Sends the requests around raid and bounty battles and handles their replies. openRaid asks for a
 * run and startRaidBattle fights the enemy at its current index; the replies to both go to
 * showRun. startSingleRewardtaskBattle fights one layer of a bounty and reports through
 * sendBattleResult. The battles are opened as routes, and each outcome returns through the route's
 * back callback.
 */
#include "areas/campaign/raid/RaidFights.h"

#include "areas/campaign/raid/RaidRunDialog.h"
#include "core/Format.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/records.proto.h"
#include "session/Session.h"
#include "session/models/RaidState.h"
#include "session/net/Requests.h"
#include "session/rules/Battles.h"
#include "session/rules/Gains.h"
#include "shell/SceneManager.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

/// Taken out of a reward for a popup of its own.
const ItemId kLeaderExp{"1010"};

/// The run as the reply leaves it. The loading layer keeps a second run from being asked for before this one
/// shows. Only over the raid tab: a result that waited for a read may count once the player is elsewhere.
ReplyHandler showRun(AppBase& app) {
  return onReply([&app](const pb::ResponseCommand& reply) {
    // An error reply opens no run, but showReward still receives it. The run is opened before the
    // reward is shown.
    if (!reply.has_errorcommand() && app.sceneManager().get("NewPVEScene")) showRaidDetail(app);
    showReward(app, reply);
  });
}

// Sent after a loss as well as a win, unlike the result of a bounty.
void sendBattleRaidResult(AppBase& app, const OpenRaid& run, const BattleOutcome& outcome) {
  Session& session = app.session();
  requestRaidResult(session, run.id, run.index, {outcome.won, outcome.cost_time, outcome.fight.get()},
                    session, {.need_loading = true}, showRun(app));
}

void nameThoseWithoutTickets(AppBase& app, const pb::ResponseOtherUserInfoCommand& members) {
  std::vector<std::string> names;
  // Members A and B give "A,B", followed by the message.
  for (const pb::UserInfo& user : members.user()) names.push_back(user.name());
  showMsgBoxOk(app, fmt::format("{} {}", fmt::join(names, ","), MY_STRING("notEnoughProp")));
}

/// A won bounty whose reply was lost counted once the read has one try fewer left: it gave the layer's
/// rewards, as far as the read tells.
Spend bountyWon(const Session& session, int64_t index, const RaidLayer& layer) {
  // Looks the bounty up by its index and not by the map's key. Nothing is returned when the given
  // session does not list it.
  const auto triesLeft = [index](const Session& now) -> std::optional<int64_t> {
    for (const auto& [id, bounty] : now.raids.rewardTask) {
      if (bounty.index() == index) return bounty.leftcount();
    }
    return std::nullopt;
  };
  std::vector<Expected> stacks;
  // The leader's experience shows in a popup of its own.
  for (const WeightedItem& reward : layer.rewards) {
    if (reward.itemid != kLeaderExp) expect(stacks, reward.itemid, reward.count, reward.weight >= 100);
  }
  // The tries and holdings captured here are those before the result is sent, while triesLeft runs
  // again on the session passed in later.
  return {.settle = [triesLeft, before = triesLeft(session), held = holdingsOf(session), stacks](
                        const Session& now, const pb::ResponseCommand&) -> std::optional<RewardList> {
    const std::optional<int64_t> left = triesLeft(now);
    // With 3 tries before, a later 2 counts as won and yields the gains since then. A later 3, or
    // a bounty missing from either reading, settles nothing.
    if (!before || !left || *left >= *before) return std::nullopt;
    return expectedSince(now, &held, stacks);
  }};
}

void sendBattleResult(AppBase& app, int64_t index, const RaidLayer& layer, int level,
                      const BattleOutcome& outcome) {
  Session& session = app.session();
  Request request = session.netcmd.reset();
  auto& result = *request->mutable_submitrewardtaskscorecommand();
  result.set_index(index);
  result.set_level(level);
  result.set_ret(outcome.won);
  // An outcome may come without a fight, and the request then carries no skill ticket.
  if (outcome.fight) useSkilTicket(*request, *outcome.fight);
  // bountyWon is evaluated as an argument, so it notes the tries before the request goes out.
  session.netcmd.postRequest(std::move(request), session,
                             {.kind = PostKind::Result, .spend = bountyWon(session, index, layer)},
                             onReply([&app](const auto& reply) {
                               showReward(app, reply);
                               // An error that brings other users along names those who lack the
                               // ticket, in a box after showReward has handled the reply.
                               if (reply.has_errorcommand() && reply.has_otheruserinfocommand()) {
                                 nameThoseWithoutTickets(app, reply.otheruserinfocommand());
                               }
                             }));
}

}  // namespace

void openRaid(AppBase& app, const RaidRow& raid, int level) {
  // The id and level are copied, so the callback does not depend on the caller's row when it runs.
  showLack(app, raid.cost.count, raid.cost.itemid, [&app, id = raid.id, level] {
    Request request = app.session().netcmd.reset();
    request->mutable_openraidcommand()->set_id(id);
    request->mutable_openraidcommand()->set_level(level);
    app.session().netcmd.postRequest(std::move(request), app.session(), {.need_loading = true}, showRun(app));
  });
}

void startRaidBattle(AppBase& app, const OpenRaid& run, int enemyLevel, Node& dialog) {
  // The run is copied, so the result is reported for the index that was fought, whatever the
  // session holds by then. The dialog is kept as a NodeRef because the battle comes in between; it
  // is removed once the result is sent, and showRun opens a new one from the reply.
  app.open(route::Battle{.enemy = foe::Raid{run.event.at(run.index).eventid, enemyLevel},
                         .back = [&app, run, dialog = NodeRef<>(dialog)](const BattleOutcome& outcome) {
                           sendBattleRaidResult(app, run, outcome);
                           dialog.remove();
                         }});
}

void startSingleRewardtaskBattle(AppBase& app, const pb::UserRewardTask& bounty, int level) {
  const RaidLayer* layer = findLayer(app.data().REWARD_TASK.at(bounty.task().id()).reward_task_layer, level);
  // A level that the task's layers do not have starts no battle.
  if (!layer) return;
  // The index and the layer are copied for the way back, since the bounty is only a reference that
  // may be gone after the battle.
  app.open(route::Battle{
      .enemy = foe::Bounty{EventId(bounty.task().eventid()), layer->level},
      .back = [&app, index = bounty.index(), layer = *layer, level](const BattleOutcome& outcome) {
        // A lost bounty sends no request at all.
        if (outcome.won) sendBattleResult(app, index, layer, level, outcome);
      }});
}

}  // namespace dw
