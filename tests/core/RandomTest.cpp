/*
 * Checks that seeded numbers are repeatable and ranges include both ends.
 */
#include "core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace dw {

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
  EXPECT_EQ(Random(1234567).next(), 6457827717110365317u);
}

TEST(Random, ARangeIncludesBothEnds) {
  Random random;
  std::set<int64_t> seen;
  // With four possible values, 200 draws make missing one practically impossible.
  for (int i = 0; i < 200; ++i) seen.insert(random.between(-1, 2));
  EXPECT_EQ(seen, (std::set<int64_t>{-1, 0, 1, 2}));
}

}  // namespace dw
