/*
 * Computes task positions, reached levels, activity windows and sign-in rewards from the values
 * passed in, without keeping state. Sign-ins go through `signWindow` first, which turns a time
 * into a day and a number; `signReward` then turns that pair into a row key.
 */
#include "properties/world/Tasks.h"

#include "core/Calendar.h"
#include "properties/GameData.h"

namespace dw {
namespace {

constexpr int kSideLines = 8;
constexpr int kBitsPerLine = 4;
constexpr uint32_t kLineMask = 0xf;

constexpr int kSecondSignHour = 8;
constexpr int kFirstSignHour = 17;

}  // namespace

int sideLinePosition(uint32_t task2Record, int line) {
  if (line < 1 || line > kSideLines) return 0;
  return static_cast<int>(task2Record >> (line - 1) * kBitsPerLine & kLineMask);
}

uint32_t withSideLinePosition(uint32_t task2Record, int line, int position) {
  if (line < 1 || line > kSideLines) return task2Record;
  const int shift = (line - 1) * kBitsPerLine;
  // Clears the line's old bits before setting the new ones and leaves the other lines alone. Only
  // 0 to 15 fit: a position of 16 would be stored as 0.
  return (task2Record & ~(kLineMask << shift)) | (position & kLineMask) << shift;
}

int levelReached(const std::vector<GoalLevel>& levels, int64_t count) {
  int reached = 0;
  for (const GoalLevel& level : levels) {
    // The last match wins, so the levels must ascend by `targetcount`.
    if (count >= level.targetcount) reached = level.order;
  }
  return reached;
}

int ActivityWindow::day(int64_t now) const {
  // Counts calendar days, not spans of 24 hours; before `firstDay` the result is 0 or less.
  return static_cast<int>(serverDay(now) - serverDay(firstDay)) + 1;
}

ActivityWindow activityWindow(const ActivityRow& activity, std::optional<int64_t> start) {
  const int64_t own = convertTimeStringToTimestamp(activity.starttime);
  ActivityWindow window{.start = start.value_or(own), .endless = activity.lasttime == -1};
  window.firstDay = activity.starttime.empty() ? window.start : own;
  // A `lasttime` of 7 ends at the last second of the seventh day, counting the start day. For -1
  // this gives an end before the start, so `endless` must be tested first, as `isOver` does.
  window.end = activity.endtime.empty()
                   ? serverMidnight(window.start) + activity.lasttime * kSecondsPerDay - 1
                   : convertTimeStringToTimestamp(activity.endtime);
  return window;
}

SignWindow signWindow(int64_t now) {
  const int hour = serverDate(now).hour;
  if (hour >= kFirstSignHour) return {serverDay(now) + 1, 1};
  return {serverDay(now), hour >= kSecondSignHour ? 2 : 1};
}

const SignRewardRow* signReward(const GameData& data, int64_t registered, int64_t now) {
  const SignWindow window = signWindow(now);
  // Two keys a day: on the day of registration, 10:00 gives key 2, and 18:00 already belongs to
  // the next day and gives 3.
  const int64_t index = (window.day - serverDay(registered)) * 2 + window.number;
  if (index <= data.QX_TASKSANQIAN1.count()) return data.QX_TASKSANQIAN1.find(static_cast<int>(index));
  // Sunday evening is day 8 of its week, not day 1 of the next.
  const int weekday = serverWeekday(now) + static_cast<int>(window.day - serverDay(now));
  // Monday at 07:00 gives key 1 and Sunday evening gives (8 - 1) * 2 + 1 = 15, so the weekly keys
  // run up to 15.
  return data.QX_TASKSANQIAN2.find((weekday - 1) * 2 + window.number);
}

const SignRewardRow* nextSignMilestone(const GameData& data, int totalSigns) {
  for (const SignRewardRow& milestone : data.QX_TASKLEIJI) {
    // Returns the first match, so the milestones must ascend by `targetcount`.
    if (milestone.targetcount > totalSigns) return &milestone;
  }
  return data.QX_TASKLEIJI.empty() ? nullptr : &data.QX_TASKLEIJI.back();
}

}  // namespace dw
