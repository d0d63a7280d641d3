#pragma once

#include <string>
#include <string_view>

namespace dw {

/// 32 hex digits that tell texts apart and give none of them away.
std::string oneWayDigest(std::string_view text);

}  // namespace dw
