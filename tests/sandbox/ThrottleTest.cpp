#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "sandbox/Throttle.h"

namespace dw::sandbox {
namespace {

TEST(ThrottleTest, AKeyIsForgottenWhenItFallsDueInTheOrderOfItsTime) {
  constexpr int64_t kLife = 3600;
  Throttle failures({.freeFailures = 4, .firstWait = 1, .longestWait = 900, .forgetAfter = kLife});
  Allowance uses({.count = 3, .window = kLife, .gap = 60});
  Allowance spaced({.count = 1, .window = 0, .gap = kLife});
  const struct {
    const char* what;
    std::function<void(const std::string&, int64_t)> add;
    std::function<size_t()> kept;
  } cases[] = {
      {"failures", [&](const auto& key, int64_t now) { failures.failed(key, now); },
       [&] { return failures.size(); }},
      {"uses in a window", [&](const auto& key, int64_t now) { uses.use(key, now); },
       [&] { return uses.size(); }},
      {"uses a gap apart", [&](const auto& key, int64_t now) { spaced.use(key, now); },
       [&] { return spaced.size(); }},
  };
  for (const auto& [what, add, kept] : cases) {
    SCOPED_TRACE(what);
    // One new key a second, each due an hour later: a few hundred at any time, however many came before.
    for (int64_t now = 0; now < kLife; ++now) add("a" + std::to_string(now), now);
    add("a0", kLife - 1);
    EXPECT_EQ(kept(), static_cast<size_t>(kLife)) << "a key used again stays";
    add("late", kLife + 1);
    EXPECT_EQ(kept(), static_cast<size_t>(kLife)) << "the first key stayed, the second fell due";
    add("later", 2 * kLife);
    EXPECT_EQ(kept(), 2u) << "all but the last two fell due";
  }
}

}  // namespace
}  // namespace dw::sandbox
