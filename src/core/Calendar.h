#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The server's calendar is UTC+8 whatever the device's zone, so it is plain arithmetic on epoch seconds.
namespace dw {

inline constexpr int64_t kSecondsPerMinute = 60;
inline constexpr int64_t kSecondsPerHour = 3600;
inline constexpr int64_t kSecondsPerDay = 86400;
inline constexpr int64_t kServerUtcOffset = 8 * kSecondsPerHour;

struct DateTime {
  int year = 1970;
  int month = 1;  ///< 1 to 12
  int day = 1;    ///< 1 to 31
  int hour = 0;
  int minute = 0;
  int second = 0;

  bool operator==(const DateTime&) const = default;
};

DateTime serverDate(int64_t time);
/// Fields past their range carry over: day 32 of January is 1 February.
int64_t serverTime(const DateTime& date);
/// Days since 1970-01-01 on the server's calendar; equal for two times of one day.
int64_t serverDay(int64_t time);
int64_t serverMidnight(int64_t time);
/// 1 is Monday, 7 is Sunday.
int serverWeekday(int64_t time);

/// The server's date text, "2027-01-04 10:00:00".
std::string dateText(int64_t time);
/// Reads a date text; 0 for anything else.
int64_t convertTimeStringToTimestamp(std::string_view text, bool onlyDay = false);
/// "03.31" of a date text; "" for anything else.
std::string getMonthAndDay(std::string_view text);
/// Calendar days from `now` to `time`: 0 today, 1 tomorrow, -1 yesterday.
int64_t remainDay(int64_t time, int64_t now);

/// The device's own calendar, for what belongs to the player's day and not the server's.
DateTime deviceDate(int64_t time);
int64_t deviceTime(const DateTime& date);

}  // namespace dw
