/*
 * Checks how a total is divided over the shots of a burst, and which attacks count as hurting.
 */
#include <gtest/gtest.h>

#include "areas/battle/PlayedAttack.h"

namespace dw {
namespace {

TEST(PlayedAttack, ABurstSplitsALossAndAGainAlike) {
  // Each shot takes the floored share and the last takes the rest: 100 over 3 gives 33, 33 and 34,
  // while -100 gives -34, -34 and -32.
  const struct {
    double total;
    size_t shots;
    double each;
    double last;
  } cases[] = {{100, 3, 33, 34}, {-100, 3, -34, -32}, {7, 7, 1, 1},
               {5, 2, 2, 3},     {-5, 2, -3, -2},     {0, 4, 0, 0}};
  for (const auto& [total, shots, each, last] : cases) {
    SCOPED_TRACE(total);
    const BySide<double> shot = burstShot({total, -total}, shots);
    EXPECT_EQ(shot.player, each);
    EXPECT_EQ(total - shot.player * static_cast<double>(shots - 1), last);
    // Swapping the sides must swap the shares.
    EXPECT_EQ(shot.enemy, burstShot({-total, total}, shots).player);
  }
}

TEST(PlayedAttack, AHealMakesItsHealerReactAndNoHurtNobody) {
  PlayedAttack heal;
  heal.damage = 120;
  heal.isHeal = true;
  EXPECT_TRUE(heal.hurts());
  heal.no_hurt = true;
  EXPECT_FALSE(heal.hurts());
  PlayedAttack missed;
  EXPECT_FALSE(missed.hurts());
}

}  // namespace
}  // namespace dw
