#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace dw {

/// "1:02:05"; the hours do not wrap.
std::string convertTime(double seconds);
/// "62:05"
std::string convertTimeToMinute(double seconds);
/// A span in its largest unit, such as "3 h".
std::string getRemainTime(double seconds);
std::string getRemainTimeStr(double seconds);

/// "1.23K", "1.99M", "1.23B": cut, never rounded up, so the player is not shown more than they own.
std::string formatNum(double number);
/// "20K", "10.24M"
std::string formatGachaNum(double number);

/// The 32 bits of a number, most significant first; all zero for a negative one.
std::array<bool, 32> d2b(int64_t number);

/// Whether `search` occurs in `text`, ignoring the case of ASCII letters.
bool checkStringContain(std::string_view text, std::string_view search);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace dw
