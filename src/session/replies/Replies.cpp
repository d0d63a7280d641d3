/*
 * Runs a server reply through the domain handlers and then tells the listeners what changed.
 * `applyReply` first takes the protagonist's experience out of the reward, then lets the six
 * handlers write the models, and emits signals last, so that a listener finds all models already
 * updated. The reply is altered on the way, so a caller that reads the reward afterwards no longer
 * sees the entry that was taken out.
 */
#include "session/replies/Replies.h"

#include <algorithm>

#include "protocol/account.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/records.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/ItemBag.h"
#include "session/models/PlayerData.h"
#include "session/models/PropBag.h"
#include "session/models/TalentModel.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

struct LeaderExp {
  int64_t exp;
  int levels;
};

/// The reply's record of the class in use, or null.
const pb::UserTalent* reportedLeader(const Session& session, const pb::ResponseCommand& reply) {
  const auto& talents = reply.usertalentcommand().usertalent();
  // The result points into the reply's own list, so it must not be kept longer than the reply.
  const auto found = std::ranges::find(talents, session.myTalent.getmytalent().str(), &pb::UserTalent::id);
  return found == talents.end() ? nullptr : &*found;
}

/// Must run before the handlers, while the model still holds the old level.
std::optional<LeaderExp> takeLeaderExp(const Session& session, pb::ResponseCommand& reply) {
  constexpr std::string_view kLeaderExp = "1010";
  const auto& loot = reply.rewardcommand().loot();
  const auto entry = std::ranges::find(loot, kLeaderExp, &pb::RewardInfo::itemid);
  if (entry == loot.end()) return std::nullopt;

  // The amount is copied before the entry is erased below, because erasing invalidates the
  // iterator.
  LeaderExp gain{wire::amount(entry->count()), 0};
  if (const pb::UserTalent* reported = reportedLeader(session, reply)) {
    const UserTalent* known = session.myTalent.inUse();
    // A class known at level 12 and reported at 14 gives 2 levels. A class the model lacks counts
    // from 0, and a reported level below the known one gives 0 and not a negative number. Without
    // a record in the reply, `levels` stays 0.
    gain.levels = std::max(wire::small(reported->level()) - (known ? known->level : 0), 0);
  }

  // When this was the only loot, the whole command goes, so that `has_rewardcommand()` turns false
  // and does not announce an empty reward.
  if (loot.size() == 1) {
    reply.clear_rewardcommand();
  } else {
    reply.mutable_rewardcommand()->mutable_loot()->erase(entry);
  }
  return gain;
}

void announce(const Session& session, const pb::ResponseCommand& reply) {
  const SessionEvents& events = session.events;
  if (reply.has_userinfocommand()) events.userInfoChanged.emit();
  if (reportedLeader(session, reply)) events.leaderChanged.emit();
  if (reply.has_extrarewardcommand()) events.offlineRewardArrived.emit();
  if (reply.has_pvpmaplistcommand()) events.pvpMapChanged.emit();
  if (reply.has_noticecommand()) events.noticesChanged.emit();

  // Notices and broadcast lines share one command, but the broadcast fires only if there are lines
  // to show.
  const auto& lines = reply.noticecommand().message();
  if (!lines.empty()) events.broadcast.emit({lines.begin(), lines.end()});
}

}  // namespace

void forgetListedWhole(Session& session) {
  // Freed, not only emptied: an address kept into the old roster then points at nothing, which the sanitizers
  // report, and not at whichever hero the read puts in its place.
  session.myHero.data = std::vector<MyHero>();
  session.myData.equipment.clear();
  session.myItem.data.clear();
  session.myProp.data.clear();
}

bool applyReply(Session& session, pb::ResponseCommand& reply) {
  const std::optional<LeaderExp> gain = takeLeaderExp(session, reply);

  replies::applyAccount(session, reply);
  replies::applyCampaign(session, reply);
  replies::applyRoster(session, reply);
  replies::applyInventory(session, reply);
  replies::applyShops(session, reply);
  replies::applySocial(session, reply);

  // The gain was worked out before the handlers ran but is announced after them, ahead of the
  // general signals.
  if (gain) session.events.leaderExpGained.emit(gain->exp, gain->levels);
  announce(session, reply);
  return gain.has_value();
}

}  // namespace dw
