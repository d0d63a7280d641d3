/*
 * Checks the text helpers for display: formats filled at run time, shortened amounts, durations,
 * searching, bits and UTF-8. Most tests run a table of results against expected texts; the
 * durations depend on the language, which is kept in the shared string store.
 */
#include "core/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/Ids.h"
#include "core/Strings.h"
#include "core/TextHelpers.h"
#include "core/Utf8.h"

namespace dw {

using Cases = std::initializer_list<std::pair<std::string, std::string_view>>;

// Arguments need not fit the format. Fractions are cut toward zero, surplus values are ignored,
// and a placeholder without a value stays as written. For %d, "12.5" is read as 12, "many" passes
// through, 1e99 stops at the largest int64 and NAN becomes 0.
TEST(Format, FillsAnyFormatWithAnyValues) {
  for (const auto& [got, expected] : Cases{
           {formatText("%d/%d", 2.9, -2.9), "2/-2"},
           {formatText("%02d:%3s|%-3d|", 5, "a", 7), "05:  a|7  |"},
           {formatText("+%0.2f%%", 12), "+12.00%"},
           {formatText("%s %s", 0.1 + 0.2, HeroId("7")), "0.3 7"},
           {formatText("%d and %s", 1), "1 and %s"},
           {formatText("%d", 1, 2), "1"},
           {formatText("%d %d", "12.5", "many"), "12 many"},
           {formatText("%n 50% done %999999d %", 1), "%n 50% done %999999d %"},
           {formatText("%d %d", 1e99, NAN), "9223372036854775807 0"},
           {numberToText(2.0 / 3), "0.66666666666667"},
           {numberToText(-0.0), "0"},
       }) {
    EXPECT_EQ(got, expected);
  }
}

// 1999999 is 1.99M, since rounding would claim 2M. Negative amounts are not shortened, and
// formatGachaNum() drops the fraction of thousands but keeps that of millions.
TEST(Format, AmountsAreCutAndNeverRoundedUp) {
  for (const auto& [got, expected] : Cases{
           {formatNum(999), "999"},
           {formatNum(-5000), "-5000"},
           {formatNum(1050), "1.05K"},
           {formatNum(999999), "999.99K"},
           {formatNum(1999999), "1.99M"},
           {formatNum(1.2345e9), "1.23B"},
           {formatGachaNum(1500), "1K"},
           {formatGachaNum(10.24e6), "10.24M"},
       }) {
    EXPECT_EQ(got, expected);
  }
}

TEST(Format, Durations) {
  // The units below are English words, so the language has to be set first.
  stringStore().setLanguage("en");
  for (const auto& [got, expected] : Cases{
           {convertTime(3725.9), "1:02:05"},
           {convertTime(25 * 3600), "25:00:00"},
           {convertTime(-5), "0:00:00"},
           {convertTimeToMinute(3725), "62:05"},
           {convertTimeToMinute(0), "0:00"},
           {convertTimeToMinute(-1), "00:00"},
           {getRemainTime(59), "under 1 min"},
           {getRemainTime(3600), "1 h"},
           {getRemainTime(86399), "23 h"},
           {getRemainTime(86400), "1 d"},
       }) {
    EXPECT_EQ(got, expected);
  }
}

TEST(Format, SearchIsLiteralAndIgnoresCase) {
  EXPECT_TRUE(checkStringContain("Alpha Union", "UNI"));
  // As a pattern, "A.p" would match "Alp"; as literal text it is not found.
  EXPECT_FALSE(checkStringContain("Alpha Union", "A.p"));
}

TEST(Format, BitsComeMostSignificantFirst) {
  std::array<bool, 32> five{};
  // Index 31 is the lowest bit, so 5 = 4 + 1 sets 29 and 31. A negative number gives no bits at
  // all.
  five[29] = five[31] = true;
  EXPECT_EQ(d2b(5), five);
  EXPECT_EQ(d2b(-5), decltype(five){});
  EXPECT_TRUE(std::ranges::all_of(d2b(0xffffffff), std::identity()));
}

TEST(Utf8, CountsCharactersAndRepairsBadBytes) {
  EXPECT_EQ(utf8Length("破晓a"), 3u);
  EXPECT_EQ(utf8Substring("破晓小队", 1, 2), "晓小");
  EXPECT_EQ(utf8Substring("ab", 5), "");
  // The lone bad byte and the character cut off after two of its three bytes become one
  // replacement mark each.
  EXPECT_EQ(utf8Repair("a\xff-\xe7\xa0"), "a\uFFFD-\uFFFD");
}

}  // namespace dw
