#include "sandbox/Goods.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/raids.pb.h"

namespace dw::sandbox {
namespace {

void addRaid(state::Raids& state, const RaidRow& row) {
  pb::Raid& raid = *state.add_raids();
  raid.set_id(row.id);
  raid.set_level(0);
  raid.set_index(0);
  raid.set_costtime(0);
  raid.set_maxlevel(1);
}

void addBounty(state::Raids& state, const RewardTaskRow& row) {
  pb::UserRewardTask& bounty = *state.add_bounties();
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

void startDay(Context& context) {
  for (pb::UserRewardTask& bounty : *raidsOf(context).mutable_bounties())
    bounty.set_leftcount(bounty.task().count());
  sendRaids(context);
}

}  // namespace

void addRaidsRules(Rulebook& rules) {
  rules.onNewDay.push_back(startDay);
  rules.onLogin.push_back(sendRaids);
  rules.adEffects["ad_raid"] = [](Context& context, const std::string&) {
    grant(context, {&context.data.RAID.front().cost, 1});
  };
}

}  // namespace dw::sandbox
