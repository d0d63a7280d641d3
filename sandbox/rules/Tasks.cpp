// Missions: the progress on all three lists and their claims, and the achievements.
#include <algorithm>

#include "properties/world/Tasks.h"
#include "protocol/activities.proto.h"
#include "protocol/tasks.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/tasks.pb.h"

namespace dw::sandbox {
namespace {

// These three are the values of a reward request's `type`, by which `getTaskReward` chooses the
// list to claim from. The notice numbers below them are a separate set, so the value 3 occurring
// in both has no bearing on the claims.
constexpr int kMainLine = 1;
constexpr int kSideLine = 2;
constexpr int kDaily = 3;
constexpr int kAchievementNotice = 3;
constexpr int kMissionNotice = 5;
constexpr int kDailyNotice = 6;

/// The id under which the action that a task asks for is counted.
int counterOf(int targetid) {
  // Several targets ask for the same action, and the ledger counts it under one id.
  // `kMainBounties` and `kDailyBounties`, for instance, both read the counter `kBounties`. A
  // target without an entry here is its own counter, so a new target that shares an action needs a
  // line in this table.
  static const std::map<int, int> kShared = {
      {target::kMainStoneDraws, target::kStoneDraws},
      {target::kMainSkillUpgrades, target::kDailySkillUpgrades},
      {target::kMainSlotUpgrades, target::kDailySlotUpgrades},
      {target::kMainPvpMonsters, target::kDailyPvpMonsters},
      {target::kMainBounties, target::kBounties},
      {target::kMainRaidClears, target::kRaidClears},
      {target::kDailyEvents, target::kEvents},
      {target::kDailyBounties, target::kBounties},
  };
  const auto shared = kShared.find(targetid);
  return shared == kShared.end() ? targetid : shared->second;
}

int64_t highest(const auto& records, auto figure) {
  // Starting from zero means that empty records give 0. The explicit `int64_t` in `std::max` lets
  // `figure` return a narrower integer.
  int64_t best = 0;
  for (const auto& record : records) best = std::max<int64_t>(best, figure(record));
  return best;
}

// Adds the full length of each stage already passed to the position in the present one. At stage 3
// with order 4 the result is the chain lengths of stages 1 and 2 plus 4; at stage 1 the loop adds
// nothing.
int64_t mainLineEvents(const Context& context) {
  const CampaignProgress progress = progressOf(context);
  int64_t events = progress.order;
  for (int stage = 1; stage < progress.stage; ++stage) events += chainLength(context.data, stage);
  return events;
}

// Finds how far a main-line target has come. The named cases read the player's present records;
// anything else is a lifetime count from the ledger. The result is not capped at the task's
// target, which is left to `currentProgress`.
int64_t mainProgress(Context& context, int targetid) {
  const auto& book = context.player.hero_book();
  switch (targetid) {
    case target::kMainStage: return progressOf(context).stage;
    case target::kMainEvents: return mainLineEvents(context);
    // This is the largest team seen so far, raised by `reportTasks`, so making the team smaller
    // does not undo the progress.
    case target::kMainTeamSize: return context.state<state::Tasks>().largest_team();
    case target::kMainHeroLevel: return highest(book, [](const auto& entry) { return entry.second.level(); });
    case target::kMainHeroRank: return highest(book, [](const auto& entry) { return entry.second.rank(); });
    case target::kMainTalentLevel:
      return highest(context.player.talents(), [](const auto& talent) { return talent.level(); });
    case target::kMainPower: return context.user.zhanlimax();
    default: return countIn(context.ledger.total(), counterOf(targetid));
  }
}

// `task1order` is the number of main tasks already claimed, so the current one has the next
// number: after 4 claims it is task 5. Callers must expect null, which they take as no current
// task.
const Mission* currentTask(const Context& context) {
  return context.data.missionLoader.getTask1(asKey(context.user.task1order() + 1));
}

// Caps the figure at the target, so a count of 14 towards 10 gives 10. Further actions then leave
// the result alone, and `reportTasks` sees no change to send. Without a task the result is 0.
int64_t currentProgress(Context& context) {
  const Mission* task = currentTask(context);
  return task ? std::min(mainProgress(context, task->targetid), task->data.targetcount) : 0;
}

// Equality is enough because `currentProgress` is capped at the target. If that cap were removed,
// a player who had gone past the target could no longer claim.
bool canClaimMain(Context& context) {
  const Mission* task = currentTask(context);
  return task && currentProgress(context) == task->data.targetcount;
}

// The returned reference stays valid while more tasks are added, because a `RepeatedPtrField`
// keeps its messages in place as it grows. `listSideLines` depends on this when it holds three of
// them together.
pb::UserTask& addTask(google::protobuf::RepeatedPtrField<pb::UserTask>& list, int targetid,
                      int64_t progress) {
  pb::UserTask& task = *list.Add();
  task.set_targetid(targetid);
  task.set_process(progress);
  return task;
}

// A side line is measured by which ids are listed, not by a count, so `process` stays 0 and the
// ids go into `heroid`. The three entries are added even when they hold no ids.
void listSideLines(const Context& context, google::protobuf::RepeatedPtrField<pb::UserTask>& list) {
  constexpr int kMasteredLevel = 60;
  pb::UserTask& obtained = addTask(list, target::kHeroObtained, 0);
  pb::UserTask& advanced = addTask(list, target::kHeroAdvanced, 0);
  pb::UserTask& mastered = addTask(list, target::kTalentAtLevel60, 0);
  for (const auto& [kind, best] : context.player.hero_book()) {
    obtained.add_heroid(HeroId(kind).number());
    if (best.rank() > 0) advanced.add_heroid(HeroId(kind).number());
  }
  for (const pb::UserTalent& talent : context.player.talents()) {
    // For this entry the `heroid` field carries talent ids, since the level belongs to a talent
    // and not to a hero.
    if (talent.level() >= kMasteredLevel) mastered.add_heroid(TalentId(talent.id()).number());
  }
}

/// Line `number` counts from 1, as its key does.
int claimedOnLine(const Context& context, int number) {
  // The claimed positions of the side lines share one number, `task2record`. Read and write it
  // through `sideLinePosition` and `withSideLinePosition`, so that a change to one line keeps the
  // others.
  return sideLinePosition(static_cast<uint32_t>(context.user.task2record()), number);
}

/// The next task of a side line, while it is reached; null otherwise.
const Mission* reachedSideTask(const Context& context, int number) {
  const std::string line = std::to_string(number);
  // The position is the count of tasks claimed on this line, so the next task is one further. A
  // null here ends the line, and nothing more can be claimed on it.
  const Mission* task = context.data.missionLoader.getTask2(line, asKey(claimedOnLine(context, number) + 1));
  if (!task) return nullptr;
  google::protobuf::RepeatedPtrField<pb::UserTask> lists;
  // The lists are built afresh from the player's records, so a hero or talent gained earlier in
  // the same request counts at once.
  listSideLines(context, lists);
  const auto record = std::ranges::find(lists, task->targetid, &pb::UserTask::targetid);
  // `targetcount` is an id to look for here, not an amount: a `kHeroObtained` task with 12 is
  // reached once 12 stands among the listed heroes. A target outside the three lists finds no
  // record and is not reached; testing for that first also keeps `record` from being dereferenced
  // at the end.
  return record != lists.end() && std::ranges::count(record->heroid(), task->data.targetcount) > 0 ? task
                                                                                                   : nullptr;
}

int sideLineCount(const Context& context) {
  return static_cast<int>(context.data.QX_TASK2.size());
}

// Covers the main line and the side lines with one answer, stopping at the first task that can be
// claimed. The dailies have their own check in `canClaimDaily`.
bool canClaim(Context& context) {
  if (canClaimMain(context)) return true;
  for (int line = 1; line <= sideLineCount(context); ++line) {
    if (reachedSideTask(context, line)) return true;
  }
  return false;
}

bool claimedToday(const Context& context, int order) {
  return std::ranges::count(context.records.get<state::Tasks>(context.id).daily_claimed(), order) > 0;
}

// Reads today's counts and not the totals, so actions of earlier days do not help. The count may
// run past the target, hence `>=`.
bool reachedDaily(Context& context, const DailyTaskRow& row) {
  return countIn(context.ledger.today(), counterOf(row.targetid)) >= row.targetcount;
}

bool canClaimDaily(Context& context) {
  return std::ranges::any_of(context.data.QX_TASK3, [&](const DailyTaskRow& row) {
    return reachedDaily(context, row) && !claimedToday(context, row.order);
  });
}

// Fills all three lists from the tables and the player's records. Entries are appended, not
// replaced, so it must run at most once for a reply. Main-line figures go out uncapped, and a
// daily's `status` is 1 once its reward is claimed.
void listTasks(Context& context) {
  auto& lists = *context.reply.mutable_usertaskcommand();
  for (const TaskGroup& group : context.data.QX_TASK1) {
    addTask(*lists.mutable_usertask1(), group.targetid, mainProgress(context, group.targetid));
  }
  listSideLines(context, *lists.mutable_usertask2());
  for (const DailyTaskRow& row : context.data.QX_TASK3) {
    addTask(*lists.mutable_usertask3(), row.targetid,
            countIn(context.ledger.today(), counterOf(row.targetid)))
        .set_status(claimedToday(context, row.order) ? 1 : 0);
  }
}

/// The main screen shows the current task's count, so every step of it is sent at once.
void reportTasks(Context& context) {
  auto& state = context.state<state::Tasks>();
  // The team size must be brought up to date before `currentProgress` is asked, because a
  // team-size task reads it from this state.
  state.set_largest_team(std::max<int64_t>(state.largest_team(), std::ssize(membersInUse(context))));
  const int64_t progress = currentProgress(context);
  // Both values are compared, since the next task can stand at the same figure as the last: going
  // from task 4 at 1 to task 5 at 1 is still a change. An empty task command left in the reply by
  // a handler forces the lists out even when nothing moved.
  const bool moved =
      state.reported_order() != context.user.task1order() || state.reported_progress() != progress;
  if (moved || context.reply.has_usertaskcommand()) listTasks(context);
  state.set_reported_order(context.user.task1order());
  state.set_reported_progress(progress);
}

void userTask(Context& context, const pb::RequestUserTaskCommand&) {
  // Filled by `reportTasks`, once the request's other commands have run.
  context.reply.mutable_usertaskcommand();
}

void claimSideLine(Context& context, const std::string& key) {
  // The key is the number of the side line as text; `getTaskReward` passes it from the request's
  // `heroid` field.
  const int number = requireId<int>(key);
  require(number >= 1 && number <= sideLineCount(context), "sandboxBadRequest");
  // `reachedSideTask` looks at the first unclaimed task, so a repeated request is judged against
  // the task after it and is paid only if that one is reached too.
  const Mission& task = need(reachedSideTask(context, number), "sandboxTaskUnfinished");
  grant(context, task.data.reward);
  // Moves this one line a step on, after the reward. If three tasks were claimed on it, the record
  // now says four, and the next lookup asks for the fifth.
  context.user.set_task2record(withSideLinePosition(static_cast<uint32_t>(context.user.task2record()), number,
                                                    claimedOnLine(context, number) + 1));
}

void claimDaily(Context& context, int64_t order) {
  const DailyTaskRow& row = need(context.data.QX_TASK3.find(asKey(order)));
  // The claimed check comes first, so a second tap is told that the reward is taken.
  require(!claimedToday(context, row.order), "sandboxTaskClaimed");
  require(reachedDaily(context, row), "sandboxTaskUnfinished");
  auto& tasks = context.state<state::Tasks>();
  tasks.add_daily_claimed(row.order);
  const bool doubled = std::ranges::count(tasks.daily_doubled(), row.order) > 0;
  // A doubled task grants its whole reward twice. Only the presence of the order in
  // `daily_doubled` matters, so two videos for one task still give two rewards and not three.
  for (int i = 0; i < (doubled ? 2 : 1); ++i) grant(context, row.reward);
  context.count(target::kDailyTasksDone);
}

// Double taps arrive: a claim is checked against what is already taken.
void getTaskReward(Context& context, const pb::RequestGetTaskRewardCommand& command) {
  switch (command.type()) {
    case kMainLine:
      require(canClaimMain(context), "sandboxTaskUnfinished");
      // `canClaimMain` has just shown that there is a current task, so the pointer is not null.
      // The reward must be granted before `task1order` moves on, as `currentTask` would then
      // return the next task and its reward would be paid.
      grant(context, currentTask(context)->data.reward);
      context.user.set_task1order(context.user.task1order() + 1);
      break;
    case kSideLine: claimSideLine(context, command.heroid()); break;
    case kDaily: claimDaily(context, command.order()); break;
    default: refuse("sandboxBadRequest");
  }
  context.reply.mutable_usertaskcommand();  // filled by `reportTasks`
}

/// A video doubles the reward of a daily task that is done and not yet claimed.
void doubleDaily(Context& context, const std::string& param) {
  const int order = requireId<int>(param);
  const DailyTaskRow& row = need(context.data.QX_TASK3.find(order));
  // The task must be done before the video counts, and doubling after the claim is refused,
  // because `claimDaily` pays once and looks at the doubling at that moment.
  require(row.view_ad == "ad_daily_task" && reachedDaily(context, row) && !claimedToday(context, order),
          "sandboxTaskUnfinished");
  context.state<state::Tasks>().add_daily_doubled(order);
}

// Both lists hold task orders, which are the same from day to day, so a leftover entry would block
// or double today's task. The team size, the reported progress and the achievements share this
// state and must survive the day.
void startDay(Context& context) {
  auto& tasks = context.state<state::Tasks>();
  tasks.clear_daily_claimed();
  tasks.clear_daily_doubled();
}

int64_t heroesAtLevel(const Context& context, int64_t level) {
  return std::ranges::count_if(context.player.heroes(),
                               [&](const auto& entry) { return entry.second.level() >= level; });
}

/// Heroes' slots and every slot of every class.
int64_t slotsAtLevel(const Context& context, int64_t level) {
  // A hero has a single slot level and adds at most one; a talent can add one for each of its
  // `equip` slots.
  int64_t slots = std::ranges::count_if(context.player.heroes(),
                                        [&](const auto& entry) { return entry.second.slotlevel() >= level; });
  for (const pb::UserTalent& talent : context.player.talents()) {
    slots +=
        std::ranges::count_if(talent.equip(), [&](const auto& slot) { return slot.slotlevel() >= level; });
  }
  return slots;
}

// Achievements count all that the player has done; a few read what the player has now instead.
int64_t achieved(Context& context, int targetid) {
  // The default reads the ledger under the target id itself, without `counterOf`, so an
  // achievement's target must be an id that is really counted.
  switch (targetid) {
    case target::kStage: return progressOf(context).stage;
    case target::kPower: return context.user.zhanlimax();
    case target::kHeroKinds: return std::ssize(context.player.hero_book());
    case target::kHeroesAtLevel50: return heroesAtLevel(context, 50);
    case target::kSlotsAtLevel10: return slotsAtLevel(context, 10);
    default: return countIn(context.ledger.total(), targetid);
  }
}

int64_t achievementsClaimed(Context& context, const AchievementRow& row) {
  return countIn(context.state<state::Tasks>().achievements(), row.id);
}

bool achievementClaimable(Context& context, const AchievementRow& row) {
  const int64_t claimed = achievementsClaimed(context, row);
  // Compares levels, not raw counts: with 2 claimed and 3 reached, one reward is waiting.
  return claimed < levelReached(row.order, achieved(context, row.targetid));
}

void sendAchievements(Context& context) {
  auto& list = *context.reply.mutable_achievelistcommand();
  // Clearing first keeps the list whole and free of repeats when several commands of one request
  // each send it.
  list.Clear();
  for (const AchievementRow& row : context.data.QX_TASKCHENGJIU) {
    pb::UserAchieve& entry = *list.add_userachieve();
    entry.set_type(row.id);
    entry.set_completeid(achievementsClaimed(context, row));
    entry.set_completecount(achieved(context, row.targetid));
  }
}

void achieveList(Context& context, const pb::RequestAchieveListCommand&) {
  sendAchievements(context);
}

void achieveReward(Context& context, const pb::RequestAchieveRewardCommand& command) {
  const AchievementRow& row = need(context.data.QX_TASKCHENGJIU.find(command.id()));
  require(achievementClaimable(context, row), "sandboxTaskUnfinished");
  const int64_t claimed = achievementsClaimed(context, row);
  // The number of levels claimed is also the index of the next one: after 2 claims,
  // `row.order[2]`, the third level, is paid. One request pays one level, even if more are
  // reached.
  grant(context, row.order[static_cast<size_t>(claimed)].reward);
  (*context.state<state::Tasks>().mutable_achievements())[row.id] = claimed + 1;
  sendAchievements(context);
}

bool canClaimAchievement(Context& context) {
  return std::ranges::any_of(context.data.QX_TASKCHENGJIU,
                             [&](const AchievementRow& row) { return achievementClaimable(context, row); });
}

}  // namespace

void addTasksRules(Rulebook& rules) {
  rules.on(userTask);
  rules.on(getTaskReward);
  rules.on(achieveList);
  rules.on(achieveReward);
  rules.onNewDay.push_back(startDay);
  rules.onReply.push_back(reportTasks);
  // This key is the same text that `doubleDaily` expects in a row's `view_ad`; the two must change
  // together.
  rules.adEffects["ad_daily_task"] = doubleDaily;
  rules.notices[kMissionNotice] = canClaim;
  rules.notices[kDailyNotice] = canClaimDaily;
  rules.notices[kAchievementNotice] = canClaimAchievement;
}

}  // namespace dw::sandbox
