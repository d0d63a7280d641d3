/*
 * Runs two modes built of layers: raids, where a run is a series of fights against a shared clock,
 * and bounties, reported one result at a time. openRaid picks a floor, takes the cost and draws
 * the fights; startRaid then takes their results in order until the run is cleared or out of time.
 * Both modes pay and unlock layers through clearLayer. The state is made from the tables on first
 * use, and each request is answered with both full lists.
 */
#include "sandbox/rules/Raids.h"

#include "sandbox/Draw.h"
#include "sandbox/Goods.h"
#include "sandbox/Population.h"
#include "sandbox/Progress.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/raids.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kFightsPerRun = 3;

void addRaid(state::Raids& state, const RaidRow& row) {
  pb::Raid& raid = *state.add_raids();
  raid.set_id(row.id);
  // Level 0 means that no run is open, and maxlevel 1 that only the first floor may be chosen.
  raid.set_level(0);
  raid.set_index(0);
  raid.set_costtime(0);
  raid.set_maxlevel(1);
}

void addBounty(state::Raids& state, const RewardTaskRow& row) {
  pb::UserRewardTask& bounty = *state.add_bounties();
  // The entry is already in the list, so the size counts it and indices start at 1. The client
  // names a bounty by this number.
  bounty.set_index(state.bounties_size());
  bounty.set_status(pb::UserRewardTask::LIVE);
  bounty.set_level(1);
  bounty.set_maxlevel(1);
  pb::RewardTask& task = *bounty.mutable_task();
  task.set_id(row.id);
  task.set_type(row.type);
  task.set_eventid(row.event.front().eventid.str());
  task.set_merlevel(row.merlevel);
  task.set_level(row.reward_task_layer.front().level);
  task.set_members(row.members);
  task.set_count(row.count);
}

state::Raids& raidsOf(Context& context) {
  auto& state = context.state<state::Raids>();
  // The raids stand for both lists: they are filled together, once, and later calls keep the
  // progress.
  if (state.raids().empty()) {
    for (const RaidRow& row : context.data.RAID) addRaid(state, row);
    for (const RewardTaskRow& row : context.data.REWARD_TASK) addBounty(state, row);
  }
  return state;
}

// The client never asks for either list.
void sendRaids(Context& context) {
  *context.reply.mutable_raidcommand()->mutable_raid() = raidsOf(context).raids();
  *context.reply.mutable_userrewardtaskcommand()->mutable_userrewardtask() = raidsOf(context).bounties();
}

// Attempts go back to the table's count; unused ones don't carry over.
void startDay(Context& context) {
  for (pb::UserRewardTask& bounty : *raidsOf(context).mutable_bounties())
    bounty.set_leftcount(bounty.task().count());
  sendRaids(context);
}

/// The layer, if the player may choose it.
const RaidLayer& openLayer(const std::vector<RaidLayer>& layers, int64_t level, int64_t maxlevel) {
  // An upper bound only; the level must still name a layer below.
  require(level <= maxlevel, "sandboxStageLocked");
  return need(findLayer(layers, asKey(level)));
}

/// Pays a cleared layer, and opens the next one to `mode`.
void clearLayer(Context& context, auto& mode, const std::vector<RaidLayer>& layers, int64_t level) {
  for (const WeightedItem& reward : openLayer(layers, level, mode.maxlevel()).rewards) {
    // Each reward has its own roll, with its weight as a percentage, so one clear can pay several
    // or none. A weight of 100 always pays, 25 pays on rolls 1 to 25.
    if (context.random.between(1, 100) <= reward.weight) grant(context, reward.itemid, reward.count);
  }
  // Only the highest open layer unlocks another. With 5 layers and 3 open, clearing 3 opens 4,
  // clearing 2 opens nothing, and at 5 it stops.
  if (level == mode.maxlevel() && level < std::ssize(layers)) mode.set_maxlevel(level + 1);
}

pb::Raid& raidOf(Context& context, const std::string& id) {
  for (pb::Raid& raid : *raidsOf(context).mutable_raids()) {
    if (raid.id() == id) return raid;
  }
  refuse("sandboxBadRequest");
}

/// Different enemies, the longest fight last.
void drawFights(Context& context, pb::Raid& raid, std::vector<RaidEvent> pool) {
  // Drops enemies that appear only on deeper floors than the one chosen.
  std::erase_if(pool, [&](const RaidEvent& event) { return event.min_layer > raid.level(); });
  std::vector<RaidEvent> fights;
  while (std::ssize(fights) < kFightsPerRun && !pool.empty()) {
    fights.push_back(draw(context.random, pool));
    // Removes all entries of the drawn enemy, so it can't come twice and the pool shrinks each
    // time. A small pool gives fewer than three fights.
    std::erase_if(pool, [&](const RaidEvent& event) { return event.eventid == fights.back().eventid; });
  }
  std::ranges::stable_sort(fights, {}, &RaidEvent::time_counter);
  for (const RaidEvent& fight : fights) {
    pb::Event& event = *raid.add_event();
    event.set_eventid(fight.eventid.str());
    event.set_time_counter(fight.time_counter);
  }
}

