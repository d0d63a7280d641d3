/*
 * Turns activity and achievement replies into maps keyed by id, for lookup by the rest of the
 * game. Opening and timed activities pass through one shared conversion, while rankings and
 * achievements are read directly. Each result is built afresh from a single reply, so nothing
 * carries over from an earlier one.
 */
#include "session/models/ActivityProgress.h"

#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

/// Both kinds of activity report the same fields in messages of their own.
template <class Entry>
ActivityProgress toProgress(const Entry& entry) {
  ActivityProgress progress{.completeCount = wire::amount(entry.completecount())};
  for (const int64_t order : entry.rewardorder()) progress.rewardOrder.insert(wire::small(order));
  for (const pb::RewardOrder& claims : entry.reward()) {
    // Assigns rather than adds: if step 2 were listed with count 1 and then 3, the result would be
    // 3.
    progress.reward[wire::small(claims.order())] = wire::small(claims.count());
  }
  return progress;
}

}  // namespace

KaifuServerData::KaifuServerData(const pb::ResponseCommand& reply) {
  const pb::ResponseKaifuListCommand& list = reply.kaifulistcommand();
  // An id listed twice keeps only its last entry, here and in the two lists below.
  for (const auto& entry : list.userkaifu()) userKaifuDataList[entry.id()] = toProgress(entry);
  for (const auto& entry : list.userrichang()) richangDataList[entry.id()] = toProgress(entry);
  for (const auto& entry : list.rank()) rankDataList[entry.id()] = wire::small(entry.myrank());
}

std::map<std::string, UserAchieve> userAchieveList(const pb::ResponseCommand& reply) {
  std::map<std::string, UserAchieve> achievements;
  for (const pb::UserAchieve& entry : reply.achievelistcommand().userachieve()) {
    achievements[entry.type()] = {wire::small(entry.completeid()), wire::amount(entry.completecount())};
  }
  return achievements;
}

}  // namespace dw
