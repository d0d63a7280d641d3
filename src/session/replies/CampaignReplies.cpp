/*
 * Stores the state of the game's modes from a reply: level progress and its loot, raids, reward
 * tasks, the PvP map and the ladders. `replies::applyCampaign` tests which commands came and lets
 * the helpers rebuild the matching model. Most of them start from an empty record, so what the
 * server leaves out is dropped; the ladders are the exception and are updated one contest mode at
 * a time.
 */
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/records.proto.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/models/PvpState.h"
#include "session/models/RaidState.h"
#include "session/models/UnlockState.h"
#include "session/replies/Replies.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

using wire::amount;
using wire::small;

void parse_pb_levelLootCommand(Session& session, const pb::UserLevel& record) {
  UserLevel level{.unlockDaguan = small(record.unlockdaguan()),
                  .unlockOrder = small(record.unlockorder()),
                  .lootDaguan = small(record.lootdaguan()),
                  .lootTime = amount(record.loottime()),
                  .eventTime = amount(record.eventtime()),
                  .lootTimeNormal = amount(record.loottimenormal()),
                  .coin = amount(record.coin()),
                  .exp = amount(record.exp()),
                  .eventRandom = record.eventrandom(),
                  .hormoneTotalCount = small(record.hormonetotalcount()),
                  .hormoneTime = amount(record.hormonetime()),
                  .hormoneUpgradeTime = amount(record.hormoneupgradetime())};
  // Bounded by both sizes. If the server sends more hormones than the array holds, the surplus is
  // ignored; if it sends fewer, the remaining places keep their defaults.
  for (int i = 0; i < std::min<int>(record.hormone_size(), level.hormone.size()); ++i) {
    level.hormone[i] = {small(record.hormone(i).level()), amount(record.hormone(i).exp())};
  }
  session.campaign.userLevel = level;
  // Level progress also drives the unlocks, so they are told of the new position as soon as it is
  // stored.
  session.unlocks.reach(level.unlockDaguan, level.unlockOrder);
}

OpenRaid toOpenRaid(const pb::Raid& raid) {
  const auto toEvent = [](const pb::Event& event) {
    return OpenRaid::Event{EventId(event.eventid()), small(event.time_counter())};
  };
  // The upper bound is the number of events and not the last position. With 4 events an index of 7
  // becomes 4, and -1 becomes 0. A reader must therefore compare `index` with the size before
  // using it on `event`.
  return {.id = raid.id(),
          .index = std::clamp(small(raid.index()), 0, raid.event_size()),
          .level = small(raid.level()),
          .costtime = small(raid.costtime()),
          .event = wire::list(raid.event(), toEvent)};
}

void parse_pb_raidCommand(RaidState& raids, const pb::ResponseRaidCommand& message) {
  raids.openRaid.reset();
  raids.RaidMaxLevel.clear();
  for (const pb::Raid& raid : message.raid()) {
    // A level above 0 marks the raid that is under way. If no raid has one, `openRaid` stays empty
    // after the reset above; if several do, the last one wins. The best level is recorded for open
    // and closed raids alike.
    if (raid.level() > 0) raids.openRaid = toOpenRaid(raid);
    raids.RaidMaxLevel[raid.id()] = small(raid.maxlevel());
  }
}

void parse_pb_userRewardTaskCommand(RaidState& raids, const pb::ResponseUserRewardTaskCommand& message) {
  raids.rewardTask.clear();
  for (const pb::UserRewardTask& entry : message.userrewardtask())
    raids.rewardTask[entry.task().id()] = entry;
}

ContestMode modeOf(const pb::UserLadder& record) {
  return static_cast<ContestMode>(small(record.type()));
}

void storeLadders(LadderData& ladder, const pb::ResponseCommand& reply) {
  for (const pb::UserLadder& record : reply.userladdercommand().user()) {
    ladder.userLadderCommand[modeOf(record)] = record;
  }
  const auto& enemies = reply.enemyladdercommand().enemy();
  // The first enemy's mode stands for the whole list, so one reply replaces the enemies of a
  // single mode. An empty list says nothing about the mode and leaves the stored enemies as they
  // are.
  if (!enemies.empty()) ladder.LadderEnemy[modeOf(enemies[0])].assign(enemies.begin(), enemies.end());
}

}  // namespace

void replies::applyCampaign(Session& session, const pb::ResponseCommand& reply) {
  if (reply.has_levellootcommand()) parse_pb_levelLootCommand(session, reply.levellootcommand().userlevel());
  if (reply.has_eventcommand()) session.campaign.eventCount = reply.eventcommand().event_size();
  if (reply.has_raidcommand()) parse_pb_raidCommand(session.raids, reply.raidcommand());
  if (reply.has_userrewardtaskcommand())
    parse_pb_userRewardTaskCommand(session.raids, reply.userrewardtaskcommand());
  if (reply.has_pvpmaplistcommand()) {
    session.pvp._pvpData = reply.pvpmaplistcommand();
    // The buff comes with the map but is kept in the player's profile, so both are updated
    // together.
    session.myCommon._pvpBuffLevel = small(reply.pvpmaplistcommand().buff());
  }
  storeLadders(session.pvp.LADDER_DATA, reply);
}

}  // namespace dw
