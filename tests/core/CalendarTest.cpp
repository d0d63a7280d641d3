/*
 * Checks the conversion between timestamps and date texts in the server's fixed UTC+8, the
 * counting of days by the server's midnight, and the device's own calendar.
 */
#include "core/Calendar.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/Clock.h"

namespace dw {

TEST(Calendar, DateTextsAreUtcPlusEight) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "1970-01-01 08:00:00"},
      {-28801, "1969-12-31 23:59:59"},
      {1709222399, "2024-02-29 23:59:59"},
      {1711846800, "2024-03-31 09:00:00"},  // Europe changes to summer time.
      {ManualClock().seconds(), "2027-01-04 10:00:00"},
  };
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(dateText(time), text);
    EXPECT_EQ(convertTimeStringToTimestamp(text), time);
  }
  EXPECT_EQ(serverWeekday(ManualClock().seconds()), 1);
  // Overflowing fields carry over: month 13 of 2023 is January 2024, and its day 32 is February 1.
  EXPECT_EQ(dateText(serverTime({2023, 13, 32})), "2024-02-01 00:00:00");
  EXPECT_EQ(dateText(std::numeric_limits<int64_t>::max()), "9999-12-31 23:59:59");
}

TEST(Calendar, ReadsOnlyWholeDateTexts) {
  // The second argument cuts the time of day down to midnight.
  EXPECT_EQ(dateText(convertTimeStringToTimestamp("2024-03-31 15:36:38", true)), "2024-03-31 00:00:00");
  for (const char* text : {"", "2024-03-31", "2024-03-3x 15:36:38"}) {
    EXPECT_EQ(convertTimeStringToTimestamp(text), 0) << text;
  }
  EXPECT_EQ(getMonthAndDay("2024-03-31 15:36:38"), "03.31");
  EXPECT_EQ(getMonthAndDay(""), "");
}

TEST(Calendar, DaysTurnAtTheServersMidnight) {
  const int64_t lastSecond = serverTime({2024, 3, 30, 23, 59, 59});
  // Calendar days count, not spans of 24 hours: one second past midnight is already a day ahead.
  EXPECT_EQ(remainDay(lastSecond + 1, lastSecond), 1);
  EXPECT_EQ(remainDay(lastSecond - kSecondsPerDay + 1, lastSecond), 0);
  EXPECT_EQ(remainDay(lastSecond - kSecondsPerDay, lastSecond), -1);
}

TEST(Calendar, TheDevicesOwnCalendarRoundTrips) {
  // One time in January and one in July, so that zones with summer time are tried on both sides of
  // the change.
  for (const int64_t time : {1705000000, 1720000000}) EXPECT_EQ(deviceTime(deviceDate(time)), time);
}

}  // namespace dw