// The events must go, as drawFights appends to the list. The open floors and the deepest clear
// stay.
void endRun(pb::Raid& raid) {
  raid.set_level(0);
  raid.set_index(0);
  raid.set_costtime(0);
  raid.clear_event();
}

// Opening again is the client's only way back into a run, so that is free whatever floor it names.
void openRaid(Context& context, const pb::RequestOpenRaidCommand& command) {
  const RaidRow& row = need(context.data.RAID.find(command.id()));
  require(hasUnlocked(context, row.targetid), "sandboxModeLocked");
  pb::Raid& raid = raidOf(context, row.id);
  if (raid.level() == 0) {
    // Set before the fights are drawn, because drawFights filters enemies by this level.
    raid.set_level(openLayer(row.raid_layer, command.level(), raid.maxlevel()).layer);
    charge(context, row.cost, Shortfall::Purchase);
    drawFights(context, raid, row.event);
  }
  sendRaids(context);
}

void startRaid(Context& context, const pb::RequestStartRaidCommand& command) {
  pb::Raid& raid = raidOf(context, command.id());
  // The index must be that of the next fight, so a result sent again after a win no longer fits
  // and is refused.
  require(raid.level() > 0 && command.index() == raid.index(), "sandboxNoSuchEvent");
  // A negative time would give the run extra seconds.
  require(command.time() >= 0, "sandboxBadRequest");

  // The fights share one clock: with 60, 90 and 120 seconds and 100 used, 170 are left. A report
  // of 170 still counts, while 180 ends the run unpaid, even with a win.
  int64_t secondsLeft = -raid.costtime();
  for (const pb::Event& event : raid.event()) secondsLeft += event.time_counter();
  if (command.time() > secondsLeft) {
    endRun(raid);
  } else {
    raid.set_costtime(raid.costtime() + command.time());
    // A lost fight costs its time but keeps its place, so it can be tried again.
    if (command.ret()) raid.set_index(raid.index() + 1);
    if (raid.index() == raid.event_size()) {
      // Must precede endRun, which sets the level to 0.
      clearLayer(context, raid, context.data.RAID.at(raid.id()).raid_layer, raid.level());
      // The deepest floor cleared, which floorReached returns; repeating a higher floor doesn't
      // lower it.
      raid.set_clearlevel(std::max(raid.clearlevel(), raid.level()));
      context.count(target::kRaidClears);
      endRun(raid);
    }
  }
  sendRaids(context);
}

void submitRewardTaskScore(Context& context, const pb::RequestSubmitRewardTaskScoreCommand& command) {
  auto& bounties = *raidsOf(context).mutable_bounties();
  const auto bounty = std::ranges::find(bounties, command.index(), &pb::UserRewardTask::index);
  require(bounty != bounties.end(), "sandboxBadRequest");
  const RewardTaskRow& row = context.data.REWARD_TASK.at(bounty->task().id());
  require(hasUnlocked(context, row.targetid), "sandboxModeLocked");
  require(bounty->leftcount() > 0, "no_challenge_times");
  if (command.ret()) {
    // The client names the layer only now, with the result, and clearLayer refuses one that is not
    // open yet.
    clearLayer(context, *bounty, row.reward_task_layer, command.level());
    // Only a win uses up an attempt.
    bounty->set_leftcount(bounty->leftcount() - 1);
    context.count(target::kBounties);
  }
  sendRaids(context);
}

}  // namespace

int64_t floorReached(Context& context, const std::string& raidId) {
  if (isBot(context.id)) {
    // The stronger half of the bots has been down, the strongest nearly to the bottom.
    constexpr int64_t kHalf = kBotCount / 2;
    const int64_t floors = std::ssize(need(context.data.RAID.find(raidId)).raid_layer);
    // Lower ids go deeper. If there were 100 bots and 10 floors, bot 5 would reach 10 * 45 / 50 =
    // 9, and from bot 50 on the result is 0.
    return std::max<int64_t>(0, floors * (kHalf - context.id) / kHalf);
  }
  // Reads the state as it is, without raidsOf, so asking doesn't create the lists; a player
  // without them gets 0.
  for (const pb::Raid& raid : context.state<state::Raids>().raids()) {
    if (raid.id() == raidId) return raid.clearlevel();
  }
  return 0;
}

void addRaidsRules(Rulebook& rules) {
  rules.onNewDay.push_back(startDay);
  rules.onLogin.push_back(sendRaids);
  rules.on(openRaid);
  rules.on(startRaid);
  rules.on(submitRewardTaskScore);
  // The video pays the entry cost of the table's first raid, once.
  rules.adEffects["ad_raid"] = [](Context& context, const std::string&) {
    grant(context, {&context.data.RAID.front().cost, 1});
  };
}

}  // namespace dw::sandbox
