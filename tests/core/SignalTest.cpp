/*
 * Checks that connections, and even the signal itself, may be destroyed by a handler while it is
 * being emitted.
 */
#include "core/Signal.h"

#include <gtest/gtest.h>

namespace dw {

TEST(Signal, AHandlerEndsWithItsOwnerEvenInMidEmit) {
  auto signal = std::make_unique<Signal<int>>();
  int sum = 0;
  Connection second;
  const Connection first = signal->connect([&](int value) {
    sum += value;
    // The second handler would add 100, so a sum of 1 proves it was skipped.
    second.reset();
    signal.reset();
  });
  second = signal->connect([&](int) { sum += 100; });
  signal->emit(1);
  EXPECT_EQ(sum, 1);
}

}  // namespace dw
