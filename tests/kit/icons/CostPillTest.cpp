/*
 * Checks the row of cost pills that shows the owned amount over the price and marks what the
 * player cannot afford. The pills are built by hand with the child names the code looks for, so no
 * layout is loaded.
 */
#include "kit/icons/CostPill.h"

#include <gtest/gtest.h>

#include "kit/icons/Icons.h"
#include "platform/Ui.h"
#include "session/Session.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

const ItemId kGold("1001");

std::unique_ptr<Node> pill(std::string_view name) {
  auto pill = std::make_unique<Node>();
  pill->setName(std::string(name));
  pill->add<Image>().setName("image_cost");
  pill->add<Text>("").setName("Text_Exp");
  return pill;
}

TEST(CostPill, ShowsWhatIsOwnedOverThePriceInTheShortColourWhileShort) {
  Harness game;
  const Session& session = game.session();
  const int64_t owned = session.getCount(kGold);
  Node row;
  for (const char* name : {"Layout_cost1", "Layout_cost2", "Layout_cost3"}) row.add(pill(name));
  // One price is a single unit above what is owned and the other exactly equal, which pins the
  // limit: owning just enough is not short. The third pill has no cost and must be hidden.
  const ItemCount costs[] = {{.itemid = kGold, .count = owned + 1}, {.itemid = kGold, .count = owned}};
  showCostPills(session, row, "Layout_cost", costs, 3);

  const Text& shortOf = row.child<Text>("Layout_cost1/Text_Exp");
  EXPECT_EQ(shortOf.text(), amountText(owned) + "/" + amountText(owned + 1));
  Text styledBad;
  styledBad.setStyle("bad");
  // If the style were white as well, the colour checks below could not tell a short cost from a
  // covered one.
  EXPECT_NE(styledBad.color(), Color::white());
  EXPECT_EQ(shortOf.color(), styledBad.color());
  EXPECT_EQ(row.child<Text>("Layout_cost2/Text_Exp").color(), Color::white());
  EXPECT_FALSE(row.child("Layout_cost3").visible());
}

}  // namespace
}  // namespace dw
