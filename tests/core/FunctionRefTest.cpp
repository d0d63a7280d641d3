/*
 * Checks that a FunctionRef calls the original callable and does not depend on a wrapper around
 * it.
 */
#include "core/FunctionRef.h"

#include <gtest/gtest.h>

#include <optional>

namespace dw {

TEST(FunctionRef, RefersToTheCallableRatherThanACopy) {
  int step = 1;
  const auto next = [&step](int x) { return x + step; };
  const FunctionRef<int(int)> call = next;
  // Changed after the reference was made: the call must see 10 and give 1 + 10.
  step = 10;
  EXPECT_EQ(call(1), 11);
  EXPECT_TRUE(call);
  EXPECT_FALSE(FunctionRef<int(int)>());
}

TEST(FunctionRef, AWrapperLendsItsTargetAndNotItself) {
  const auto twice = [](int x) { return 2 * x; };
  std::optional<FunctionRef<int(int)>> kept;
  kept.emplace(std::cref(twice));  // the wrapper ends here
  EXPECT_EQ((*kept)(21), 42);
}

}  // namespace dw
