// The leaderboards, kept in order as players change: a ranking reads what it shows, however many play.
#include "core/Calendar.h"
#include "protocol/activities.proto.h"
#include "protocol/items.proto.h"
#include "sandbox/Store.h"
#include "sandbox/state/pvp.pb.h"
#include "sandbox/state/raids.pb.h"
#include "sandbox/state/rankings.pb.h"
#include "tests/sandbox/Client.h"

#include <SQLiteCpp/Database.h>

namespace dw::sandbox {
namespace {

// The ranking whose rows carry what submitzhanlicommand reports; other rankings in these tests are
// asked for by their bare number.
constexpr int kPower = 2;
using Row = std::pair<int64_t, int64_t>;

class RankingsTest : public SandboxTest {
 protected:
  pb::ResponseCommand rank(int type) {
    return client.send([&](auto& request) { request.mutable_rankcommand()->set_type(type); });
  }

  // Pairs of user id and shown value in the order of the reply, so the index of a pair is the
  // place in the ranking. A reply without rows gives an empty list, which callers rule out before
  // they take front().
  std::vector<std::pair<int64_t, int64_t>> rows(int type) {
    std::vector<std::pair<int64_t, int64_t>> shown;
    const pb::ResponseCommand reply = rank(type);
    for (const pb::UserRank& row : reply.rankcommand().userrank())
      shown.emplace_back(row.user().id(), row.zhanli());
    return shown;
  }

  // A running count, which means something only as the difference of two calls.
  int64_t rowsRead() {
    int64_t read = 0;
    edit([&](Context& context) { read = context.store.rowsRead(); });
    return read;
  }

  /// The records and ranks that one ranking reads.
  int64_t readsOfRanking(int type) {
    const int64_t before = rowsRead();
    rank(type);
    return rowsRead() - before;
  }

