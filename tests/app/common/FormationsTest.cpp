/*
 * Checks both sides' formations at every size up to the largest: the first slot stands foremost,
 * and any two slots are more than 35 apart.
 */
#include "app/common/Formations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dw {

TEST(Formations, TheFirstSlotLeadsAndNobodyStandsOnAnother) {
  for (int count = 1; count <= kLargestFormation; ++count) {
    for (const auto& [points, forward] :
         {std::pair(HERO_MY_POSITION(count), 1), {HERO_ENEMY_POSITION(count), -1}}) {
      ASSERT_EQ(std::ssize(points), count);
      for (int i = 1; i < count; ++i) {
        // The factor mirrors the enemy's side: with -1, leading means the smaller x.
        EXPECT_GT(points[0].x * forward, points[i].x * forward) << count;
        for (int j = 0; j < i; ++j) {
          EXPECT_GT(std::hypot(points[i].x - points[j].x, points[i].y - points[j].y), 35) << count;
        }
      }
    }
  }
}

}  // namespace dw
