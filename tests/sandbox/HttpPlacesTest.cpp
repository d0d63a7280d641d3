// Which connection makes way when the front is full, on a clock of the test's own.
#include <gmock/gmock.h>

#include <chrono>
#include <optional>
#include <vector>

#include "sandbox/HttpPlaces.h"

namespace dw::sandbox::http {
namespace {

using namespace std::chrono_literals;
using Stage = Connection::Stage;

struct Held {
  Stage stage;
  /// Seconds after the start at which it last moved a byte.
  int progressed;
  /// Of an answer of 100 bytes, begun at the start.
  size_t sent = 0;
  /// Whether the socket has been offered the answer yet.
  bool tried = true;
  /// Whether the reader has waited on it once.
  bool watched = true;
  /// Its address, when it shares one with another.
  std::optional<PeerKey> peer = std::nullopt;
};

TEST(HttpPlaces, WhatHasDoneLeastForLongestMakesWayAndNeverAWholeRequestOrAnAnswerReadInTime) {
  const struct {
    const char* what;
    std::vector<Held> held;
    /// Which of them makes way, if any.
    std::optional<size_t> shed;
  } cases[] = {
      {"the idle head that has moved nothing for longest",
       {{Stage::Head, 3}, {Stage::Head, 1}, {Stage::Head, 2}},
       1},
      {"a stalled body as an idle head", {{Stage::Head, 3}, {Stage::Body, 1}, {Stage::Head, 2}}, 1},
      {"an answer already sent before an older idle head",
       {{Stage::Head, 0}, {Stage::Draining, 4}, {Stage::Head, 2}},
       1},
      {"never a request that has come whole", {{Stage::Waiting, 0}, {Stage::Head, 4}, {Stage::Head, 3}}, 2},
      {"never an answer read at a pace that ends in time",
       {{Stage::Writing, 0, 50}, {Stage::Head, 4}, {Stage::Head, 3}},
       2},
      {"an answer read too slowly to end in time",
       {{Stage::Writing, 2, 10}, {Stage::Head, 4}, {Stage::Head, 3}},
       0},
      {"never an answer just made, that the socket has not been offered",
       {{Stage::Writing, 0, 0, false}},
       std::nullopt},
      {"for a newcomer past its share, never a head that the reader has not waited on yet, of an address "
       "within its share",
       {{Stage::Waiting, 0, 0, true, true, 99},
        {Stage::Waiting, 1, 0, true, true, 99},
        {Stage::Head, 4, 0, true, false}},
       std::nullopt},
      {"such a head for a newcomer within its share",
       {{Stage::Waiting, 0, 0, true, true, 7},
        {Stage::Waiting, 1, 0, true, true, 7},
        {Stage::Head, 4, 0, true, false}},
       2},
      {"such a head of an address beyond its share",
       {{Stage::Waiting, 0}, {Stage::Head, 4, 0, true, false}},
       1},
      {"nothing, when none may",
       {{Stage::Waiting, 0}, {Stage::Writing, 0, 60}, {Stage::Waiting, 1}},
       std::nullopt},
  };
  for (const auto& [what, held, shed] : cases) {
    SCOPED_TRACE(what);
    // At the middle of the answer's time.
    Places places({.write = 10s, .connections = held.size()});
    const auto start = Clock::now();
    const auto now = start + 5s;
    std::vector<Connection*> open;
    std::vector<Connection*> gone;
    for (size_t i = 0; i < held.size(); ++i) {
      Connection& connection = places.add(-1, held[i].peer.value_or(static_cast<PeerKey>(i)), "", start);
      ASSERT_TRUE(places.admit(connection, start, gone));
      connection.stage = held[i].stage;
      connection.progressed = start + std::chrono::seconds(held[i].progressed);
      connection.writing = start;
      connection.answer.assign(100, 'x');
      connection.sent = held[i].sent;
      connection.tried = held[i].tried;
      connection.watched = held[i].watched;
      open.push_back(&connection);
    }
    ASSERT_TRUE(gone.empty()) << "room for each";
    Connection& newcomer = places.add(-1, 99, "", now);
    EXPECT_EQ(places.admit(newcomer, now, gone), shed.has_value());
    ASSERT_EQ(gone.size(), shed ? 1u : 0u);
    if (shed) {
      EXPECT_EQ(gone.front(), open[*shed]);
    }
  }
}

TEST(HttpPlaces, AFrontFullOfWholeRequestsTakesOneFromAnAddressBeyondItsShareOnly) {
  const struct {
    const char* what;
    /// The address of each whole request, the oldest first; together they fill every place.
    std::vector<PeerKey> held;
    /// Whose requests a worker has started, which cannot be taken back.
    std::optional<PeerKey> started;
    PeerKey newcomer;
    /// Which of them gives way, if any.
    std::optional<size_t> shed;
  } cases[] = {
      {"the newest of the address beyond its share", {1, 1, 1}, std::nullopt, 2, 2},
      {"the share of an address already there counts it once", {1, 1, 1, 1, 2, 2}, std::nullopt, 2, 3},
      {"of two addresses beyond their share, the one that holds more",
       {1, 1, 1, 1, 1, 2, 2, 2},
       std::nullopt,
       3,
       4},
      {"never one of an address at its share, when the one beyond has none to give",
       {1, 1, 1, 1, 2, 2},
       1,
       3,
       std::nullopt},
  };
  for (const auto& [what, held, started, newcomer, shed] : cases) {
    SCOPED_TRACE(what);
    Places places({.connections = held.size()});
    const auto start = Clock::now();
    std::vector<Connection*> open;
    std::vector<Connection*> gone;
    for (size_t i = 0; i < held.size(); ++i) {
      Connection& connection = places.add(-1, held[i], "", start);
      ASSERT_TRUE(places.admit(connection, start, gone));
      connection.stage = Stage::Waiting;
      connection.progressed = start + std::chrono::seconds(i);
      open.push_back(&connection);
    }
    const auto now = start + 10s;
    Connection& late = places.add(-1, newcomer, "", now);
    EXPECT_EQ(
        places.admit(late, now, gone, [&](const Connection& waiting) { return waiting.peer != started; }),
        shed.has_value());
    ASSERT_EQ(gone.size(), shed ? 1u : 0u);
    if (shed) {
      EXPECT_EQ(gone.front(), open[*shed]);
    }
  }
}

/// An answer being read, or a whole request that waits for a worker.
struct Reading {
  PeerKey peer;
  /// Of its answer; none for a request that waits.
  size_t size = 0;
  size_t sent = 0;
  /// Seconds after the start at which its answer began to go out.
  int begun = 0;
  /// Whether the socket has been offered the answer yet.
  bool tried = true;
  /// Whether a worker has started the request, so that it cannot be taken back.
  bool started = false;
  /// Of what it has sent, what the kernels took at once.
  size_t burst = 0;
};

/// Connections that read their answers, 10 s allowed for each, and a new answer of `peer` at 5 s.
struct Readers {
  Readers(size_t all, size_t perPeer, const std::vector<Reading>& held)
      : places({.write = 10s, .connections = 64, .unreadBytes = all, .unreadBytesPerPeer = perPeer}) {
    for (const Reading& reading : held) {
      const auto begun = start + std::chrono::seconds(reading.begun);
      Connection& connection = places.add(-1, reading.peer, "", begun);
      EXPECT_TRUE(places.admit(connection, begun, gone));
      connection.stage = Stage::Waiting;
      started.push_back(reading.started);
      open.push_back(&connection);
      if (!reading.size) continue;
      connection.stage = Stage::Writing;
      connection.writing = begun;
      connection.answer.assign(reading.size, 'x');
      EXPECT_TRUE(places.hold(connection, begun, gone)) << "kept as it came";
      connection.sent = reading.sent;
      connection.tried = reading.tried;
      connection.burst = reading.burst;
    }
    EXPECT_TRUE(gone.empty()) << "room for each";
  }

