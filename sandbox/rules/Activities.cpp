// The server-opening and the dated activities: progress by target id, and one claim a level.
#include <algorithm>

#include "core/Calendar.h"
#include "properties/world/Tasks.h"
#include "protocol/activities.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/activities.pb.h"
#include "sandbox/state/player.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kActivityNotice = 4;

enum class List { Opening, Dated };

// The row points into the game data and must not outlive it; the list decides which reply list and
// which claim command the activity belongs to.
struct Running {
  const ActivityRow* row;
  List list;
  ActivityWindow window;
};

int64_t serverOpened(Context& context) {
  return context.shared<state::World>().opened_at();
}

std::vector<Running> running(Context& context) {
  std::vector<Running> found;
  const int64_t opened = serverOpened(context);
  // The two opening tables share the server's opening time as their start, while the dated table
  // passes none.
  const auto collect = [&](const auto& table, List list, std::optional<int64_t> start) {
    for (const ActivityRow& row : table) {
      const ActivityWindow window = activityWindow(row, start);
      // A window that has yet to begin is not over either, so both ends need a check.
      if (!window.isOver(context.now) && window.start <= context.now) found.push_back({&row, list, window});
    }
  };
  collect(context.data.QX_TASKKAIFU1, List::Opening, opened);
  collect(context.data.QX_TASKKAIFU2, List::Opening, opened);
  collect(context.data.QX_TASKRICHANG, List::Dated, std::nullopt);
  return found;
}

state::Activity& recordOf(Context& context, const std::string& id) {
  // Looking up an unknown id creates an empty record, so callers need no check for a missing one.
  return (*context.state<state::Activities>().mutable_by_id())[id];
}

/// One-a-day activities count today's actions; the others count from their start.
int64_t progressOf(Context& context, const ActivityRow& row) {
  // This is what the player holds now, so unlike the counted actions it can fall again.
  if (!row.consumeid.empty()) return owned(context, row.consumeid);
  if (row.cycle == 1) return countIn(context.ledger.today(), row.targetid);
  state::Activity& record = recordOf(context, row.id);
  // Set at the first call for this activity and then kept, so even listing the activities starts
  // the count: a total of 40 then and 47 now gives a progress of 7.
  if (!record.has_baseline()) record.set_baseline(countIn(context.ledger.total(), row.targetid));
  return countIn(context.ledger.total(), row.targetid) - record.baseline();
}

bool claimable(Context& context, const Running& activity, const GoalLevel& level) {
  const ActivityRow& row = *activity.row;
  state::Activity& record = recordOf(context, row.id);
  const int64_t progress = progressOf(context, row);
  // Levels of an activity with a consumeid can be claimed several times, counted by order in
  // claims; a negative limit sets no bound. Other levels are claimed once and then stand in
  // claimed.
  if (!row.consumeid.empty()) {
    return progress >= level.targetcount &&
           (level.limit < 0 || countIn(record.claims(), level.order) < level.limit);
  }
  // In a daily activity the level's order is the number of the day: on day 3 of the window only
  // level 3 can be claimed, and a missed day cannot be made up.
  if (row.cycle == 1 && level.order != activity.window.day(context.now)) return false;
  return progress >= level.targetcount && std::ranges::count(record.claimed(), level.order) == 0;
}

void sendActivities(Context& context) {
  auto& list = *context.reply.mutable_kaifulistcommand();
  list.Clear();
  for (const Running& activity : running(context)) {
    const ActivityRow& row = *activity.row;
    const state::Activity& record = recordOf(context, row.id);
    const int64_t progress = progressOf(context, row);
    // The generic parameter lets one body fill the entries of both lists, as long as their message
    // types share these setters.
    const auto fill = [&](auto& entry) {
      entry.set_id(row.id);
      entry.set_completecount(progress);
      entry.mutable_rewardorder()->Add(record.claimed().begin(), record.claimed().end());
      for (const auto& [order, count] : record.claims()) {
        pb::RewardOrder& claims = *entry.add_reward();
        claims.set_order(order);
        claims.set_count(count);
      }
    };
    if (activity.list == List::Opening) {
      fill(*list.add_userkaifu());
    } else {
      fill(*list.add_userrichang());
    }
  }
}

void claim(Context& context, List list, const std::string& id, int64_t order) {
  const std::vector<Running> all = running(context);
  // The list has to match as well as the id, so that a command for one list cannot claim from the
  // other.
  const auto activity = std::ranges::find_if(
      all, [&](const Running& entry) { return entry.row->id == id && entry.list == list; });
  require(activity != all.end(), "sandboxActivityOver");
  const auto level = std::ranges::find(activity->row->order, order, &GoalLevel::order);
  require(level != activity->row->order.end(), "sandboxBadRequest");
  require(claimable(context, *activity, *level), "sandboxTaskUnfinished");
  state::Activity& record = recordOf(context, id);
  // Must split the same way as claimable does: an order noted in the wrong field would not count
  // against the next claim.
  if (activity->row->consumeid.empty()) {
    record.add_claimed(order);
  } else {
    ++(*record.mutable_claims())[order];
  }
  grant(context, level->reward);
  // Sends the lists again, so that the reply shows the new claim and any progress that the reward
  // has changed.
  sendActivities(context);
}

void kaifuList(Context& context, const pb::RequestKaifuListCommand&) {
  sendActivities(context);
}

void kaifuReward(Context& context, const pb::RequestKaifuRewardCommand& command) {
  claim(context, List::Opening, command.id(), command.order());
}

void richangReward(Context& context, const pb::RequestRichangRewardCommand& command) {
  claim(context, List::Dated, command.id(), command.order());
}

// Uses the same test as a claim, so the notice lights up exactly when a claim would pass. The test
// may also create records and set baselines.
bool anyClaimable(Context& context) {
  for (const Running& activity : running(context)) {
    for (const GoalLevel& level : activity.row->order) {
      if (claimable(context, activity, level)) return true;
    }
  }
  return false;
}

}  // namespace

void addActivitiesRules(Rulebook& rules) {
  rules.on(kaifuList);
  rules.on(kaifuReward);
  rules.on(richangReward);
  rules.notices[kActivityNotice] = anyClaimable;
}

}  // namespace dw::sandbox
