#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/Color.h"
#include "properties/ItemCount.h"

namespace dw {

class Node;
class Session;
class Text;

/// The colour of an amount that falls short of a price: the style sheet's "bad".
Color shortColor();

/// "owned/needed", in the short colour while fewer are owned.
Text& showOwnedOfNeeded(Text& label, int64_t owned, int64_t needed);

/// A cost pill: "image_cost" shows the item, and `label` what the player owns of it over the price.
void showCostPill(const Session& session, const Node& pill, const ItemCount& cost,
                  std::string_view label = "Text_Exp");
/// Pills `prefix`1, `prefix`2, ... for the costs in order; one without a cost is hidden.
void showCostPills(const Session& session, const Node& parent, std::string_view prefix,
                   std::span<const ItemCount> costs, int pills);

}  // namespace dw
