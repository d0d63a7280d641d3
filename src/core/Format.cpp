/*
 * Fills printf-like marks in a text with typed values, and converts between numbers and text.
 * formatValues and placeholdersOf both walk the format with scan, so they agree on what is a mark
 * and what is a plain percent sign. For each mark, fill converts the value to the type that the
 * mark's last letter demands before fmt sees it.
 */
#include "core/Format.h"

#include <fmt/printf.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace dw {
namespace {

/// The length of the mark that `text` starts with; 0 when its "%" is just a percent sign.
size_t markLength(std::string_view text) {
  size_t at = 1;
  const auto skip = [&](std::string_view allowed, size_t most) {
    for (; most > 0 && at < text.size() && allowed.find(text[at]) != std::string_view::npos; --most) ++at;
  };
  constexpr std::string_view kDigits = "0123456789";
  skip("-+0", 3);
  skip(kDigits, 2);
  if (at < text.size() && text[at] == '.') {
    ++at;
    skip(kDigits, 2);
  }
  const size_t letter = at;
  skip("dfs", 1);
  // Without a closing letter there is no mark: in "50% off" the space stops the search at once,
  // while "%05.1f" gives 6.
  return at > letter ? at : 0;
}

template <class OnText, class OnMark>
void scan(std::string_view format, OnText onText, OnMark onMark) {
  for (size_t percent; (percent = format.find('%')) != std::string_view::npos;) {
    onText(format.substr(0, percent));
    format.remove_prefix(percent);
    if (const size_t length = markLength(format)) {
      onMark(format.substr(0, length));
      format.remove_prefix(length);
    } else {
      onText("%");
      // "%%" is consumed whole and prints one sign. At least one character goes in each round, so
      // the loop ends.
      format.remove_prefix(format.starts_with("%%") ? 2 : 1);
    }
  }
  onText(format);
}

std::string fill(std::string_view mark, int64_t value) {
  if (mark.back() == 's') return fmt::sprintf(mark, std::to_string(value));
  return mark.back() == 'd' ? fmt::sprintf(mark, value) : fmt::sprintf(mark, static_cast<double>(value));
}

std::string fill(std::string_view mark, double value) {
  if (mark.back() == 's') return fmt::sprintf(mark, numberToText(value));
  // A fraction is cut off, not rounded: 2.9 under "%d" prints 2.
  return mark.back() == 'd' ? fill(mark, truncateToInteger(value)) : fmt::sprintf(mark, value);
}

std::string fill(std::string_view mark, const std::string& value) {
  if (mark.back() == 's') return fmt::sprintf(mark, value);
  const auto number = parseNumber(value);
  // Text that is no number replaces the mark as it stands, without width or padding.
  return number ? fill(mark, *number) : value;
}

template <class Number>
std::optional<Number> parse(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so "12a" is refused, as are the empty text and a number too
  // large for the type.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string numberToText(double value) {
  // Negative zero equals 0 and so prints as "0". Fourteen digits hide binary rounding: 0.1 + 0.2
  // prints "0.3".
  return fmt::format("{:.14g}", value == 0 ? 0.0 : value);
}

std::optional<int64_t> parseInteger(std::string_view text) {
  return parse<int64_t>(text);
}

std::optional<double> parseNumber(std::string_view text) {
  const auto value = parse<double>(text);
  // The parser also accepts "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

int64_t truncateToInteger(double value) {
  if (std::isnan(value)) return 0;
  // Casting a double outside the integer's range is undefined, so both ends are caught first.
  if (value >= 0x1p63) return std::numeric_limits<int64_t>::max();
  return value <= -0x1p63 ? std::numeric_limits<int64_t>::min() : static_cast<int64_t>(value);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  // The rest after the last separator is a piece even when empty: "a," gives two, and an empty
  // text gives one.
  pieces.emplace_back(text);
  return pieces;
}

std::string formatValues(std::string_view format, std::span<const FormatValue> values) {
  std::string result;
  size_t used = 0;
  const auto append = [&](std::string_view text) { result += text; };
  scan(format, append, [&](std::string_view mark) {
    // Marks left over when the values run out stay in the text as written; surplus values are
    // ignored.
    if (used == values.size()) return append(mark);
    append(std::visit([&](const auto& value) { return fill(mark, value); }, values[used++].value));
  });
  return result;
}

std::string placeholdersOf(std::string_view format) {
  std::string letters;
  scan(
      format, [](std::string_view) {}, [&](std::string_view mark) { letters += mark.back(); });
  return letters;
}

}  // namespace dw
