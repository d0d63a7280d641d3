/*
 * Converts between UTF-8 and whole code points, so that lengths and substrings count characters
 * and not bytes. Damaged input is replaced while decoding, which repair and substring build on.
 */
#include "core/Utf8.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace dw {

std::u32string utf8Decode(std::string_view text) {
  constexpr char32_t kReplacement = 0xfffd;
  std::u32string characters;
  for (auto at = text.begin(); at != text.end();) {
    const auto invalid = utf8::find_invalid(at, text.end());
    utf8::unchecked::utf8to32(at, invalid, std::back_inserter(characters));
    if (invalid == text.end()) break;
    characters += kReplacement;
    // Skips the bad byte and the continuation bytes after it, so the bytes E2 82 41 give one
    // replacement and then "A".
    at = std::find_if(invalid + 1, text.end(), [](char byte) { return (byte & 0xc0) != 0x80; });
  }
  return characters;
}

std::string utf8Encode(std::u32string_view characters) {
  std::string text;
  utf8::unchecked::utf32to8(characters.begin(), characters.end(), std::back_inserter(text));
  return text;
}

std::string utf8Repair(std::string_view text) {
  return utf8::is_valid(text.begin(), text.end()) ? std::string(text) : utf8Encode(utf8Decode(text));
}

size_t utf8Length(std::string_view text) {
  return utf8Decode(text).size();
}

std::string utf8Substring(std::string_view text, size_t first, size_t count) {
  const std::u32string characters = utf8Decode(text);
  // `substr` throws when the start lies past the end; the clamp gives an empty text instead.
  return utf8Encode(std::u32string_view(characters).substr(std::min(first, characters.size()), count));
}

}  // namespace dw
