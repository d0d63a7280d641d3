// The rank ladder: challenges by rank, tries and their purchase.
#include "core/Calendar.h"
#include "core/Strings.h"
#include "protocol/ladder.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Mail.h"
#include "sandbox/Population.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/pvp.pb.h"

namespace dw::sandbox {
namespace {

constexpr int64_t kDailyTries = 5;
constexpr int kTopRows = 10;
constexpr int kRowsAbove = 5;
constexpr int64_t kHonourForWin = 30;
constexpr int64_t kHonourForLoss = 10;
constexpr int64_t kRewardHour = 21;
const ItemId kHonour{"1005"};

// Ranks are positions in the holders list, counted from 1: with holders 7, 3, 9 the id 3 has rank
// 2. An id that is not in the list gets the size plus one, here 4.
int64_t rankOf(const state::Ladder& ladder, int64_t id) {
  const auto found = std::ranges::find(ladder.holders(), id);
  return found - ladder.holders().begin() + 1;
}

/// The holder of a rank, or 0.
int64_t holderOf(const state::Ladder& ladder, int64_t rank) {
  // The rank may come straight from a request, so its range is tested before the cast to int.
  return rank >= 1 && rank <= ladder.holders_size() ? ladder.holders(static_cast<int>(rank - 1)) : 0;
}

// Besides filling the row, this notes in `shown` who was listed at the rank, which ladderUserInfo
// later checks. trainBot goes first so that the profile is taken after it has run.
void addRow(Context& context, pb::UserRank& row, int64_t rank, int64_t holder) {
  row.set_rank(rank);
  Context player = context.other(holder);
  trainBot(player);
  *row.mutable_user() = publicProfile(player);
  (*context.state<state::LadderView>().mutable_shown())[rank] = holder;
}

/// The server day of the latest 21:00.
int64_t lastRewardDay(int64_t now) {
  // Before 21:00 the latest payday is yesterday's: 20:00 on day 12 gives 11, while 21:00 sharp
  // gives 12.
  const int64_t today = serverMidnight(now) + kRewardHour * kSecondsPerHour;
  return serverDay(now >= today ? today : today - kSecondsPerDay);
}

/// At 21:00 the ranks are paid by mail, once a day and only from the day after the player joined.
void payRank(Context& context) {
  auto& view = context.state<state::LadderView>();
  const int64_t day = lastRewardDay(context.now);
  // The mark is absent until sendList first sets it, so nothing is paid before the player has been
  // sent a list.
  if (!view.has_rewarded_day() || view.rewarded_day() >= day) return;
  // The mark jumps to the latest payday, so going from 10 to 13 sends one mail, for the rank held
  // now. It is set before a row is sought, so a rank outside the table's bands uses up the day
  // too.
  view.set_rewarded_day(day);
  const int64_t rank = rankOf(ladderOf(context), context.id);
  for (const LadderDailyRow& row : context.data.QX_LADDERDAILY) {
    if (rank < row.ranking || rank > row.ranking1) continue;
    std::vector<ItemCount> reward;
    for (const OrderedItem& item : row.order) reward.push_back({item.itemid, item.count});
    sendMail(context, {.content = MY_STRING("sandboxLadderReward", rank), .reward = reward});
    return;
  }
}

/// The top ten, then the player's own rank and the five above it.
void sendList(Context& context) {
  auto& view = context.state<state::LadderView>();
  // Starts from the payday already past: a first list at 15:00 on day 12 sets 11, so 21:00 that
  // evening is the first to pay.
  if (!view.has_rewarded_day()) view.set_rewarded_day(lastRewardDay(context.now));
  const state::Ladder& ladder = ladderOf(context);
  const int64_t own = rankOf(ladder, context.id);
  auto& list = *context.reply.mutable_getuserladderranklistcommand();
  // The list and `shown` are emptied together, so `shown` holds just the rows of the latest list.
  list.Clear();
  context.state<state::LadderView>().clear_shown();
  for (int64_t rank = 1; rank <= ladder.holders_size(); ++rank) {
    // One test covers both ranges, so no row appears twice: rank 50 gives 1 to 10 and 45 to 50,
    // rank 12 gives 1 to 12.
    if (rank <= kTopRows || (rank >= own - kRowsAbove && rank <= own))
      addRow(context, *list.add_userrank(), rank, holderOf(ladder, rank));
  }
}

// Tries are set, not added, so unused and bought ones lapse, and prices start again from the first
// purchase.
void startDay(Context& context) {
  context.user.set_laddermodelefttimes(kDailyTries);
  context.user.set_ladderpurchasetimes(0);
}

void getUserLadderRankList(Context& context, const pb::RequestGetUserLadderRankListCommand&) {
  sendList(context);
}

// The client stops at error 1012 only, so every refusal here carries it.
void ladderUserInfo(Context& context, const pb::RequestLadderUserInfoCommand& command) {
  const state::Ladder& ladder = ladderOf(context);
  const int64_t holder = holderOf(ladder, command.rank());
  const auto& shown = context.state<state::LadderView>().shown();
  const auto seen = shown.find(command.rank());
  if (!hasUnlocked(context, unlock::kLadder)) refuse("sandboxModeLocked", ErrorCode::NoLadderAttack);
  // The rank must still belong to the player who was listed there; if the two have swapped places
  // since, the client's list is out of date.
  if (holder == 0 || seen == shown.end() || seen->second != holder)
    refuse("sandboxLadderChanged", ErrorCode::NoLadderAttack);
  if (holder == context.id) refuse("sandboxNotYourself", ErrorCode::NoLadderAttack);
  if (context.user.laddermodelefttimes() <= 0) refuse("sandboxNoTriesLeft", ErrorCode::NoLadderAttack);
  pb::UserRank& row = *context.reply.mutable_ladderuserinfocommand()->mutable_userrank();
  row.set_rank(command.rank());
  Context opponent = context.other(holder);
  trainBot(opponent);
  *row.mutable_user() = publicProfile(opponent);
  *row.mutable_team() = publicTeam(opponent);
}

// Changes nothing: the try is taken when attackLadderMode receives the result.
void readyAttackLadder(Context&, const pb::RequestReadyAttackLadderCommand&) {}

void attackLadderMode(Context& context, const pb::RequestAttackLadderModeCommand& command) {
  state::Ladder& ladder = ladderOf(context);
  require(hasUnlocked(context, unlock::kLadder), "sandboxModeLocked");
  require(context.user.laddermodelefttimes() > 0, "sandboxNoTriesLeft");
  const int64_t holder = holderOf(ladder, command.rank());
  // The id the client fought must still hold the rank, or the win would displace someone else.
  require(holder != 0 && holder != context.id && holder == command.attackuserid(), "sandboxLadderChanged");
  // Spent on a loss as well as on a win.
  context.user.set_laddermodelefttimes(context.user.laddermodelefttimes() - 1);
  // Read before the swap, since after the first write the player's id would be found at the new
  // rank.
  const int64_t own = rankOf(ladder, context.id);
  if (command.ret()) {
    // Only a win over a better rank moves anyone: from 8, beating 3 puts the player at 3 and the
    // loser at 8. A win further down still counts and pays.
    if (command.rank() < own) {
      ladder.set_holders(static_cast<int>(command.rank() - 1), context.id);
      ladder.set_holders(static_cast<int>(own - 1), holder);
    }
    context.count(target::kLadderWins);
  }
  grant(context, kHonour, command.ret() ? kHonourForWin : kHonourForLoss);
  sendList(context);
}

void purchaseLadderTime(Context& context, const pb::RequestPurchaseLadderTimeCommand&) {
  const int64_t bought = context.user.ladderpurchasetimes();
  const auto& prices = context.data.ZUB_LADDERCHONGZHI;
  // Rows are keyed by the number of the purchase: after two, the row with count 3 gives the price.
  // Where the rows end, so do the day's purchases.
  const auto price = std::ranges::find(prices, bought + 1, &PurchasePriceRow::count);
  require(price != prices.end(), "tiantitips");
  charge(context, {price->currency, price->cost});
  context.user.set_ladderpurchasetimes(bought + 1);
  context.user.set_laddermodelefttimes(context.user.laddermodelefttimes() + 1);
}

}  // namespace

void addLadderRules(Rulebook& rules) {
  rules.onNewDay.push_back(startDay);
  // Payday falls within the server day, so this hangs on upkeep and not on the new day.
  rules.onUpkeep.push_back(payRank);
  rules.on(getUserLadderRankList);
  rules.on(ladderUserInfo);
  rules.on(readyAttackLadder);
  rules.on(attackLadderMode);
  rules.on(purchaseLadderTime);
}

}  // namespace dw::sandbox
