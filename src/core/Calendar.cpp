/*
 * Turns epoch seconds into calendar fields and back, by plain arithmetic for the server's calendar
 * and through the C library's local time for the device's. On the server side the day number from
 * serverDay is the base: midnight, weekday, date fields and day differences derive from it. Date
 * text is printed from serverDate's fields, and parsing it ends in serverTime.
 */
#include "core/Calendar.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <ctime>

namespace dw {
namespace {

constexpr size_t kDateTextLength = 19;
// Times come from the wire; the years 1 to 9999 keep the arithmetic below from overflowing.
constexpr int64_t kEarliest = -62135596800;
// The last second of 9999 on the server's calendar, not in UTC, so that adding the offset never
// gives a five-digit year.
constexpr int64_t kLatest = 253402271999;

// Rounds down where C++ division rounds towards zero, for a positive divisor: -1 / 86400 is 0 with
// remainder -1, so the result is day -1.
int64_t floorDiv(int64_t value, int64_t divisor) {
  return value / divisor - (value % divisor < 0 ? 1 : 0);
}

std::tm deviceFields(int64_t time) {
  const std::time_t value = std::clamp(time, kEarliest, kLatest);
  std::tm fields{};
  localtime_r(&value, &fields);
  return fields;
}

}  // namespace

int64_t serverDay(int64_t time) {
  return floorDiv(std::clamp(time, kEarliest, kLatest) + kServerUtcOffset, kSecondsPerDay);
}

int64_t serverMidnight(int64_t time) {
  return serverDay(time) * kSecondsPerDay - kServerUtcOffset;
}

int serverWeekday(int64_t time) {
  const std::chrono::sys_days day{std::chrono::days(serverDay(time))};
  return static_cast<int>(std::chrono::weekday(day).iso_encoding());
}

DateTime serverDate(int64_t time) {
  const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(serverDay(time)))};
  // The time is clamped as serverDay clamps it; otherwise one out of range would give seconds
  // outside 0 to 86399.
  const int seconds = static_cast<int>(std::clamp(time, kEarliest, kLatest) - serverMidnight(time));
  return {.year = static_cast<int>(date.year()),
          .month = static_cast<int>(static_cast<unsigned>(date.month())),
          .day = static_cast<int>(static_cast<unsigned>(date.day())),
          .hour = seconds / 3600,
          .minute = seconds / 60 % 60,
          .second = seconds % 60};
}

int64_t serverTime(const DateTime& date) {
  using namespace std::chrono;
  // Adding months carries into the year, so month 13 becomes January of the next. Days are added
  // afterwards as a plain count.
  const sys_days first{(year(date.year) / January + months(date.month - 1)) / 1};
  const int64_t day = first.time_since_epoch().count() + date.day - 1;
  return day * kSecondsPerDay + date.hour * kSecondsPerHour + date.minute * kSecondsPerMinute + date.second -
         kServerUtcOffset;
}

std::string dateText(int64_t time) {
  const DateTime d = serverDate(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", d.year, d.month, d.day, d.hour, d.minute,
                     d.second);
}

int64_t convertTimeStringToTimestamp(std::string_view text, bool onlyDay) {
  if (text.size() != kDateTextLength) return 0;
  bool valid = true;
  const auto field = [&](size_t start, size_t length) {
    int value = 0;
    const char* end = text.data() + start + length;
    // Parsing stops at the first character that is no digit, so a field with one inside ends early
    // and spoils the whole text.
    valid &= std::from_chars(text.data() + start, end, value).ptr == end;
    return value;
  };
  const DateTime date{field(0, 4), field(5, 2), field(8, 2), field(11, 2), field(14, 2), field(17, 2)};
  if (!valid) return 0;
  return serverTime(onlyDay ? DateTime{date.year, date.month, date.day} : date);
}

std::string getMonthAndDay(std::string_view text) {
  if (text.size() != kDateTextLength) return "";
  return fmt::format("{}.{}", text.substr(5, 2), text.substr(8, 2));
}

int64_t remainDay(int64_t time, int64_t now) {
  return serverDay(time) - serverDay(now);
}

DateTime deviceDate(int64_t time) {
  const std::tm f = deviceFields(time);
  return {f.tm_year + 1900, f.tm_mon + 1, f.tm_mday, f.tm_hour, f.tm_min, f.tm_sec};
}

int64_t deviceTime(const DateTime& date) {
  std::tm fields{.tm_sec = date.second,
                 .tm_min = date.minute,
                 .tm_hour = date.hour,
                 .tm_mday = date.day,
                 .tm_mon = date.month - 1,
                 .tm_year = date.year - 1900,
                 .tm_isdst = -1};
  return std::mktime(&fields);
}

}  // namespace dw
