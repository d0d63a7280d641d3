// The leaderboards: everybody, bots included, by one value each.
#include "protocol/activities.proto.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/rules/Raids.h"
#include "sandbox/state/pvp.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kShownRows = 50;
constexpr int64_t kTopUpScale = 10;

enum RankType { kLadder = 1, kPower = 2, kTopUp = 3, kTower = 5, kContest = 6 };
/// Above it, a raid's ranking: 100 + the raid id.
constexpr int64_t kRaidBase = 100;

bool isRaid(const Context& context, int64_t type) {
  return type > kRaidBase && context.data.RAID.contains(std::to_string(type - kRaidBase));
}

/// The value that a list ranks a player by.
int64_t valueOf(Context& player, int64_t type) {
  switch (type) {
    case kPower: return player.user.zhanli();
    case kTopUp: return player.user.rechargerecord() * kTopUpScale;
    case kTower: return player.player.level().unlockdaguan();
    case kContest: {
      if (isBot(player.id)) return botContestScore(player.id);
      const auto& contest = player.state<state::Contest>();
      return contest.has_record() ? contest.record().score() : 0;
    }
    default: return isRaid(player, type) ? floorReached(player, std::to_string(type - kRaidBase)) : 0;
  }
}

void addRow(Context& context, int64_t id, int64_t value) {
  pb::UserRank& row = *context.reply.mutable_rankcommand()->add_userrank();
  row.set_rank(context.reply.rankcommand().userrank_size());
  row.set_zhanli(value);
  *row.mutable_user() = publicProfile(context.other(id));
}

void rank(Context& context, const pb::RequestRankCommand& command) {
  context.reply.mutable_rankcommand()->Clear();
  if (command.type() == kLadder) {
    const state::Ladder& ladder = ladderOf(context);
    for (int i = 0; i < std::min(kShownRows, ladder.holders_size()); ++i) {
      Context holder = context.other(ladder.holders(i));
      trainBot(holder);
      addRow(context, holder.id, holder.user.zhanli());
    }
    return;
  }
  require(command.type() == kPower || command.type() == kTopUp || command.type() == kTower ||
              command.type() == kContest || isRaid(context, command.type()),
          "sandboxBadRequest");
  std::vector<std::pair<int64_t, int64_t>> values;  // value, id
  for (const int64_t id : everyone(context)) {
    Context player = context.other(id);
    trainBot(player);
    if (const int64_t value = valueOf(player, command.type()); value > 0 || id == context.id)
      values.emplace_back(value, id);
  }
  std::ranges::stable_sort(values, std::greater{}, &std::pair<int64_t, int64_t>::first);
  for (const auto& [value, id] : values | std::views::take(kShownRows)) addRow(context, id, value);
}

}  // namespace

void addRankingsRules(Rulebook& rules) {
  rules.on(rank);
}

}  // namespace dw::sandbox
