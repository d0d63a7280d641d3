/*
 * Judges text typed by players against a TextRule and derives the key by which names are compared.
 * The text is decoded into code points, screened for characters that may not appear, trimmed if it
 * is a name, measured, tested for reading as a battle, and only then matched against the filtered
 * words. The first test that fails ends the check with its refusal key and no text. The functions
 * keep no state of their own, and the key is computed apart from the check.
 */
#include "sandbox/Input.h"

#include <utf8proc.h>

#include <algorithm>
#include <cassert>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "battle/FightRecord.h"
#include "properties/SensitiveWords.h"
#include "sandbox/Context.h"

namespace dw::sandbox {
namespace {

using CodePoint = utf8proc_int32_t;

// Unicode files it under symbols, not space separators, so `isBlank` has to name it.
constexpr CodePoint kBrailleBlank = 0x2800;
constexpr std::string_view kStars = "***";
constexpr size_t kShortestWord = 2;

std::optional<std::vector<CodePoint>> decode(std::string_view text) {
  std::vector<CodePoint> points;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  for (utf8proc_ssize_t at = 0; at < std::ssize(text);) {
    CodePoint point = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes + at, std::ssize(text) - at, &point);
    // Stops at malformed bytes, and at a zero length, which would otherwise loop forever. Empty
    // text gives an empty vector, not a failure.
    if (length <= 0) return std::nullopt;
    points.push_back(point);
    at += length;
  }
  return points;
}

std::string encode(std::span<const CodePoint> points) {
  std::string text;
  for (const CodePoint point : points) {
    utf8proc_uint8_t bytes[4];
    // `append` reads the buffer only after its arguments are evaluated, so the encoder has filled
    // it by then.
    text.append(reinterpret_cast<const char*>(bytes), utf8proc_encode_char(point, bytes));
  }
  return text;
}

/// Controls, formats (zero-width and direction marks), separators of lines, and what has no meaning yet.
bool isControl(CodePoint point) {
  switch (utf8proc_category(point)) {
    case UTF8PROC_CATEGORY_CC:
    case UTF8PROC_CATEGORY_CF:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CS:
    case UTF8PROC_CATEGORY_CO:
    // Unassigned is judged by the linked library's tables, so a character newer than they are is
    // refused.
    case UTF8PROC_CATEGORY_CN: return true;
    default: return false;
  }
}

bool isVariationSelector(CodePoint point) {
  // The supplementary selectors from U+E0100 are left out, so `check` refuses them even in a post.
  return point >= 0xFE00 && point <= 0xFE0F;
}

/// Drawn as nothing at all: fillers, joiners, variation selectors and the marks that only steer others.
bool isInvisible(CodePoint point) {
  return utf8proc_get_property(point)->ignorable;
}

/// Drawn as an empty space.
bool isBlank(CodePoint point) {
  return utf8proc_category(point) == UTF8PROC_CATEGORY_ZS || point == kBrailleBlank;
}

/// How the client counted the text: each star of a filtered word stands for the shortest word.
size_t lengthOf(std::string_view text, size_t points, const TextRule& rule) {
  if (rule.words != TextRule::Words::Star) return points;
  size_t stars = 0;
  // Matches don't overlap: "hi ***" has 6 points and counts as 5, "******" counts as 4, and "****"
  // as 3. Stars that the player typed count the same way.
  for (size_t at = text.find(kStars); at != std::string_view::npos;
       at = text.find(kStars, at + kStars.size()))
    ++stars;
  return points - stars * (kStars.size() - kShortestWord);
}

/// The board shows a text of two bars around a readable record as a battle.
bool readsAsSharedFight(const GameData& data, std::string_view text) {
  if (text.starts_with("x|")) return true;
  const size_t first = text.find('|');
  if (first == std::string_view::npos) return false;
  const size_t second = text.find('|', first + 1);
  if (second == std::string_view::npos) return false;
  // The third bar is optional: "a|b|c" and "a|b|c|d" both give "b" as info and "c" as steps.
  const size_t third = std::min(text.find('|', second + 1), text.size());
  const std::string_view info = text.substr(first + 1, second - first - 1);
  const std::string_view steps = text.substr(second + 1, third - second - 1);
  return !info.empty() && !steps.empty() && readFightRecord(data, info, steps).has_value();
}

// `data` may be null only for a name whose rule ignores the filtered words; every other path
// dereferences it.
CheckedText check(const GameData* data, std::string_view text, const TextRule& rule) {
  // No character takes more than four bytes: a flood is refused before it is read.
  constexpr size_t kMostBytesPerCharacter = 4;
  if (text.size() > rule.maxLength * kMostBytesPerCharacter) return {.refusal = "sandboxTooLong"};
  auto points = decode(text);
  if (!points || std::ranges::any_of(*points, isControl)) return {.refusal = "sandboxBadText"};
  std::string kept(text);
  if (rule.isName) {
    if (std::ranges::any_of(*points, isInvisible)) return {.refusal = "sandboxBadName"};
    const auto first = std::ranges::find_if_not(*points, isBlank);
    // For "  ab " the range covers just "ab"; blanks inside a name stay. With nothing but blanks,
    // `first` is the end and `last` the beginning, hence the test with >=.
    const auto last = std::find_if_not(points->rbegin(), points->rend(), isBlank).base();
    if (first >= last) return {.refusal = "sandboxBadName"};
    // The iterators point into `points`, so the new vector is built in full before it replaces the
    // old.
    points = std::vector<CodePoint>(first, last);
    kept = encode(*points);
  } else if (std::ranges::any_of(*points, [](CodePoint point) {
               return isInvisible(point) && !isVariationSelector(point);
             })) {
    return {.refusal = "sandboxBadText"};
  }
  // Measured after trimming but before starring, so outer blanks cost a name nothing and stars put
  // in below cannot make a text too long.
  if (lengthOf(kept, points->size(), rule) > rule.maxLength) return {.refusal = "sandboxTooLong"};
  // Names are never read as the content of a post.
  if (!rule.isName && readsAsSharedFight(*data, kept)) return {.refusal = "sandboxBadText"};
  switch (rule.words) {
    case TextRule::Words::Refuse:
      if (replaceSensitiveWords(*data, kept) != kept) return {.refusal = "sensitiveWords"};
      break;
    case TextRule::Words::Star: kept = replaceSensitiveWords(*data, kept); break;
    case TextRule::Words::Ignore: break;
  }
  return {.text = std::move(kept)};
}

}  // namespace