  /// Whether it is kept.
  bool answer(PeerKey peer, size_t size, Clock::time_point now) {
    Connection& connection = places.add(-1, peer, "", now);
    EXPECT_TRUE(places.admit(connection, now, gone));
    connection.stage = Stage::Writing;
    connection.writing = now;
    connection.answer.assign(size, 'x');
    return places.hold(connection, now, gone, [&](const Connection& waiting) {
      return !started[static_cast<size_t>(std::ranges::find(open, &waiting) - open.begin())];
    });
  }
  /// The indices of what gave way, in order.
  std::vector<size_t> shed() const {
    std::vector<size_t> indices;
    for (const Connection* connection : gone)
      indices.push_back(static_cast<size_t>(std::ranges::find(open, connection) - open.begin()));
    return indices;
  }

  Places places;
  const Clock::time_point start = Clock::now();
  std::vector<Connection*> open;
  std::vector<bool> started;
  std::vector<Connection*> gone;
};

TEST(HttpPlaces, PastTheBoundOfUnreadAnswersTheReaderFurthestBehindItsTimeGivesWayAndNeverOneInTime) {
  const struct {
    const char* what;
    size_t all;
    size_t perPeer;
    std::vector<Reading> held;
    /// The new answer's address and size.
    PeerKey peer;
    size_t size;
    std::vector<size_t> shed;
    /// Whether the new answer is kept, and whether its address may have another as large made.
    bool kept;
    bool room;
  } cases[] = {
      {"many light holders behind their time, not the heaviest that reads in time",
       320,
       1000,
       {{1, 30, 3},
        {2, 30, 3},
        {3, 30, 3},
        {4, 30, 3},
        {5, 30, 3},
        {6, 30, 3},
        {7, 30, 3},
        {8, 30, 3},
        {9, 30, 3},
        {50, 40, 30}},
       10,
       30,
       {0},
       true,
       false},
      {"of the addresses beyond their share, as heavy as each other, the one furthest behind",
       100,
       1000,
       {{1, 20, 10}, {1, 20, 10}, {2, 30, 6}, {3, 30, 3}},
       4,
       15,
       {3},
       true,
       true},
      {"of the addresses beyond their share, the one furthest behind before one of a heavier address",
       100,
       1000,
       {{1, 40, 20}, {1, 20, 7}, {2, 40, 4}},
       3,
       15,
       {2},
       true,
       true},
      {"of readers as far behind as each other, the heavier address's first",
       100,
       1000,
       {{2, 30, 6}, {2, 10, 5}, {1, 30, 6}, {1, 20, 10}},
       3,
       15,
       {2},
       true,
       true},
      {"of an address beyond its share, and not one further behind of an address within its share",
       100,
       1000,
       {{1, 40, 20}, {1, 20, 4}, {2, 30, 3}},
       3,
       20,
       {1},
       true,
       false},
      {"never a reader of an address within its share, however far behind; an answer that fits its share is "
       "kept past the bound",
       100,
       1000,
       {{1, 40, 20}, {1, 40, 20}, {2, 20, 0}},
       3,
       20,
       {},
       true,
       false},
      {"past the bound, a small answer is kept, and one as small made again",
       100,
       1000,
       {{1, 40, 20}, {1, 40, 20}, {2, 20, 0}},
       3,
       5,
       {},
       true,
       true},
      {"never a reader behind by less than a tenth of its time, the lag of the kernels' buffers; past the "
       "bound, an answer that does not fit the share of an address that held nothing is not kept",
       50,
       1000,
       {{1, 30, 14}},
       2,
       30,
       {},
       false,
       false},
      {"a burst that the kernels took at once earns no time",
       60,
       1000,
       {{1, 30, 15, 0, true, false, 10}, {2, 30, 15}},
       3,
       10,
       {0},
       true,
       true},
      {"of one address's excess, its own reader furthest behind and no other address's",
       1000,
       50,
       {{1, 20, 6}, {1, 20, 2}, {2, 35, 0}, {2, 35, 0}},
       1,
       20,
       {1},
       true,
       true},
      {"never an answer that the socket has not been offered",
       50,
       1000,
       {{1, 30, 0, 0, false}},
       2,
       30,
       {},
       false,
       false},
      {"with every reader in time, the unstarted requests of addresses beyond their share, and the bystander "
       "within its share is served",
       60,
       1000,
       {{1, 30, 15}, {3}, {2, 30, 20}, {1}, {4, 0, 0, 0, true, true}},
       5,
       20,
       {3},
       true,
       false},
      {"with every reader in time, the heaviest address beyond its share is refused",
       60,
       1000,
       {{1, 30, 15}, {3}, {2, 30, 20}, {1}, {4, 0, 0, 0, true, true}},
       1,
       20,
       {3},
       false,
       false},
      {"with one address's readers in time, its own requests only",
       1000,
       50,
       {{1, 30, 15}, {1}, {2}},
       1,
       30,
       {1},
       true,
       false},
  };
  for (const auto& [what, all, perPeer, held, peer, size, shed, kept, room] : cases) {
    SCOPED_TRACE(what);
    Readers readers(all, perPeer, held);
    EXPECT_EQ(readers.answer(peer, size, readers.start + 5s), kept);
    EXPECT_EQ(readers.shed(), shed);
    EXPECT_EQ(readers.places.hasRoom(peer), room);
  }
}

// The socket takes 20 bytes of a reader's answer of 30, and nothing more: at once, as the kernels' buffers
// do for a client that reads nothing, or later, as a client that reads does.
TEST(HttpPlaces, WhatTheKernelsTakeOfAnAnswerAtOnceEarnsItNoTime) {
  const struct {
    const char* what;
    std::chrono::milliseconds taken;
    std::vector<size_t> shed;
  } cases[] = {
      {"taken at once: behind its time by 5 s", 50ms, {0}},
      {"taken later: in time", 200ms, {}},
  };
  for (const auto& [what, taken, shed] : cases) {
    SCOPED_TRACE(what);
    Readers readers(50, 1000, {{1, 30, 0}});
    readers.places.wrote(*readers.open[0], 20, readers.start + taken);
    EXPECT_TRUE(readers.answer(2, 25, readers.start + 5s));
    EXPECT_EQ(readers.shed(), shed);
  }
}

// Three addresses hold as much each, within their share of the bound but not within the share that an
// address holding nothing would leave them when it asks again for an answer as large as its last.
TEST(HttpPlaces, AnAskerWhoHoldsNothingCountsAmongTheAddressesWhoseReadersBehindMakeWay) {
  Readers readers(100, 1000, {{1, 30, 3}, {2, 30, 2}, {3, 30, 1}});
  ASSERT_FALSE(readers.answer(4, 30, readers.start)) << "past the bound, and more than its share";
  EXPECT_TRUE(readers.places.makeRoom(4, readers.start + 5s, readers.gone));
  EXPECT_EQ(readers.shed(), std::vector<size_t>{2}) << "the furthest behind";
}

TEST(HttpPlaces, AReaderWhoFallsBehindLaterMakesRoomForTheNextRequest) {
  Readers readers(60, 1000, {{1, 30, 15}, {2, 30, 20}});
  EXPECT_FALSE(readers.places.makeRoom(1, readers.start + 5s, readers.gone))
      << "every reader is in time, and another answer of its size would pass the bound";
  // By 8 s, the first has fallen 3 s behind and the second 1.3 s: the first goes, and that is room enough
  // for another answer of its size.
  EXPECT_TRUE(readers.places.makeRoom(1, readers.start + 8s, readers.gone));
  EXPECT_EQ(readers.shed(), std::vector<size_t>{0});
}

}  // namespace
}  // namespace dw::sandbox::http
