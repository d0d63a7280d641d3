/*
 * Checks the standing points of both sides for every formation size: inside their own band, first
 * slot in front, and no two too close together.
 */
#include "common/Formations.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dw {

struct Band {
  float left, right, bottom, top;
};

TEST(Formations, TheFirstSlotLeadsAndNobodyStandsOnAnother) {
  // Each side keeps to its own half of the field, whatever its size.
  constexpr Band kPlayerBand{-26, 531.5f, -17.5f, 356.5f};
  constexpr Band kEnemyBand{612.5f, 1072, -13.5f, 360.5f};
  for (int count = 1; count <= kLargestFormation; ++count) {
    for (const auto& [points, forward, band] : {std::tuple(HERO_MY_POSITION(count), 1, kPlayerBand),
                                                {HERO_ENEMY_POSITION(count), -1, kEnemyBand}}) {
      ASSERT_EQ(std::ssize(points), count);
      for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(points[i].x >= band.left && points[i].x <= band.right) << count << " " << i;
        EXPECT_TRUE(points[i].y >= band.bottom && points[i].y <= band.top) << count << " " << i;
        if (i == 0) continue;
        // The player's side faces right and the enemy's left. Multiplying by -1 turns the enemy's
        // smaller x into the greater value, so one comparison serves both.
        EXPECT_GT(points[0].x * forward, points[i].x * forward) << count;
        // Looking back at earlier slots only compares each pair once.
        for (int j = 0; j < i; ++j) {
          EXPECT_GT(std::hypot(points[i].x - points[j].x, points[i].y - points[j].y), 35) << count;
        }
      }
    }
  }
}

}  // namespace dw
