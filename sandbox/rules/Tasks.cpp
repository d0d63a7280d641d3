// Missions: the progress on all three lists, and the claims of the main line.
#include "protocol/tasks.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"
#include "sandbox/state/tasks.pb.h"

namespace dw::sandbox {
namespace {

constexpr int kMainLine = 1;
constexpr int kMissionNotice = 5;

/// The id under which the action that a task asks for is counted.
int counterOf(int targetid) {
  static const std::map<int, int> kShared = {
      {target::kMainStoneDraws, target::kStoneDraws},
      {target::kMainSkillUpgrades, target::kDailySkillUpgrades},
      {target::kMainSlotUpgrades, target::kDailySlotUpgrades},
      {target::kMainPvpMonsters, target::kDailyPvpMonsters},
      {target::kMainBounties, target::kBounties},
      {target::kMainRaidClears, target::kRaidClears},
      {target::kDailyEvents, target::kEvents},
      {target::kDailyBounties, target::kBounties},
      {target::kDailyMines, target::kMinesRobbed},
  };
  const auto shared = kShared.find(targetid);
  return shared == kShared.end() ? targetid : shared->second;
}

int64_t highest(const auto& records, auto figure) {
  int64_t best = 0;
  for (const auto& record : records) best = std::max<int64_t>(best, figure(record));
  return best;
}

int64_t mainLineEvents(const Context& context) {
  const CampaignProgress progress = progressOf(context);
  int64_t events = progress.order;
  for (int stage = 1; stage < progress.stage; ++stage) events += chainLength(context.data, stage);
  return events;
}

int64_t mainProgress(Context& context, int targetid) {
  const auto& book = context.player.hero_book();
  switch (targetid) {
    case target::kMainStage: return progressOf(context).stage;
    case target::kMainEvents: return mainLineEvents(context);
    case target::kMainTeamSize: return context.state<state::Tasks>().largest_team();
    case target::kMainHeroLevel: return highest(book, [](const auto& entry) { return entry.second.level(); });
    case target::kMainHeroRank: return highest(book, [](const auto& entry) { return entry.second.rank(); });
    case target::kMainTalentLevel:
      return highest(context.player.talents(), [](const auto& talent) { return talent.level(); });
    case target::kMainPower: return context.user.zhanlimax();
    default: return countIn(context.ledger.total(), counterOf(targetid));
  }
}

const Mission* currentTask(const Context& context) {
  return context.data.missionLoader.getTask1(asKey(context.user.task1order() + 1));
}

int64_t currentProgress(Context& context) {
  const Mission* task = currentTask(context);
  return task ? std::min(mainProgress(context, task->targetid), task->data.targetcount) : 0;
}

bool canClaim(Context& context) {
  const Mission* task = currentTask(context);
  return task && currentProgress(context) == task->data.targetcount;
}

pb::UserTask& addTask(google::protobuf::RepeatedPtrField<pb::UserTask>& list, int targetid,
                      int64_t progress) {
  pb::UserTask& task = *list.Add();
  task.set_targetid(targetid);
  task.set_process(progress);
  return task;
}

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
    if (talent.level() >= kMasteredLevel) mastered.add_heroid(TalentId(talent.id()).number());
  }
}

void listTasks(Context& context) {
  auto& lists = *context.reply.mutable_usertaskcommand();
  for (const TaskGroup& group : context.data.QX_TASK1) {
    addTask(*lists.mutable_usertask1(), group.targetid, mainProgress(context, group.targetid));
  }
  listSideLines(context, *lists.mutable_usertask2());
  for (const DailyTaskRow& row : context.data.QX_TASK3) {
    addTask(*lists.mutable_usertask3(), row.targetid,
            countIn(context.ledger.today(), counterOf(row.targetid)));
  }
}

/// The main screen shows the current task's count, so every step of it is sent at once.
void reportTasks(Context& context) {
  auto& state = context.state<state::Tasks>();
  state.set_largest_team(std::max<int64_t>(state.largest_team(), std::ssize(membersInUse(context))));
  const int64_t progress = currentProgress(context);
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

void getTaskReward(Context& context, const pb::RequestGetTaskRewardCommand& command) {
  require(command.type() == kMainLine, "sandboxBadRequest");
  require(canClaim(context), "sandboxTaskUnfinished");
  grant(context, currentTask(context)->data.reward);
  context.user.set_task1order(context.user.task1order() + 1);
}

}  // namespace

void addTasksRules(Rulebook& rules) {
  rules.on(userTask);
  rules.on(getTaskReward);
  rules.onReply.push_back(reportTasks);
  rules.notices[kMissionNotice] = canClaim;
}

}  // namespace dw::sandbox
