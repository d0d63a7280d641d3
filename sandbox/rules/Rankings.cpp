// The leaderboards: everybody, bots included, by one value each. The store keeps each in order as players
// change, so that a ranking reads the rows that it shows, however many players there are.
#include <google/protobuf/io/coded_stream.h>

#include <cstdlib>
#include <numeric>
#include <optional>
#include <tuple>

#include "core/Calendar.h"
#include "protocol/activities.proto.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Store.h"
#include "sandbox/rules/Raids.h"
#include "sandbox/state/pvp.pb.h"
#include "sandbox/state/raids.pb.h"
#include "sandbox/state/rankings.pb.h"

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

/// The rankings that the store keeps in order; the ladder has an order of its own.
std::vector<int64_t> keptKinds(const GameData& data) {
  std::vector<int64_t> kinds = {kPower, kTopUp, kTower, kContest};
  for (const RaidRow& raid : data.RAID) {
    if (const int64_t id = std::atoll(raid.id.c_str()); id > 0 && std::to_string(id) == raid.id)
      kinds.push_back(kRaidBase + id);
  }
  return kinds;
}

void keepRanks(Context& player) {
  const std::string profile = publicProfile(player).SerializeAsString();
  for (const int64_t kind : keptKinds(player.data))
    player.store.setRank(kind, player.id, valueOf(player, kind), profile);
}

/// The user and level of a stored player, read without the rest: a veteran's heroes and gear are kilobytes.
/// Null for bytes that it cannot read so.
std::optional<state::Player> userAndLevelOf(const std::string& bytes) {
  namespace io = google::protobuf::io;
  constexpr uint32_t kLengthDelimited = 2;
  io::CodedInputStream input(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
  state::Player part;
  while (const uint32_t tag = input.ReadTag()) {
    uint32_t length = 0;
    if ((tag & 7) != kLengthDelimited || !input.ReadVarint32(&length)) return std::nullopt;
    const char* field = bytes.data() + input.CurrentPosition();
    if (!input.Skip(static_cast<int>(length))) return std::nullopt;
    const auto number = static_cast<int>(tag >> 3);
    if (number == state::Player::kUserFieldNumber &&
        !part.mutable_user()->ParseFromArray(field, static_cast<int>(length)))
      return std::nullopt;
    if (number == state::Player::kLevelFieldNumber &&
        !part.mutable_level()->ParseFromArray(field, static_cast<int>(length)))
      return std::nullopt;
    // The fields are stored in the order of their numbers.
    if (number >= state::Player::kLevelFieldNumber) break;
  }
  return part;
}

/// What the rankings show of the player record: the public profile, the power in it, the top-ups and the
/// tower.
auto shownOf(const state::Player& player) {
  return std::tuple(publicProfile(player.user()).SerializeAsString(), player.user().rechargerecord(),
                    player.level().unlockdaguan());
}

/// The ranks of a player whose records are stored, kept when what they show of it has changed. The records of
/// the contest and the raids change seldom, and rank it whenever they do.
void keepChangedRanks(Context& player) {
  const Records& records = player.records;
  if (records.replaced<state::Contest>(player.id) || records.replaced<state::Raids>(player.id))
    return keepRanks(player);
  const std::string* before = records.replaced<state::Player>(player.id);
  if (!before) return;
  const auto was = userAndLevelOf(*before);
  if (!was || shownOf(*was) != shownOf(player.player)) keepRanks(player);
}

/// The players of an earlier file join the order at its first ranking. Bots grow stronger by the day without
/// being met: they all train at the first ranking of each day.
void catchUpRanks(Context& context) {
  auto& kept = context.shared<state::Rankings>();
  const int64_t today = serverDay(context.now);
  if (kept.built() && kept.trained_day() == today) return;
  std::vector<int64_t> ids = kept.built() ? std::vector<int64_t>(kBotCount) : everyone(context);
  if (kept.built()) std::iota(ids.begin(), ids.end(), 1);
  for (const int64_t id : ids) {
    Context player = context.other(id);
    trainBot(player);
    keepRanks(player);
  }
  kept.set_built(true);
  kept.set_trained_day(today);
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
  catchUpRanks(context);
  // What this request changed so far is stored only at its end.
  keepRanks(context);
  auto& rows = *context.reply.mutable_rankcommand()->mutable_userrank();
  for (const Store::Ranked& ranked : context.store.topRanks(command.type(), kShownRows)) {
    pb::UserRank& row = *rows.Add();
    row.set_rank(rows.size());
    row.set_zhanli(ranked.value);
    require(row.mutable_user()->ParseFromString(ranked.profile), "sandboxBadRequest");
  }
  // The player is on every list, with nothing at the end of a short one.
  if (rows.size() < kShownRows &&
      std::ranges::none_of(rows, [&](const pb::UserRank& row) { return row.user().id() == context.id; }))
    addRow(context, context.id, valueOf(context, command.type()));
}

}  // namespace

void addRankingsRules(Rulebook& rules) {
  rules.on(rank);
  rules.onStored.push_back(keepChangedRanks);
}

}  // namespace dw::sandbox
