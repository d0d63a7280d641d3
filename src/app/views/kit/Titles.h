#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace dw {

class Image;
class Session;
struct GameData;

/// The ids of the titles that a player holds, ascending.
std::vector<int> getTitleList(const Session& session, int64_t userId);

/// Null for a title that no table has.
std::unique_ptr<Image> getTitleIcon(const GameData& data, int titleId);

}  // namespace dw
