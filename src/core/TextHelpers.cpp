/*
 * Turns durations and amounts into short display texts, and holds a few small helpers for bits and
 * strings. Fractions are dropped before the integer arithmetic, so the figures are cut and not
 * rounded.
 */
#include "core/TextHelpers.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Calendar.h"
#include "core/Strings.h"

namespace dw {
namespace {

std::string inUnits(double number, int64_t unit, char suffix) {
  // Counts whole hundredths of the unit: 1,999,999 in millions is 1,999,999 / 10,000 = 199, which
  // reads "1.99M".
  const int64_t hundredths = truncateToInteger(number) / (unit / 100);
  return fmt::format("{}.{:02}{}", hundredths / 100, hundredths % 100, suffix);
}

}  // namespace

std::string convertTime(double seconds) {
  const int64_t whole = std::max<int64_t>(truncateToInteger(seconds), 0);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string convertTimeToMinute(double seconds) {
  if (seconds < 0) return "00:00";
  const int64_t whole = truncateToInteger(seconds);
  return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

std::string getRemainTime(double seconds) {
  const int64_t whole = truncateToInteger(seconds);
  // Also takes zero and negative spans. Below, division drops the remainder, so a span just short
  // of two hours reads as one.
  if (whole < kSecondsPerMinute) return MY_STRING("lessMin", 1);
  if (whole < kSecondsPerHour) return MY_STRING("min", whole / kSecondsPerMinute);
  if (whole < kSecondsPerDay) return MY_STRING("hour", whole / kSecondsPerHour);
  return MY_STRING("day", whole / kSecondsPerDay);
}

std::string getRemainTimeStr(double seconds) {
  return fmt::format("({}{})", MY_STRING("remainTime"), getRemainTime(seconds));
}

std::string formatNum(double number) {
  if (number >= 1e9) return inUnits(number, 1'000'000'000, 'B');
  if (number >= 1e6) return inUnits(number, 1'000'000, 'M');
  if (number >= 1e3) return inUnits(number, 1000, 'K');
  return numberToText(number);
}

std::string formatGachaNum(double number) {
  if (number >= 1e6) return inUnits(number, 1'000'000, 'M');
  // Thousands lose their decimals here, unlike in `formatNum`: 20,999 gives "20K".
  if (number >= 1e3) return fmt::format("{}K", truncateToInteger(number) / 1000);
  return numberToText(number);
}

std::array<bool, 32> d2b(int64_t number) {
  std::array<bool, 32> bits{};
  // Index 0 holds bit 31, so 5 sets indexes 29 and 31. Bits above 31 are dropped.
  for (size_t i = 0; number > 0 && i < bits.size(); ++i) bits[i] = (number >> (31 - i)) & 1;
  return bits;
}

bool checkStringContain(std::string_view text, std::string_view search) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  // An empty search needs its own test, since its match would be an empty range, just like a
  // failure.
  return search.empty() || !std::ranges::search(text, search, {}, lower, lower).empty();
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match forever without advancing. Inserted text is not searched again:
  // "aa" to "b" turns "aaa" into "ba".
  for (size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

}  // namespace dw
