/*
 * Checks how an attribute's base and percentage combine into its value, and how a set of
 * attributes is weighed into one whole number.
 */
#include "properties/Attributes.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

using enum Attr;

TEST(Attributes, TheLowerLimitAppliesBeforeThePercentage) {
  EXPECT_EQ(attrValue(arm, 20 - 50, 10), 0);
  // This case shows the order: a limit of -100 raised by half gives -150, while the percentage
  // first would give -225 and then be cut to the limit.
  EXPECT_EQ(attrValue(heal, -150, 50), -150);
  EXPECT_EQ(attrValue(ad, 200, -25), 150);
  EXPECT_EQ(percentOf(ad), ad_per);
  EXPECT_EQ(percentOf(adi), std::nullopt);
}

TEST(Attributes, PowerWeighsThemAndRoundsDown) {
  struct Case {
    std::vector<std::pair<Attr, double>> values;
    int64_t zhanli;
  };
  const Case cases[] = {
      {{{speed, 9}, {hp, 9}}, 0},
      {{{basezhanli, 75}, {ad, 142.2}, {ap, 142.2}}, 643},
      {{{fireup, 10}, {iceup, 20}, {refire, 1}, {redark, 3}}, 800 + 120},
      {{{health, 1}, {vit, 1}, {mr, 1}, {team_ap, 1}, {steal, 1}, {ratingdamage, 1}, {reelement, 1}}, 179},
      {{{health, -0.5}}, -1},
  };
  for (const Case& c : cases) {
    AttrSet set;
    for (const auto& [attr, value] : c.values) set[attr] = value;
    EXPECT_EQ(GET_ZHANLI([&](Attr attr) { return set[attr]; }), c.zhanli);
  }
}

}  // namespace
}  // namespace dw
