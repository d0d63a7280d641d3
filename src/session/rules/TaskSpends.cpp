/*
 * Builds the spends for claiming tasks, each pairing a reward with the proof that the claim went
 * through. The proof is relative to the progress at the time of the call, so a spend has to be
 * made before its claim changes the session. Main, side and daily tasks are proved by a figure of
 * the player, achievements by a check of their own list.
 */
#include "session/rules/TaskSpends.h"

#include <fmt/format.h>

#include <algorithm>

#include "properties/GameData.h"
#include "properties/world/Tasks.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/ActivityProgress.h"
#include "session/rules/NotedSpends.h"

namespace dw {
namespace {

constexpr auto kNothing = std::span<const ItemCount>{};

}  // namespace

Spend mainTaskSpend(const Session& session) {
  const int before = session.myCommon._task1Order;
  // With 5 tasks done, this looks up task 6 and the mark is reached at 6. Without a next task the
  // reward is empty but the mark remains.
  const Mission* task = session.context.data.missionLoader.getTask1(before + 1);
  return markedSpend(task ? std::span(task->data.reward) : kNothing,
                     {.figure = "task1Order", .bound = before + 1});
}

Spend sideTaskSpend(const Session& session, const std::string& line) {
  // The line has to begin with a number, or stoi throws. The figure's name is built from the
  // number, as figureOf reads it back.
  const int number = std::stoi(line);
  const int before = sideLinePosition(static_cast<uint32_t>(session.myCommon._task2Record), number);
  const Mission* task = session.context.data.missionLoader.getTask2(line, before + 1);
  return markedSpend(task ? std::span(task->data.reward) : kNothing,
                     {.figure = fmt::format("sideLine{}", number), .bound = before + 1});
}

Spend dailyTaskSpend(const Session& session, int order) {
  const auto& rows = session.context.data.QX_TASK3;
  const auto row = std::ranges::find(rows, order, &DailyTaskRow::order);
  // An unknown order gives an empty spend without reward or mark.
  if (row == rows.end()) return {};
  // Claimed today, as the list of tasks asked for after the read says.
  return notedSpend({.rewards = row->reward,
                     .mark = SpendMark{.figure = fmt::format("dailyTask{}", row->targetid), .bound = 1},
                     .ask = "tasks"});
}

Spend achievementSpend(const Session& session, const std::string& id, int claimed) {
  const auto& rows = session.context.data.QX_TASKCHENGJIU;
  const auto row = std::ranges::find(rows, id, &AchievementRow::id);
  // `claimed` is also the index of the next level: with 2 claimed, order[2] is the third, and the
  // list proves it once completeId is above 2.
  if (row == rows.end() || claimed >= std::ssize(row->order)) return {};
  Spend spend = Spend::giving(row->order[static_cast<size_t>(claimed)].reward,
                              [id, claimed](const Session&, const pb::ResponseCommand& list) {
                                const auto achieved = userAchieveList(list);
                                const auto found = achieved.find(id);
                                return found != achieved.end() && found->second.completeId > claimed;
                              });
  // The check above reads an achievement list, so this asks for that list to be sent.
  spend.ask = [](pb::RequestCommand& ask) { ask.mutable_achievelistcommand(); };
  return spend;
}

}  // namespace dw
