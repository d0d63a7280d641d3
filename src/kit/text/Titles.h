#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Ids.h"

namespace dw {

class Image;
class Node;
class RichText;
class Session;
struct GameData;

/// The ids of the titles that a player holds, ascending.
std::vector<int> getTitleList(const Session& session, int64_t userId);

/// Null for a title that no table has.
std::unique_ptr<Image> getTitleIcon(const GameData& data, int titleId);

/// The colour of a player's name: that of the rarest title held.
Color getTitleTextColor(const Session& session, int64_t userId);

/// The name of the title item worn, if any, and then the player's. Anchored at its left middle.
std::unique_ptr<RichText> CreateNameTitle(const GameData& data, std::string_view name, const ItemId& title);

/// A skill's name with its raised level, made to stand in for the plain label `text`.
std::unique_ptr<RichText> replaceRichText(const Node& text, std::string_view name, std::string_view level,
                                          std::string_view extra = {});

}  // namespace dw
