// Income while the squad walks, the hormones that boost it, and the saving boxes that hold it while away.
#include "core/Calendar.h"
#include "protocol/account.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/Society.h"
#include "sandbox/rules/Payment.h"
#include "sandbox/state/idle.pb.h"

namespace dw::sandbox {
namespace {

/// A shorter absence is paid without a popup.
constexpr int64_t kShortestAbsence = kSecondsPerMinute;

// These are positions in the player's hormone list, so the gold hormone has to stay first and the
// experience hormone second.
enum Hormone { kGoldHormone, kExpHormone };

const HormoneTotalRow& doseRules(const Context& context) {
  // The levels of all hormones together choose the row: levels 3 and 4 look up a total of 7.
  int64_t total = 0;
  for (const pb::Upgrade& hormone : context.player.level().hormone()) total += hormone.level();
  return hormoneTotal(context.data, asKey(total));
}

/// How long the doses in stock last from `time` on.
int64_t boostLeftAt(const Context& context, int64_t time) {
  const pb::UserLevel& level = context.player.level();
  return hormoneSecondsLeft(doseRules(context), asKey(level.hormonetotalcount()), level.hormonetime(), time);
}

const HormoneRow& hormoneRow(const Context& context, Hormone hormone) {
  return context.data.HORMONES.at(asKey(context.player.level().hormone(hormone).level()));
}

/// Every member of the line-up adds a point to one of the hormones.
void upgradeHormones(Context& context) {
  for (size_t member = membersInUse(context).size(); member > 0; --member) {
    pb::Upgrade& hormone = context.random.pick(*context.player.mutable_level()->mutable_hormone());
    const HormoneRow* next = context.data.HORMONES.find(asKey(hormone.level() + 1));
    // A point that falls on a hormone at its highest level is lost; it is not passed to another
    // one.
    if (!next) continue;
    hormone.set_exp(hormone.exp() + 1);
    if (hormone.exp() >= next->exp) {
      hormone.set_exp(0);
      hormone.set_level(next->level);
    }
  }
}

void runHormones(Context& context) {
  pb::UserLevel& level = *context.player.mutable_level();
  if (level.hormonetotalcount() == 0) return;
  // Catches up on every upgrade that fell due since the last one. Looking one second before the
  // due time lets an upgrade count when the boost ends exactly then. The boost is worked out anew
  // each round, because an upgrade can change the dose rules.
  for (int64_t due = level.hormoneupgradetime() + kSecondsPerHormoneUpgrade;
       due <= context.now && boostLeftAt(context, due - 1) > 0; due += kSecondsPerHormoneUpgrade) {
    upgradeHormones(context);
    level.set_hormoneupgradetime(due);
  }
  const int64_t dose = doseRules(context).last_time * kSecondsPerMinute;
  // Only whole doses leave the stock. With doses of 600 seconds and 1500 elapsed, two are spent
  // and hormonetime moves on by 1200, so the third keeps its 300 used seconds. The clamp stops at
  // the doses in stock.
  const int64_t spent =
      std::clamp<int64_t>((context.now - level.hormonetime()) / dose, 0, level.hormonetotalcount());
  level.set_hormonetotalcount(level.hormonetotalcount() - spent);
  level.set_hormonetime(level.hormonetime() + spent * dose);
}

int64_t expRate(Context& context) {
  const int bonus = idleExpBonus(context.data, holdsCard(context, MonthCard::Senior), unionLevelOf(context));
  // The bonuses are added up before the rate is boosted, so the primary card's share does not
  // multiply the others.
  return boostedRate(idleStage(context).exp,
                     bonus + (holdsCard(context, MonthCard::Primary) ? kMonthCardExpBonus : 0));
}

void showOfflineReward(Context& context, int64_t seconds, std::initializer_list<ItemCount> earned) {
  pb::RewardCommand& reward = *context.reply.mutable_extrarewardcommand();
  reward.set_extra(seconds);
  for (const ItemCount& item : earned) {
    pb::RewardInfo& loot = *reward.add_loot();
    loot.set_itemid(item.itemid.str());
    loot.set_count(item.count);
  }
}

void settleIncome(Context& context) {
  auto& income = context.state<state::Income>();
  // The first settlement only starts the clock: no seconds have passed, so nothing is paid.
  if (!income.has_settled_at()) income.set_settled_at(context.now);
  const int64_t seconds = context.now - income.settled_at();
  if (seconds <= 0) return;
  const int64_t boosted = std::min(seconds, boostLeftAt(context, income.settled_at()));
  // The bonus is a percentage that applies to the boosted seconds alone: a rate of 2 over 100
  // seconds, 40 of them boosted by 50, gives 2 * (100 + 20) = 240.
  const auto earned = [&](int64_t rate, int bonus) { return rate * (seconds + boosted * bonus / 100.0); };
  const double exactGold =
      income.spare_gold() + earned(idleStage(context).gold, hormoneRow(context, kGoldHormone).gold_per);
  const double exactExp =
      income.spare_exp() + earned(expRate(context), hormoneRow(context, kExpHormone).exp_per);
  // The cast cuts off the fraction, which is carried over to the next settlement: 12.7 pays 12 and
  // keeps 0.7. Without this, frequent settling would lose income.
  auto gold = static_cast<int64_t>(exactGold);
  auto exp = static_cast<int64_t>(exactExp);
  income.set_spare_gold(exactGold - gold);
  income.set_spare_exp(exactExp - exp);
  income.set_settled_at(context.now);

  // The saving boxes limit only what is settled at login, and anything above their size is
  // forfeited. Income settled during play is paid in full.
  if (context.loggingIn) {
    gold = std::min(gold, context.data.QX_SAVINGBOX.at(asKey(context.user.goldsavingbox())).gold.count);
    exp = std::min(exp, context.data.QX_SAVINGBOX.at(asKey(context.user.expsavingbox())).exp.count);
    if (seconds >= kShortestAbsence) showOfflineReward(context, seconds, {{kGold, gold}, {kHeroExp, exp}});
  }
  // The client counts along, so income alone is no reason to send the player record.
  for (pb::UserInfo* user : {&context.user, context.known().mutable_user()}) {
    user->set_coin(user->coin() + gold);
    user->set_exp(user->exp() + exp);
  }
}

void idle(Context& context) {
  // Income must be settled first: it covers the time just passed and reads the hormone levels and
  // stock that runHormones then changes.
  settleIncome(context);
  runHormones(context);
}

void levelLootResult(Context& context, const pb::RequestLevelLootResultCommand& command) {
  pb::UserLevel& level = *context.player.mutable_level();
  if (command.level() > 0) {
    // With an empty stock the old times are stale; unless they restart now, the new dose would
    // count as partly or wholly spent.
    if (level.hormonetotalcount() == 0) {
      level.set_hormonetime(context.now);
      level.set_hormoneupgradetime(context.now);
    }
    // At the limit a further dose is dropped without a refusal.
    level.set_hormonetotalcount(
        std::min<int64_t>(level.hormonetotalcount() + 1, doseRules(context).total_count));
  }
  context.resend({Section::Level});
}

void buySavingBox(Context& context, const pb::RequestBuySavingBoxCommand& command) {
  require(kGold == command.type() || kHeroExp == command.type(), "sandboxBadRequest");
  const bool gold = kGold == command.type();
  const int64_t level = gold ? context.user.goldsavingbox() : context.user.expsavingbox();
  // Gold and experience boxes have separate levels but share one table, where each row holds a
  // price for either kind.
  const SavingBoxRow& next = need(context.data.QX_SAVINGBOX.find(asKey(level + 1)), "sandboxAtMaximum");
  charge(context, gold ? next.gold.cost : next.exp.cost, Shortfall::Purchase);
  gold ? context.user.set_goldsavingbox(next.level) : context.user.set_expsavingbox(next.level);
}

}  // namespace

void addIdleRules(Rulebook& rules) {
  rules.onUpkeep.push_back(idle);
  rules.on(levelLootResult);
  rules.on(buySavingBox);
}

}  // namespace dw::sandbox