CheckedText checkText(const GameData& data, std::string_view text, const TextRule& rule) {
  return check(&data, text, rule);
}

CheckedText checkText(std::string_view name, const TextRule& rule) {
  assert(rule.isName && rule.words == TextRule::Words::Ignore);
  return check(nullptr, name, rule);
}

std::string requireText(const GameData& data, std::string_view text, const TextRule& rule) {
  CheckedText checked = checkText(data, text, rule);
  // Tests the refusal, not the text, since an empty message can pass under a starring rule.
  if (!checked.refusal.empty()) refuse(checked.refusal);
  return std::move(checked.text);
}

bool isReadableFight(const GameData& data, std::string_view info, std::string_view steps) {
  constexpr size_t kMaxRecordText = 256 << 10;
  // The sizes come first, so that an oversized record is never parsed.
  return info.size() <= kMaxRecordText && steps.size() <= kMaxRecordText &&
         readFightRecord(data, info, steps).has_value();
}

std::string nameKey(std::string_view name) {
  utf8proc_uint8_t* mapped = nullptr;
  const utf8proc_ssize_t length =
      utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()), std::ssize(name), &mapped,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                                  UTF8PROC_CASEFOLD | UTF8PROC_IGNORE));
  // The library allocates the result with malloc; owning it before the length test frees it on
  // every return.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
  if (length < 0) return std::string(name);  // not UTF-8, which no kept name is
  std::vector<CodePoint> points = decode({reinterpret_cast<const char*>(mapped), static_cast<size_t>(length)})
                                      .value_or(std::vector<CodePoint>{});
  std::erase_if(points, isInvisible);
  // Makes every kind of blank compare equal, though runs are not collapsed: "a b" and "a  b" keep
  // different keys.
  std::ranges::replace_if(points, isBlank, ' ');
  const auto first = std::ranges::find_if_not(points, isBlank);
  const auto last = std::find_if_not(points.rbegin(), points.rend(), isBlank).base();
  return first < last ? encode({first, last}) : std::string();
}

}  // namespace dw::sandbox
