#pragma once

#include <string_view>
#include <vector>

#include "kit/text/Markup.h"

namespace dw {

inline constexpr Color kMarqueeColor{144, 170, 210};

/// A line of the server, "sentence with %s,rarity,value[,rarity,value]", as coloured text. Only the sentence
/// is read for marks: the values, which players may have written, are shown as they are.
std::vector<MarkupRun> parseBroadcast(std::string_view line);

}  // namespace dw
