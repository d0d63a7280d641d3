/*
 * Names are handled as code points, not bytes. `cleanName` decodes the text, refuses hidden
 * characters, trims it and encodes what is left; `nameKey` folds a kept name into the form by
 * which two names are compared. The key is for comparing and is not the name as kept.
 */
#include "sandbox/Names.h"

#include <utf8proc.h>

#include <memory>
#include <vector>

namespace dw::sandbox {
namespace {

std::optional<std::vector<utf8proc_int32_t>> decode(std::string_view text) {
  std::vector<utf8proc_int32_t> points;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (utf8proc_ssize_t at = 0; at < std::ssize(text);) {
    utf8proc_int32_t point = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes + at, std::ssize(text) - at, &point);
    // A negative length marks invalid UTF-8; stopping at zero too keeps the loop from standing
    // still.
    if (length <= 0) return std::nullopt;
    points.push_back(point);
    at += length;
  }
  return points;
}

bool isSpace(utf8proc_int32_t point) {
  return utf8proc_category(point) == UTF8PROC_CATEGORY_ZS;
}

bool isHidden(utf8proc_int32_t point) {
  const utf8proc_category_t category = utf8proc_category(point);
  return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF ||
         category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP ||
         category == UTF8PROC_CATEGORY_CS || category == UTF8PROC_CATEGORY_CO ||
         category == UTF8PROC_CATEGORY_CN;
}

}  // namespace

std::optional<std::string> cleanName(std::string_view text, size_t maxLength) {
  const auto points = decode(text);
  if (!points || std::ranges::any_of(*points, isHidden)) return std::nullopt;
  auto first = std::ranges::find_if_not(*points, isSpace);
  auto last = std::find_if_not(points->rbegin(), points->rend(), isSpace).base();
  // For three spaces, `first` ends at 3 and `last` at 0, so a blank or empty name is refused here.
  // The length counts code points: an accented letter written as a base and a combining mark takes
  // two.
  if (first >= last || static_cast<size_t>(last - first) > maxLength) return std::nullopt;
  std::string name;
  for (; first != last; ++first) {
    utf8proc_uint8_t bytes[4];
    name.append(reinterpret_cast<const char*>(bytes), utf8proc_encode_char(*first, bytes));
  }
  return name;
}

std::string nameKey(std::string_view name) {
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()), std::ssize(name), &mapped,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                                  UTF8PROC_CASEFOLD));
  // `utf8proc_map` allocates its result with malloc, so it must go back through `free`; on failure
  // the pointer is null, which `free` accepts.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
  // Only invalid text fails, and `cleanName` has refused that already.
  return length < 0 ? std::string(name) : std::string(reinterpret_cast<const char*>(mapped), length);
}

}  // namespace dw::sandbox
