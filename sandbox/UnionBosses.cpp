/*
 * Opens union bosses by the calendar, the union's power or its kill and spending counters, and
 * settles them once they close. Each boss has one record in the union's state, reused for its next
 * opening, so refreshBosses pays the closed openings before it reopens any. Fights add their share
 * to the record until the pool is used up, which closes the opening before its end. The ranks that
 * are mailed and the ranks that the client sees come from the same sorted description.
 */
#include "sandbox/UnionBosses.h"

#include <algorithm>

#include "battle/FightBase.h"
#include "core/Calendar.h"
#include "core/Strings.h"
#include "properties/GameData.h"
#include "sandbox/Mail.h"
#include "sandbox/Population.h"
#include "sandbox/Roster.h"
#include "sandbox/Society.h"

namespace dw::sandbox {
namespace {

/// Experience for the union: a fight, and each whole percent of a pool taken in it.
constexpr int64_t kExpPerFight = 5;
constexpr int64_t kSharePerExp = 100;

int64_t hours(int64_t count) {
  return count * kSecondsPerHour;
}

/// Where a new opening of the boss would start and end, if one is due now.
struct Opening {
  int64_t start;
  int64_t end;
};

std::optional<Opening> dueOpening(const Context& context, const GuildBossRow& boss,
                                  const state::Union& joined, const state::UnionBoss* last) {
  const int64_t now = context.now;
  const int64_t midnight = serverMidnight(now);
  const bool over = !last || last->end() <= now;
  // The wait counts from the opening's start, not from the kill: with a refreshtime of 4, a boss
  // opened at 10:00 and beaten at 10:30 is due again at 14:00.
  const bool beatenLongEnough =
      last && last->percent() >= kFullHpShare && last->start() + hours(boss.refreshtime) <= now;
  switch (boss.type) {
    case BossOpening::DailyHour: {
      // From its hour to the end of the server's day, every day.
      const int64_t start = midnight + hours(boss.targetcount);
      // A start at or after today's hour means that today's opening has been made, so a boss
      // beaten early stays away until tomorrow.
      if (now < start || (last && last->start() >= start)) return std::nullopt;
      return Opening{start, midnight + kSecondsPerDay};
    }
    case BossOpening::UnionPower:
      // Each server day on which the union has had the power, to its end.
      if (joined.max_zhanli() < boss.targetcount) return std::nullopt;
      // An opening from an earlier day never blocks today's; one from today does, unless it was
      // beaten and its refresh time has passed.
      if (last && !beatenLongEnough && last->start() >= midnight) return std::nullopt;
      // The day's first opening is dated back to midnight. A reopening starts now, since a start
      // at midnight would make it due again as soon as it was beaten.
      return Opening{last && last->start() >= midnight ? now : midnight, midnight + kSecondsPerDay};
    case BossOpening::Kills:
    case BossOpening::Spending: {
      const auto& progress = boss.type == BossOpening::Kills ? joined.kills() : joined.spent();
      // While an opening runs unbeaten the counter just keeps growing, and it can pay for the next
      // one later.
      if (countIn(progress, boss.id) < boss.targetcount || !(over || beatenLongEnough)) return std::nullopt;
      return Opening{now, now + hours(boss.lasttime)};
    }
  }
  return std::nullopt;
}

}  // namespace

state::UnionBoss* openingOf(state::Union& joined, const std::string& bossId) {
  const auto found = std::ranges::find(*joined.mutable_bosses(), bossId, &state::UnionBoss::boss_id);
  return found == joined.mutable_bosses()->end() ? nullptr : &*found;
}

// The end is exclusive: at that very second the opening is closed and its ranks can be paid.
bool isOpen(const state::UnionBoss& opening, int64_t now) {
  return opening.percent() < kFullHpShare && now < opening.end();
}

void payRanks(Context& context, state::UnionBoss& opening) {
  if (opening.rewarded() || isOpen(opening, context.now)) return;
  // Marked before the mails go out, and also when the boss has no reward row, so that later
  // refreshes pass over this opening.
  opening.set_rewarded(true);
  const GuildBossWinRow* win = context.data.QX_GUILDBOSSWIN.find(opening.boss_id());
  const GuildBossRow* boss = context.data.QX_GUILDBOSS.find(opening.boss_id());
  if (!win || !boss) return;
  const pb::UnionBossRecord ranked = describeBoss(context, opening);
  for (const pb::UserRank& rank : ranked.ranks()) {
    // The first tier that reaches the rank wins, so the tiers must stand in rising order: with
    // rank1 values of 1, 3 and 10, rank 2 gets the second tier and rank 11 gets nothing.
    const auto tier =
        std::ranges::find_if(win->rank, [&](const GuildBossTier& each) { return rank.rank() <= each.rank1; });
    if (tier == win->rank.end()) continue;
    Context member = context.other(rank.user().id());
    sendMail(member, {.content = MY_STRING("sandboxBossRankMail", boss->name.str(), rank.rank()),
                      .reward = tier->reward});
  }
}

void refreshBosses(Context& context, state::Union& joined) {
  for (state::UnionBoss& opening : *joined.mutable_bosses()) payRanks(context, opening);
  for (const GuildBossRow& boss : context.data.QX_GUILDBOSS) {
    if (boss.handbook != 1) continue;
    state::UnionBoss* last = openingOf(joined, boss.id);
    const auto due = dueOpening(context, boss, joined, last);
    if (!due) continue;
    if (!last) {
      last = joined.add_bosses();
      last->set_boss_id(boss.id);
    }
    // Only the price of one opening is taken off: of 130 kills with a targetcount of 100, 30 count
    // towards the next.
    if (boss.type == BossOpening::Kills) (*joined.mutable_kills())[boss.id] -= boss.targetcount;
    if (boss.type == BossOpening::Spending) (*joined.mutable_spent())[boss.id] -= boss.targetcount;
    // Drops the percent, damage, fights and rewarded mark of the last opening; the id goes with
    // them and has to be set again.
    last->Clear();
    last->set_boss_id(boss.id);
    last->set_start(due->start);
    last->set_end(due->end);
  }
}

// Builds and starts a fight against the boss just to read its hit points; a boss that cannot be
// created gives a share of 0.
int64_t shareOfPool(const GameData& data, const std::string& bossId, int64_t damage) {
  FightBase fight(data);
  if (!fight.createUnionBoss(bossId)) return 0;
  fight.start();
  const double pool = fight.enemy_team.getTotalHp() * fight.enemy_team.hp_total_num;
  // Damage of a quarter of the pool gives 2500. Fractions are cut off, so a very small hit can
  // give 0.
  return pool > 0 ? static_cast<int64_t>(std::clamp(damage / pool, 0.0, 1.0) * kFullHpShare) : 0;
}

void recordBossFight(Context& context, state::Union& joined, state::UnionBoss& opening, int64_t member,
                     int64_t damage, int64_t share) {
  // Only what is left of the pool counts: at 9800, a share of 500 becomes 200, which closes the
  // opening and gives 5 + 200 / 100 = 7 experience. The damage kept for the ranks is not cut.
  share = std::clamp<int64_t>(share, 0, kFullHpShare - opening.percent());
  opening.set_percent(opening.percent() + share);
  (*opening.mutable_damage())[member] += std::max<int64_t>(damage, 0);
  (*opening.mutable_fights())[member] += 1;
  gainUnionExp(context, joined, kExpPerFight + share / kSharePerExp);
}

pb::UnionBossRecord describeBoss(Context& context, const state::UnionBoss& opening) {
  pb::UnionBossRecord record;
  record.set_bossid(opening.boss_id());
  record.set_percent(opening.percent());
  record.set_starttime(dateText(opening.start()));
  record.set_endtime(dateText(opening.end()));
  // The map has no order of its own. Equal damage is settled by the lower player id, so that
  // repeated calls give the same ranks.
  std::vector<std::pair<int64_t, int64_t>> ranked(opening.damage().begin(), opening.damage().end());
  std::ranges::sort(ranked, [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  for (int64_t place = 1; const auto& [member, damage] : ranked) {
    // Skipped before a place is handed out, so a player who no longer exists leaves no gap in the
    // ranks.
    if (!playerExists(context, member)) continue;
    pb::UserRank& rank = *record.add_ranks();
    rank.set_rank(place++);
    rank.set_dps(damage);
    *rank.mutable_user() = publicProfile(context.other(member));
  }
  return record;
}

void sendOwnBossCounts(Context& context, state::Union& joined) {
  // Entries are appended below, so without this a second call would list each boss twice.
  context.user.clear_unionbossrecord();
  for (const state::UnionBoss& opening : joined.bosses()) {
    pb::UnionBossRecord& own = *context.user.add_unionbossrecord();
    own.set_bossid(opening.boss_id());
    own.set_count(countIn(opening.fights(), context.id));
  }
}

}  // namespace dw::sandbox
