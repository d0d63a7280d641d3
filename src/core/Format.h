#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dw {

/// A number as the player reads it: 14 significant digits, no trailing zeros.
std::string numberToText(double value);

/// The whole text as an integer, or nothing.
std::optional<int64_t> parseInteger(std::string_view text);
/// The whole text as a finite number, or nothing.
std::optional<double> parseNumber(std::string_view text);
/// Drops the fraction. Unlike a cast it is defined for every value: it saturates, and NaN gives 0.
int64_t truncateToInteger(double value);

/// The pieces between separators, empty ones included.
std::vector<std::string> split(std::string_view text, char separator);

/// One value for a format: a number, a text, or anything with `str()`, such as an id.
struct FormatValue {
  FormatValue(std::integral auto number) : value(static_cast<int64_t>(number)) {}
  FormatValue(std::floating_point auto number) : value(static_cast<double>(number)) {}
  FormatValue(const std::convertible_to<std::string_view> auto& text) : value(std::string(text)) {}
  template <class T>
  requires requires(const T& t) { t.str(); }
  FormatValue(const T& text) : value(std::string(text.str())) {}

  std::variant<int64_t, double, std::string> value;
};

/// Fills a printf-style format that comes from data: %d (drops a fraction), %s, %f, flags, widths and %%.
/// It never fails: a mark without a value stays as written, and spare values are ignored.
std::string formatValues(std::string_view format, std::span<const FormatValue> values);

template <class... Values>
std::string formatText(std::string_view format, const Values&... values) {
  const std::initializer_list<FormatValue> list{FormatValue(values)...};
  return formatValues(format, {list.begin(), list.size()});
}

/// The conversion letters of a format in order: "ds" for "%3d of %s".
std::string placeholdersOf(std::string_view format);

}  // namespace dw
