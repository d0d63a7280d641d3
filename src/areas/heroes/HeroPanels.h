#pragma once

#include <functional>
#include <string>
#include <vector>

#include "properties/ItemCount.h"
#include "shell/ViewBase.h"

// Parts that the hero dialogs share.
namespace dw {

struct HeroBase;
struct GrowthValues;

/// "Name" or "Name+3".
std::string nameWithRank(std::string_view name, int rank);

/// The kind's model in `holder`, idling.
void showFigure(Node& holder, const HeroBase& kind, float scale);
/// Tints "newhero_name_bg" and "Image_rare" with the rarity, turns "Image_rare" for ever, and sets the glow
/// "Image_rare_glow".
void showRarity(const Node& root, int quality);

/// Rows "Layout_att1" to "Layout_att4": spirit, vitality, strength and intelligence now and, when given,
/// after the step; without one the arrows and the next values are hidden.
void showGrowthRows(const Node& root, const GrowthValues& now, const GrowthValues* next);

/// The lit and unlit stars of a row that has "star_1" to "star_9", or is filled with them.
void showStarRow(Node& row, int star, float gap);

}  // namespace dw
