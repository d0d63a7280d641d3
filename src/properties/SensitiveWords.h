#pragma once

#include <string>
#include <string_view>

namespace dw {

struct GameData;

/// The text with each entry of SENSITIVE_WORDS, matched byte for byte, replaced by "***".
/// A name is refused when this changes it.
std::string replaceSensitiveWords(const GameData& data, std::string_view text);

}  // namespace dw
