/*
 * Shows prices as the owned amount over the needed one, for a label, a pill or a numbered row of
 * pills, each built on the one before, so the colour rule stands in one place.
 */
#include "kit/icons/CostPill.h"

#include <fmt/format.h>

#include "kit/icons/Icons.h"
#include "platform/Ui.h"
#include "platform/layout/LayoutBuilder.h"
#include "properties/items/ItemInfo.h"
#include "session/Session.h"

namespace dw {

Color shortColor() {
  return styleColor("bad");
}

Text& showOwnedOfNeeded(Text& label, int64_t owned, int64_t needed) {
  // Owning exactly the price is enough. White is set explicitly so that a reused label loses the
  // short colour.
  return label.setText(amountText(owned) + "/" + amountText(needed))
      .setColor(owned < needed ? shortColor() : Color::white());
}

void showCostPill(const Session& session, const Node& pill, const ItemCount& cost, std::string_view label) {
  pill.child<Image>("image_cost").setImage(getInfoByItem(session.context.data, cost.itemid).imgName);
  showOwnedOfNeeded(pill.child<Text>(label), session.getCount(cost.itemid), cost.count);
}

void showCostPills(const Session& session, const Node& parent, std::string_view prefix,
                   std::span<const ItemCount> costs, int pills) {
  for (int index = 0; index < pills; ++index) {
    // Names count from 1 and costs from 0: two costs over three pills fill 1 and 2 and hide 3.
    Node& pill = parent.child(fmt::format("{}{}", prefix, index + 1));
    pill.setVisible(static_cast<size_t>(index) < costs.size());
    if (pill.visible()) showCostPill(session, pill, costs[index]);
  }
}

}  // namespace dw
