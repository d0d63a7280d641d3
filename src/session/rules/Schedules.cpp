/*
 * Tells when shops and the daily sign-in have something new, by comparing visit or sign times with
 * fixed hours of the server's day. Visits are written to one file per server and shop, and
 * loadShopEnterTimestampEx holds them against the latest refresh, while updateRedTipsShop watches
 * the running clock instead.
 */
#include "session/rules/Schedules.h"

#include <algorithm>
#include <array>

#include "core/Calendar.h"
#include "core/Files.h"
#include "core/Format.h"
#include "session/Session.h"

namespace dw {
namespace {

constexpr std::array kSignHours = {6, 15};

std::string visitFile(const Session& session, std::string_view name) {
  // The server id leads the name, so visits on one server don't hide a refresh on another.
  return fmt::format("{}{}", session.myCommon._serverId, name);
}

int64_t lastRefresh(int64_t now, const RefreshHours& hours) {
  // With hours 6 and 15, 10:30 gives today's 6:00. At 3:00 no hour has come yet, so the last one
  // of yesterday counts, 15:00.
  const auto next = std::ranges::upper_bound(hours, serverDate(now).hour);
  return next == hours.begin() ? getHourTimeStamp(now, hours.back()) - kSecondsPerDay
                               : getHourTimeStamp(now, *std::prev(next));
}

}  // namespace

void setShopEnterTimestampEx(const Session& session, std::string_view name) {
  session.context.files.writeContent(visitFile(session, name),
                                     std::to_string(session.getCurrentServerTime()));
}

bool loadShopEnterTimestampEx(const Session& session, std::string_view name, const RefreshHours& hours) {
  if (hours.empty()) return false;
  const std::string content = session.context.files.readContent(visitFile(session, name)).value_or("");
  // A missing or unreadable file reads as 0, so a shop never visited counts as refreshed.
  return parseInteger(content).value_or(0) <= lastRefresh(session.getCurrentServerTime(), hours);
}

bool loadShopEnterTimestamp(const Session& session, int refreshHour, std::string_view name) {
  return loadShopEnterTimestampEx(session, name, {refreshHour});
}

bool updateRedTipsShop(int64_t now, const RefreshHours& hours, std::optional<int>& lastHour) {
  const int hour = serverDate(now).hour;
  const std::optional<int> before = std::exchange(lastHour, hour);
  if (!before || *before == hour || hours.empty()) return false;
  // The first hour after the previous one, wrapping past midnight to the front. With hours 6 and
  // 15, going from 14 to 15 is true, but from 23 to 0 is false, since 6 comes next.
  const auto next = std::ranges::upper_bound(hours, *before);
  return hour == (next == hours.end() ? hours.front() : *next);
}

int64_t getHourTimeStamp(int64_t now, int hour) {
  return serverMidnight(now) + (hour >= 24 ? 0 : hour) * kSecondsPerHour;
}

int getHasPassDay(int64_t now, std::string_view date) {
  if (date.empty()) return 0;
  // Counts from midnight of the date's day: 5 hours later is day 1, 25 hours later is day 2.
  const int64_t elapsed = now - convertTimeStringToTimestamp(date, /*onlyDay=*/true);
  return elapsed < 0 ? 0 : static_cast<int>(elapsed / kSecondsPerDay) + 1;
}

int getHasStartRegist(const Session& session) {
  return getHasPassDay(session.getCurrentServerTime(), session.myCommon._registerTime);
}

SignStatus updateSignRedtips(int64_t now, int64_t lastSignTime) {
  // Starts from tomorrow's first hour, which stands once today's last has passed. At 10:00 the
  // loop lowers it to 5 hours, for 15:00, and a last sign at 5:00 allows signing because 6:00 has
  // opened since.
  SignStatus status{.secondsToNext = getHourTimeStamp(now, kSignHours.front()) + kSecondsPerDay - now};
  for (const int hour : kSignHours) {
    const int64_t opens = getHourTimeStamp(now, hour);
    if (opens >= now) status.secondsToNext = std::min(status.secondsToNext, opens - now);
    if (opens <= now && lastSignTime < opens) status.canSign = true;
  }
  return status;
}

SignStatus updateSignRedtips(const Session& session) {
  return updateSignRedtips(session.getCurrentServerTime(),
                           convertTimeStringToTimestamp(session.myCommon._lastSignTime));
}

}  // namespace dw
