/*
 * Checks how long the throttling tables remember a key and which entry gives way when a table is
 * full. Throttle and Allowance are driven through their own calls, Expiring directly through keep,
 * forget and find. Time is a number that each call passes in, so the tests wait for nothing and
 * can place keys exactly on the second at which they fall due.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "sandbox/Throttle.h"

namespace dw::sandbox {
namespace {

TEST(ThrottleTest, AKeyIsForgottenWhenItFallsDueInTheOrderOfItsTime) {
  constexpr int64_t kLife = 3600;
  // Each of the three is set up to remember a key for 3600 seconds, by a different setting:
  // forgetAfter, the window, and the gap with no window. That lets one sequence of calls check
  // them all.
  Throttle failures({.freeFailures = 4, .firstWait = 1, .longestWait = 900, .forgetAfter = kLife});
  Allowance uses({.count = 3, .window = kLife, .gap = 60});
  Allowance spaced({.count = 1, .window = 0, .gap = kLife});
  // The three have different types and method names, so each row wraps its own behind the same two
  // functions. They capture by reference and act on the objects above.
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
    // Used again at 3599, a0 is due at 7199 instead of 3600. No key has fallen due yet, so 3600
    // are kept.
    add("a0", kLife - 1);
    EXPECT_EQ(kept(), static_cast<size_t>(kLife)) << "a key used again stays";
    // At 3601 the key a1, added at 1, is just due and goes, while late comes in: 3600 - 1 + 1 =
    // 3600. Had a0 kept its first time, it would be gone too and leave 3599.
    add("late", kLife + 1);
    EXPECT_EQ(kept(), static_cast<size_t>(kLife)) << "the first key stayed, the second fell due";
    // At 7200 the keys up to a3599, and a0 with them, were due by 7199. Only late, due at 7201,
    // and later remain.
    add("later", 2 * kLife);
    EXPECT_EQ(kept(), 2u) << "all but the last two fell due";
  }
}

// Its indexes name the entries' own keys.
static_assert(!std::is_copy_constructible_v<Expiring<int>> && !std::is_copy_assignable_v<Expiring<int>>);

TEST(ThrottleTest, ForgettingLooksOnlyAtWhatFallsDue) {
  // Exactly as many entries as the table holds, so none has to make room. Key n is due at time n.
  Expiring<int> table(10'000);
  for (int64_t key = 0; key < 10'000; ++key) table.keep(std::to_string(key), key, "");
  // The rows share one table, so their order matters. At 9 the keys 0 to 9 go and key 10 is looked
  // at: 11. At 9 again only key 10 is seen: 1. At 99 the keys 10 to 99 go and key 100 ends the
  // search: 91.
  const struct {
    int64_t now;
    size_t visited;
  } cases[] = {{-1, 1}, {9, 11}, {9, 1}, {99, 91}};
  for (const auto& [now, visited] : cases) {
    SCOPED_TRACE(now);
    // visited() is a running total, so only the difference belongs to this call.
    const size_t before = table.visited();
    table.forget(now);
    EXPECT_EQ(table.visited() - before, visited) << "the due ones, and the first that is not";
  }
  EXPECT_EQ(table.size(), 9'900u);
}

TEST(ThrottleTest, AFullTableMakesRoomFromWhoeverHoldsMost) {
  struct Kept {
    const char* key;
    const char* holder;
    Keeping keeping = Keeping::MayGiveWay;
  };
  // The table holds four. In the first row s4 pushes out s1 and s5 pushes out s2, since x holds
  // most; owner stays although it came first and is due first.
  const struct {
    const char* what;
    std::vector<Kept> added;
    std::vector<const char*> left;
  } cases[] = {
      {"one stranger pushes out its own",
       {{"owner", "home"}, {"s1", "x"}, {"s2", "x"}, {"s3", "x"}, {"s4", "x"}, {"s5", "x"}},
       {"owner", "s3", "s4", "s5"}},
      {"many strangers, one key each, push out the oldest and are each kept",
       {{"owner", "home"}, {"s1", "a"}, {"s2", "b"}, {"s3", "c"}, {"s4", "d"}, {"s5", "e"}},
       {"s2", "s3", "s4", "s5"}},
      {"the one who holds most gives way, whoever came first",
       {{"o1", "home"}, {"o2", "home"}, {"s1", "x"}, {"s2", "y"}, {"s3", "z"}},
       {"o2", "s1", "s2", "s3"}},
      {"what stays never makes room, however many of its holder's",
       {{"code", "home", Keeping::Stays},
        {"ticket", "home", Keeping::Stays},
        {"s1", "a"},
        {"s2", "b"},
        {"s3", "c"},
        {"s4", "d"}},
       {"code", "ticket", "s3", "s4"}},
      {"when all stay, the next due gives way",
       {{"c1", "a", Keeping::Stays},
        {"c2", "b", Keeping::Stays},
        {"c3", "c", Keeping::Stays},
        {"c4", "d", Keeping::Stays},
        {"c5", "e", Keeping::Stays}},
       {"c2", "c3", "c4", "c5"}},
  };
  for (const auto& [what, added, left] : cases) {
    SCOPED_TRACE(what);
    Expiring<int> table(4);
    // Each entry is due one second after the one before it, so the oldest is also the next due.
    for (int64_t due = 100; const auto& [key, holder, keeping] : added)
      table.keep(key, due++, holder, keeping);
    // Each row lists four keys as left. A size of four with all of them found proves that no other
    // key stayed.
    EXPECT_EQ(table.size(), 4u);
    for (const char* key : left) EXPECT_NE(table.find(key), nullptr) << key;
  }
}

// Keys that come in the same second are told apart by when they came: two fresh ones never push each other
// out of a table that others filled.
TEST(ThrottleTest, AFullTableCountsTwoFreshKeysOfOneSecond) {
  Throttle failures({.freeFailures = 4, .firstWait = 1, .longestWait = 900, .forgetAfter = 3600, .kept = 8});
  // The fillers take all eight places, so a and b can come in only by pushing something out.
  for (int filler = 0; filler < 8; ++filler) failures.failed(fmt::format("filler{}", filler), 0);
  for (int tries = 0; tries < 5; ++tries) {
    failures.failed("a", 0);
    failures.failed("b", 0);
  }
  // Four failures are free and the fifth brings the first wait of 1. Had a and b pushed each other
  // out, their counts would have started again and no wait would be due.
  EXPECT_EQ(failures.waitFor("a", 0), 1);
  EXPECT_EQ(failures.waitFor("b", 0), 1);
}

// Of entries due at once the one kept first makes room, whatever their digests, which a secret of the
// process decides: by one holder, by a holder each, and when every entry stays.
TEST(ThrottleTest, OfKeysDueAtOnceTheOneKeptFirstMakesRoom) {
  constexpr int kKept = 16;
  const struct {
    const char* what;
    bool oneHolder;
    Keeping keeping;
  } cases[] = {{"a holder each", false, Keeping::MayGiveWay},
               {"one holder", true, Keeping::MayGiveWay},
               {"every one stays", false, Keeping::Stays}};
  for (const auto& [what, oneHolder, keeping] : cases) {
    SCOPED_TRACE(what);
    Expiring<int> table(kKept);
    // With one holder each key counts against the same name; otherwise a key is its own holder,
    // and all hold equally much.
    const auto holder = [&](const std::string& key) { return oneHolder ? std::string("one") : key; };
    for (int i = 0; i < kKept; ++i)
      table.keep(fmt::format("old{}", i), 100, holder(fmt::format("old{}", i)), keeping);
    // All entries are due at 100, so only the order of arrival can choose. After new2, exactly
    // old0, old1 and old2 must be gone. An order by digest would hardly match this sixteen times
    // in a row.
    for (int i = 0; i < kKept; ++i) {
      table.keep(fmt::format("new{}", i), 100, holder(fmt::format("new{}", i)), keeping);
      std::vector<int> gone, first;
      for (int old = 0; old < kKept; ++old) {
        if (!table.find(fmt::format("old{}", old))) gone.push_back(old);
        if (old <= i) first.push_back(old);
      }
      ASSERT_EQ(gone, first) << "after new" << i;
    }
  }
}

}  // namespace
}  // namespace dw::sandbox
