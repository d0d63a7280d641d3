/*
 * Exercises locking, decomposing and resetting heroes, the last two through one batch request told
 * apart by its type. Every test starts from the same four copies, and edits level, rank, stars or
 * line-up directly to reach the state it needs. Replies show what was handed back, while the
 * stored player shows which heroes remain.
 */
#include "properties/units/Growth.h"
#include "sandbox/Roster.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

/// The guest has four copies of hero "1", with the instance numbers 1 to 4, in no line-up.
class HeroBatchTest : public SandboxTest {
 protected:
  void SetUp() override {
    server.addPlayer("guest", Preset::New);
    server.give("guest", ItemId("51001"), 4);
    client.login();
  }

  // Every entry names hero "1", so the instance number alone tells the copies apart. The type is
  // set only for a reset; left unset, the request decomposes.
  pb::ResponseCommand fenjie(const std::vector<int64_t>& heroes, bool reset = false) {
    return client.send([&](auto& request) {
      auto& command = *request.mutable_fenjieherocommand();
      for (const int64_t hero : heroes) {
        auto& entry = *command.add_fenjiehero();
        entry.set_heroid("1");
        entry.set_infoid(hero);
      }
      if (reset) command.set_type(pb::RequestFenjieHeroCommand::TYPE_RESET);
    });
  }
  pb::ResponseCommand lock(int64_t hero, bool locked) {
    return client.send([&](auto& request) {
      request.mutable_lockherocommand()->set_heroid("1");
      request.mutable_lockherocommand()->set_infoid(hero);
      request.mutable_lockherocommand()->set_islock(locked);
    });
  }
  size_t heroes() { return player().heroes().size(); }
  // Writes level and rank straight to the hero, so nothing is paid for the training.
  void develop(int64_t hero, int level, int rank) {
    edit([&](Context& context) {
      heroOf(context, "1", hero).set_level(level);
      heroOf(context, "1", hero).set_rank(rank);
    });
  }
};

TEST_F(HeroBatchTest, ALockIsKeptAndOnlyOnTheGuestsOwnHero) {
  const auto reply = lock(1, true);
  EXPECT_EQ(errorOf(reply), 0);
  EXPECT_TRUE(player().heroes().at(1).islock());
  // Number 99 is beyond the four copies given, so it belongs to no hero of the guest.
  EXPECT_EQ(refusalOf(lock(99, true)), "sandboxNoSuchHero");
  lock(1, false);
  EXPECT_FALSE(player().heroes().at(1).islock());
}

TEST_F(HeroBatchTest, DecomposingGivesShardsAndTheStarsMaterialAndRemovesTheHeroes) {
  edit([](Context& context) { heroOf(context, "1", 3).set_star(3); });
  const auto reply = fenjie({2, 3});
  ASSERT_EQ(errorOf(reply), 0);
  // Both heroes give 120 shards whatever their stars; only the material below depends on them.
  EXPECT_EQ(lootOf(reply.rewardcommand(), "21001"), 2 * 120);
  EXPECT_EQ(lootOf(reply.rewardcommand(), "26001"), 8) << "a star-3 hero gives 8, a star-1 hero none";
  EXPECT_EQ(reply.deleteherocommand().heroinfo_size(), 2);
  EXPECT_EQ(heroes(), 2u);
}

TEST_F(HeroBatchTest, ABatchWithOneUnfitHeroChangesNothing) {
  // Gives heroes 4, 3 and 2 one obstacle each and leaves 1 fit, so that a batch pairing 1 with
  // another fails on the other's account alone.
  lock(4, true);
  develop(3, 2, 0);
  edit([](Context& context) { teamInUse(context).set_teaminfo("1,2|,0|"); });
  const std::pair<std::vector<int64_t>, bool> refused[] = {
      {{1, 4}, false},   // locked
      {{1, 1}, false},   // listed twice
      {{1, 2}, false},   // in a line-up
      {{1, 3}, false},   // trained: only a reset takes it
      {{3, 1}, true},    // untouched: only decomposing takes it
      {{1, 99}, false},  // not the guest's
      {{}, false},
  };
  for (const auto& [batch, reset] : refused) {
    EXPECT_NE(errorOf(fenjie(batch, reset)), 0) << batch.size();
    // The count must still be 4 even where a fit hero is listed first, which would drop to 3 if
    // heroes were removed while the batch was still being checked.
    EXPECT_EQ(heroes(), 4u);
  }
}

TEST_F(HeroBatchTest, AResetReturnsWhatTheHeroCostAndKeepsItsStars) {
  own("1002", 1'000);
  // With no ticket left, the reset has to draw on the 1,000 diamonds set above.
  own("28206", 0);
  develop(1, 30, 1);
  edit([](Context& context) { heroOf(context, "1", 1).set_star(2); });
  const auto reply = fenjie({1}, true);
  ASSERT_EQ(errorOf(reply), 0);
  const pb::HeroInfo hero = player().heroes().at(1);
  EXPECT_EQ(hero.level(), 1);
  EXPECT_EQ(hero.rank(), 0);
  EXPECT_EQ(hero.star(), 2);
  // All the experience from level 1 to 30 comes back, computed from the same tables the game uses.
  EXPECT_EQ(lootOf(reply.rewardcommand(), "1000"), heroLevelUpCost(data, 1, 30)->exp);
  EXPECT_EQ(lootOf(reply.rewardcommand(), "28204"), 10) << "the material of rank 1";
  EXPECT_LT(owns("1002"), 1'000) << "the missing ticket is made up with diamonds";
}

}  // namespace
}  // namespace dw::sandbox
