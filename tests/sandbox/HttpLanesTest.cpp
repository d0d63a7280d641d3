// Which request a worker takes next, with one worker's hand played by the test.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <string>

#include "sandbox/HttpLanes.h"

namespace dw::sandbox::http {
namespace {

using namespace std::chrono_literals;

/// A sign-in to `account`, from an address of its owner's or a stranger's.
Job signIn(uint64_t id, PeerKey peer, const std::string& account, bool owners,
           Clock::time_point queued = {}) {
  return {
      .id = id, .peer = peer, .request = {.path = account, .body = owners ? "owners" : ""}, .queued = queued};
}

Whose whoseOf(const Request& request) {
  return {.account = request.path, .owners = request.body == "owners"};
}

/// What a worker takes next, having sorted first when it is asked to.
Job takeFrom(Lane& lane) {
  Lane::Taken taken = lane.take();
  if (taken.sort) {
    lane.sort(whoseOf);
    taken = lane.take();
  }
  EXPECT_FALSE(taken.sort) << "sorted already";
  return taken.job.value_or(Job{});
}

TEST(HttpLane, ARequestTakenBackIsNeverTakenByAWorker) {
  for (const bool sorts : {false, true}) {
    SCOPED_TRACE(sorts ? "sign-ins, its owner's first" : "game requests");
    Lane lane({}, sorts);
    lane.push(signIn(1, 1, "u", true));
    lane.push(signIn(2, 2, "u", false));
    if (sorts) lane.sort(whoseOf);
    EXPECT_TRUE(lane.withdraw(1));
    EXPECT_FALSE(lane.withdraw(1)) << "taken back already";
    const Job taken = takeFrom(lane);
    EXPECT_EQ(taken.id, 2u) << "nothing of the first was done, and nothing of it may be";
    EXPECT_FALSE(lane.withdraw(2)) << "a worker has it";
    lane.finish(taken);
    lane.stop();
  }
}

// The account's sign-ins go one at a time, and when the stranger's before the owner's is answered, the
// owner's goes next, though a stranger's turn has come.
TEST(HttpLane, StrangersSigningInToAnAccountNeverGoBeforeItsOwner) {
  Lane lane({}, true);
  lane.push(signIn(1, 50, "o", true));
  lane.push(signIn(2, 51, "o", true));
  for (PeerKey stranger = 1; stranger <= 3; ++stranger)
    lane.push(signIn(10 + stranger, stranger, "mine", false));

  const Job firstOwner = takeFrom(lane);
  ASSERT_EQ(firstOwner.id, 1u);
  const Job stranger = takeFrom(lane);
  ASSERT_EQ(stranger.id, 11u) << "a stranger's turn";
  lane.finish(firstOwner);
  const Job secondOwner = takeFrom(lane);
  ASSERT_EQ(secondOwner.id, 2u) << "an owner's turn";

  // Comes while the stranger's is hashed; its worker sorts it, as a worker does once it has answered.
  lane.push(signIn(100, 100, "mine", true));
  lane.sort(whoseOf);
  lane.finish(stranger);
  const Job next = takeFrom(lane);
  EXPECT_EQ(next.id, 100u) << "the strangers' turn, but the account's owner waits";
  lane.finish(next);
  lane.finish(secondOwner);
  EXPECT_EQ(takeFrom(lane).id, 12u) << "then the strangers' sign-ins go on";
  lane.stop();
}

// A crowd of addresses, each with a request in the lane at all times, has each been taken once; then a player
// who has not signed in lately comes, and goes next, however many accounts the crowd keeps busy: an owner who
// signed in once before the crowd came, or a newcomer.
TEST(HttpLane, WhoseAccountAndAddressWereTakenLeastLatelyGoesFirst) {
  constexpr PeerKey kCrowd = 40;
  const struct {
    const char* what;
    bool owners;
    /// The account of a crowd's address's sign-in, given how many it has sent.
    std::string (*crowds)(PeerKey peer, int sent);
    /// The newcomer's: empty for a registration.
    std::string newcomers;
  } cases[] = {
      {"an owner, beside addresses signing in each to an account of its own", true,
       [](PeerKey peer, int) { return fmt::format("a{}", peer); }, "o"},
      {"a first sign-in, beside addresses guessing each at an account of its own", false,
       [](PeerKey peer, int) { return fmt::format("a{}", peer); }, "new"},
      {"a registration, beside the same", false, [](PeerKey peer, int) { return fmt::format("a{}", peer); },
       ""},
      {"a first sign-in, beside addresses guessing at a fresh account each time", false,
       [](PeerKey peer, int sent) { return fmt::format("a{}-{}", peer, sent); }, "new"},
  };
  for (const auto& [what, owners, crowds, newcomers] : cases) {
    SCOPED_TRACE(what);
    Lane lane({}, true);
    uint64_t id = 0;
    if (owners) {
      lane.push(signIn(999, 1000, newcomers, owners));
      lane.finish(takeFrom(lane));
    }
    for (PeerKey peer = 1; peer <= kCrowd; ++peer) lane.push(signIn(++id, peer, crowds(peer, 0), owners));
    for (PeerKey taken = 0; taken < kCrowd; ++taken) {
      const Job job = takeFrom(lane);
      lane.finish(job);
      lane.push(signIn(++id, job.peer, crowds(job.peer, 1), owners));
    }
    lane.push(signIn(1000, 1000, newcomers, owners));
    EXPECT_EQ(takeFrom(lane).id, 1000u);
    lane.stop();
  }
}

// A crowd too large to be hashed within its clients' patience has its sign-ins taken back, and sends them
// again.
TEST(HttpLane, ASignInTakenBackHasHadItsTurn) {
  Lane lane({}, true);
  for (PeerKey peer = 1; peer <= 40; ++peer) lane.push(signIn(peer, peer, fmt::format("a{}", peer), false));
  lane.sort(whoseOf);
  for (PeerKey peer = 1; peer <= 40; ++peer) {
    ASSERT_TRUE(lane.withdraw(peer));
    lane.push(signIn(100 + peer, peer, fmt::format("a{}", peer), false));
  }
  lane.push(signIn(1000, 1000, "new", false));
  EXPECT_EQ(takeFrom(lane).id, 1000u);
  lane.stop();
}

// Strangers guess at the owner's account again and again beside addresses signing in each to an account of
// its own: the owner has not signed in lately, and goes first all the same.
TEST(HttpLane, StrangersHashedAtAnAccountDoNotMakeItsOwnerLate) {
  Lane lane({}, true);
  lane.push(signIn(999, 1000, "o", true));
  lane.finish(takeFrom(lane));
  uint64_t id = 0;
  const auto again = [&](PeerKey peer) {
    lane.push(peer <= 20 ? signIn(++id, peer, fmt::format("a{}", peer), true)
                         : signIn(++id, peer, "o", false));
  };
  for (PeerKey peer = 1; peer <= 40; ++peer) again(peer);
  for (int taken = 0; taken < 40; ++taken) {
    const Job job = takeFrom(lane);
    lane.finish(job);
    again(job.peer);
  }
  lane.push(signIn(1000, 1000, "o", true));
  EXPECT_EQ(takeFrom(lane).id, 1000u);
  lane.stop();
}

// Keys that the lane has never seen, or has forgotten: a crowd's at its start, or one that brings new ones
// each time.
TEST(HttpLane, KeysTheLaneDoesNotKnowKeepANewcomerWaitingForNoneAndNeverGoAheadOfAKnownOwner) {
  constexpr PeerKey kCrowd = 40;
  const struct {
    const char* what;
    bool owners;
  } cases[] = {
      {"a newcomer, beside a crowd of strangers just come, each to an account of its own", false},
      {"an owner hashed just before, beside a crowd of owners whose keys the lane has forgotten", true},
  };
  for (const auto& [what, owners] : cases) {
    SCOPED_TRACE(what);
    Lane lane({}, true);
    if (owners) {
      lane.push(signIn(999, 1000, "o", true));
      lane.finish(takeFrom(lane));
    }
    for (PeerKey peer = 1; peer <= kCrowd; ++peer)
      lane.push(signIn(peer, peer, fmt::format("a{}", peer), owners));
    lane.sort(whoseOf);
    // Comes while one of the crowd is hashed; its worker sorts it, and takes the next at once.
    const Job first = takeFrom(lane);
    lane.push(signIn(1000, 1000, owners ? "o" : "new", owners));
    lane.sort(whoseOf);
    lane.finish(first);
    EXPECT_EQ(takeFrom(lane).id, 1000u);
    lane.stop();
  }
}

// A newcomer's retry a second after its typo, beside a crowd of strangers each guessing at an account of its
// own: at the crowd's start, while most of its keys are new to the lane, and once each has been hashed over
// and over. Each request is sorted before the next is taken, as while another worker hashes.
TEST(HttpLane, ANewcomersRetryWaitsForNoneOfACrowd) {
  constexpr PeerKey kCrowd = 40;
  const struct {
    const char* what;
    int taken;
  } cases[] = {{"at the crowd's start", kCrowd / 2}, {"the crowd in full swing", 3 * kCrowd}};
  for (const auto& [what, taken] : cases) {
    SCOPED_TRACE(what);
    Lane lane({}, true);
    Clock::time_point now{};
    uint64_t id = 0;
    for (PeerKey peer = 1; peer <= kCrowd; ++peer)
      lane.push(signIn(++id, peer, fmt::format("a{}", peer), false, now));
    const auto hash = [&] {
      lane.sort(whoseOf);
      const Job job = takeFrom(lane);
      now += 50ms;
      lane.finish(job);
      if (job.peer <= kCrowd) lane.push(signIn(++id, job.peer, job.request.path, false, now));
      return job.id;
    };
    for (int hashed = 0; hashed < taken; ++hashed) hash();
    lane.push(signIn(1000, 1000, "new", false, now));
    ASSERT_EQ(hash(), 1000u) << "its first sign-in";
    now += 1s;
    lane.push(signIn(1001, 1000, "new", false, now));
    EXPECT_EQ(hash(), 1001u) << "its retry";
    lane.stop();
  }
}

// An owner who signed in once long ago, and whom more fresh addresses than the lane keeps have pushed out of
// it since, beside a crowd of owners each signing in again and again to an account of its own.
TEST(HttpLane, AnOwnerTheLaneHasForgottenGoesBeforeACrowdOfOwners) {
  constexpr PeerKey kCrowd = 40;
  Lane lane({}, true);
  Clock::time_point now{};
  uint64_t id = 0;
  const auto hash = [&](PeerKey peer, const std::string& account, bool owners) {
    lane.push(signIn(++id, peer, account, owners, now));
    lane.finish(takeFrom(lane));
    now += 50ms;
  };
  hash(1000, "o", true);
  now += 10min;
  for (PeerKey fresh = 0; fresh < 5000; ++fresh) hash(10000 + fresh, fmt::format("nobody{}", fresh), false);
  for (int round = 0; round < 3; ++round) {
    for (PeerKey peer = 1; peer <= kCrowd; ++peer) hash(peer, fmt::format("a{}", peer), true);
  }
  for (PeerKey peer = 1; peer <= kCrowd; ++peer)
    lane.push(signIn(++id, peer, fmt::format("a{}", peer), true, now));
  lane.push(signIn(99999, 1000, "o", true, now));
  lane.sort(whoseOf);
  EXPECT_EQ(takeFrom(lane).id, 99999u);
  lane.stop();
}

// Crowds whose tries come faster than the lane hashes, each from an address that tries once: a first sign-in,
// and its retry a second after a typo, wait a few hashes at most.
TEST(HttpLane, ANewcomerWaitsAFewHashesBesideACrowdFasterThanTheLane) {
  constexpr int kWarm = 40;
  constexpr int kFew = 4;
  const struct {
    const char* what;
    /// The account of the crowd's `sent`th try.
    std::string (*crowds)(uint64_t sent);
    /// Tries that come for each hash.
    int faster;
    /// Whether the first sign-in can be told from the crowd's tries: not when each is a fresh key too.
    bool first;
  } cases[] = {
      {"one account from many addresses", [](uint64_t) { return std::string("victim"); }, 2, true},
      {"a few accounts in turn", [](uint64_t sent) { return fmt::format("a{}", sent % 8); }, 3, true},
      {"a fresh account each try", [](uint64_t sent) { return fmt::format("a{}", sent); }, 2, false},
  };
  for (const auto& [what, crowds, faster, first] : cases) {
    SCOPED_TRACE(what);
    Lane lane({}, true);
    Clock::time_point now{};
    uint64_t id = 0;
    PeerKey fresh = 1;
    const auto crowd = [&] {
      for (int sent = 0; sent < faster; ++sent) {
        ++id;
        lane.push(signIn(id, fresh++, crowds(id), false, now));
      }
    };
    const auto hash = [&] {
      lane.sort(whoseOf);
      const Job job = takeFrom(lane);
      now += 50ms;
      lane.finish(job);
      crowd();
      return job.id;
    };
    crowd();
    for (int hashed = 0; hashed < kWarm; ++hashed) hash();
    for (const bool retry : {false, true}) {
      // Comes while one is hashed, and the crowd's next tries come after it.
      const uint64_t newcomer = ++id;
      lane.push(signIn(newcomer, 999999, "new", false, now));
      crowd();
      int waited = 0;
      bool taken = false;
      while (!(taken = hash() == newcomer) && ++waited < 200) {
      }
      // Its client's patience runs out, and it tries again.
      if (!taken) lane.withdraw(newcomer);
      if (retry || first) {
        EXPECT_LE(waited, kFew) << (retry ? "its retry" : "its first sign-in");
      }
      now += 1s;
    }
    lane.stop();
  }
}

TEST(LastTaken, ForgetsTheKeyTakenLeastLatelyFirst) {
  LastTaken<int> taken(3);
  for (int key = 1; key <= 3; ++key) taken.took(key, static_cast<uint64_t>(key));
  taken.took(1, 4);
  taken.took(4, 5);
  EXPECT_EQ(taken.of(2), 0u) << "forgotten";
  EXPECT_EQ(taken.of(1), 4u) << "taken again, so kept";
  EXPECT_EQ(taken.of(3), 3u);
  EXPECT_EQ(taken.of(4), 5u);
}

}  // namespace
}  // namespace dw::sandbox::http