  void reportPower(Client& from, int64_t power) {
    from.send([&](auto& request) { request.mutable_submitzhanlicommand()->set_zhanli(power); });
  }
};

TEST_F(RankingsTest, ARankingReadsWhatItShowsHoweverManyPlayersThereAre) {
  start(Preset::Veteran);
  // Both loops walk this list in the same order, so few[i] and types[i] belong together.
  const std::vector<int> types = {kPower, 3, 5, 6, 101};
  std::vector<int64_t> few;
  for (const int type : types) {
    rank(type);  // the first of the day trains the bots
    few.push_back(readsOfRanking(type));
  }
  for (int player = 0; player < 200; ++player) server.addPlayer(fmt::format("player{}", player), Preset::New);
  // The plain refresh is measured after the 200 have joined, as the baseline for the bound below.
  const int64_t before = rowsRead();
  client.refresh();
  const int64_t refresh = rowsRead() - before;
  for (size_t i = 0; i < types.size(); ++i) {
    SCOPED_TRACE(types[i]);
    EXPECT_LE(readsOfRanking(types[i]), few[i]) << "two hundred more players";
    // The 53 are the fifty rows plus three records: if a refresh read 10 rows, a ranking could
    // read up to 63.
    EXPECT_LE(few[i], refresh + 53) << "what a refresh reads, the records of the contest and the raids that "
                                       "rank the player, the fifty rows "
                                       "shown and how far the order is";
  }
}

TEST_F(RankingsTest, ARankingFollowsEveryChangeOfAPlayer) {
  start();
  // Counts from 0 and asks for a new ranking at each call; -1 means that the player is not among
  // the rows shown.
  const auto placeOf = [&](int64_t id) {
    const auto shown = rows(kPower);
    const auto found = std::ranges::find(shown, id, &std::pair<int64_t, int64_t>::first);
    return found == shown.end() ? -1 : found - shown.begin();
  };
  ASSERT_FALSE(rows(kPower).empty());
  const Row strongestBot = rows(kPower).front();
  // The front row must be a bot's, or the check of growth further down would follow a player who
  // does not train.
  ASSERT_LE(strongestBot.first, 100);

  Client strong{server, "strong"};
  strong.registerAs("Strong");
  reportPower(strong, 1'000'000'000);
  ASSERT_FALSE(rows(kPower).empty());
  EXPECT_EQ(rows(kPower).front(), Row(strong.head.userid(), 1'000'000'000))
      << "another's report, in the next ranking";
  reportPower(strong, 1);
  EXPECT_EQ(placeOf(strong.head.userid()), -1) << "and out of the fifty again";

  clock.advance(2 * kSecondsPerDay);
  const auto shown = rows(kPower);
  // Looked up by id and not by place, since training may have changed the order among the bots.
  const auto trained = std::ranges::find(shown, strongestBot.first, &Row::first);
  ASSERT_NE(trained, shown.end());
  EXPECT_GT(trained->second, strongestBot.second) << "bots grow stronger day by day unmet";

  // A file from before the order was kept: its players join it at the first ranking.
  reportPower(strong, 1'000'000'000);
  // Both the rows of the order and the shared record about it go. The power was reported before
  // that, so nothing changes the player afterwards, and place 0 shows that the ranking itself took
  // the players in again.
  edit([](Context& context) {
    context.store.database().exec("DELETE FROM ranks");
    context.shared<state::Rankings>().Clear();
  });
  EXPECT_EQ(placeOf(strong.head.userid()), 0);
}

TEST_F(RankingsTest, APlayerIsRankedAgainWhenWhatARankingShowsOfItChangesAndOnlyThen) {
  start();
  // High enough to put the player among the rows shown, where rowOf can find it.
  reportPower(client, 1'000'000'000);
  const int64_t id = client.head.userid();
  // A player who is not shown gives an empty row, whose 0 and empty name fail the expectations
  // below.
  const auto rowOf = [&](int type) {
    const pb::ResponseCommand reply = rank(type);
    const auto& rows = reply.rankcommand().userrank();
    const auto found = std::ranges::find(rows, id, [](const pb::UserRank& row) { return row.user().id(); });
    return found == rows.end() ? pb::UserRank() : *found;
  };
  rowOf(kPower);  // trains the bots
  const Store& written = store();
  const int lastStage = data.QX_DAGUAN.back().order;
  struct Case {
    const char* what;
    std::function<void(Context&)> change;
    int type;
    int64_t shown;
  };
  // The cases run in this order on one player and their changes add up: the last two still show
  // the 2'000'000'000 of the first, and the new name stays for the last one. Top-ups are shown
  // tenfold, 100'000 as 1'000'000.
  const Case cases[] = {
      {"power", [](Context& context) { context.user.set_zhanli(2'000'000'000); }, kPower, 2'000'000'000},
      {"top-ups", [](Context& context) { context.user.set_rechargerecord(100'000); }, 3, 1'000'000},
      {"the tower", [&](Context& context) { context.player.mutable_level()->set_unlockdaguan(lastStage); }, 5,
       lastStage},
      {"the contest",
       [](Context& context) { context.state<state::Contest>().mutable_record()->set_score(90'000); }, 6,
       90'000},
      {"a raid",
       [](Context& context) {
         for (pb::Raid& raid : *context.state<state::Raids>().mutable_raids()) {
           if (raid.id() == "1") raid.set_clearlevel(500);
         }
       },
       101, 500},
      {"the profile", [](Context& context) { context.user.set_name("Renamed"); }, kPower, 2'000'000'000},
      {"nothing that is shown", [](Context& context) { (*context.player.mutable_stacks())["28002"] += 1; },
       kPower, 2'000'000'000},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    // Taken before the edit and compared before the next ranking is asked for, so the difference
    // is what the edit alone wrote.
    const int64_t before = written.writes().ranks;
    edit(each.change);
    EXPECT_EQ(written.writes().ranks > before, each.what != std::string_view("nothing that is shown"));
    const pb::UserRank row = rowOf(each.type);
    EXPECT_EQ(row.zhanli(), each.shown);
    // The first case runs before the renaming, so its row still has the old name.
    if (each.type == kPower && each.what != std::string_view("power")) {
      EXPECT_EQ(row.user().name(), "Renamed");
    }
  }
}

}  // namespace
}  // namespace dw::sandbox
