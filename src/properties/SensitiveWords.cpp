/*
 * Applies the words one after another in table order, so each is matched against what earlier
 * replacements left.
 */
#include "properties/SensitiveWords.h"

#include "core/TextHelpers.h"
#include "properties/GameData.h"

namespace dw {

std::string replaceSensitiveWords(const GameData& data, std::string_view text) {
  std::string filtered(text);
  for (const std::string& word : data.SENSITIVE_WORDS) filtered = replaceAll(filtered, word, "***");
  return filtered;
}

}  // namespace dw
