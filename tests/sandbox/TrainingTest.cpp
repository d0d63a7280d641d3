/*
 * Tests the training of heroes through the requests that a client sends: food raises a training
 * level, a roll offers results for one slot, a choice fills the slot or leaves it, and a contract
 * copies an owned hero. The helpers wrap one request each, and entryOf reads the hero's state from
 * the book in the reply. A choice needs an open roll, so rolls come first. Expected points and
 * ranges come from the game's own tables in data where they can.
 */
#include <stdexcept>

#include "properties/GameData.h"
#include "protocol/heroes.proto.h"
#include "protocol/shops.proto.h"
#include "sandbox/Roster.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

/// Hero "1" eats 80010 most, then 80009 and 80014, then 80013, 80017 and 80001; never 80002.
class TrainingTest : public SandboxTest {
 protected:
  // The player must exist before the login, and every test here then begins with that new player
  // logged in, without a call to start.
  void SetUp() override {
    server.addPlayer("guest", Preset::New);
    server.give("guest", ItemId("51001"), 1);
    client.login();
  }

  pb::ResponseCommand feed(const std::string& hero, const std::string& food, int64_t count) {
    return client.send([&](auto& request) {
      auto& feed = *request.mutable_feedfoodcommand();
      feed.set_heroid(hero);
      feed.set_foodid(food);
      feed.set_foodcount(count);
    });
  }
  // The type is the item that pays, 1001 for gold or 1002 for diamonds, and the position is the
  // slot, counted from 1. Only hero "1" is rolled for.
  pb::ResponseCommand roll(int64_t position, int64_t type, int64_t count) {
    return client.send([&](auto& request) {
      auto& clear = *request.mutable_clearherocommand();
      clear.set_heroid("1");
      clear.set_position(position);
      clear.set_type(type);
      clear.set_count(count);
    });
  }
  // A refusal also names one of the offered results, though none of them is taken.
  pb::ResponseCommand choose(int64_t id, bool refused = false) {
    return client.send([&](auto& request) {
      request.mutable_choseclearinfocommand()->set_refused(refused);
      request.mutable_choseclearinfocommand()->set_id(id);
    });
  }
  pb::ResponseCommand contract(const std::string& hero) {
    return client.send([&](auto& request) { request.mutable_purchasecontractcommand()->set_heroid(hero); });
  }
  // The reference points into the reply, so the reply has to outlive it: keep it in a variable,
  // and do not pass a temporary whose entry is used later.
  static const pb::HeroInfo& entryOf(const pb::ResponseCommand& reply, const std::string& hero) {
    const auto& book = reply.userpokedecommand().pokede();
    const auto entry = std::ranges::find(book, hero, &pb::HeroInfo::heroid);
    // Thrown, it fails the test that asks; read, the end would crash every test after it.
    if (entry == book.end()) throw std::out_of_range("no book entry of hero " + hero);
    return *entry;
  }
};

TEST_F(TrainingTest, FoodThatTheHeroEatsRaisesItsTrainingLevelWhichTheBookShows) {
  own("80001", 30);
  // The player owns this food too, so the refusal below is about the hero's taste and not about a
  // lack of it.
  own("80002", 30);
  EXPECT_EQ(refusalOf(feed("1", "80002", 1)), "sandboxHeroWontEat") << "not a food of hero 1";
  EXPECT_EQ(refusalOf(feed("2", "80001", 1)), "sandboxNoSuchHero") << "a hero that the player never had";
  EXPECT_EQ(refusalOf(feed("1", "80001", 0)), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(feed("1", "80001", 31)), "sandboxNotEnough") << "more than the player has";
  // None of the refused requests took any food.
  EXPECT_EQ(owns("80001"), 30);

  const int64_t points = data.ZUB_CLEARFOOD.at(ItemId("80001")).count;  // 5; level 1 needs 100
  // 19 × 5 = 95 points, just short of the 100 for level 1. Three more portions make 110, so level
  // 1 is reached with 10 left over, and 30 - 22 = 8 portions remain.
  const auto first = feed("1", "80001", 19);
  EXPECT_EQ(entryOf(first, "1").level(), 0);
  EXPECT_EQ(entryOf(first, "1").count(), 19 * points);
  const auto second = feed("1", "80001", 3);
  EXPECT_EQ(entryOf(second, "1").level(), 1);
  EXPECT_EQ(entryOf(second, "1").count(), 22 * points - 100) << "what is left over counts toward level 2";
  EXPECT_EQ(owns("80001"), 8);
}

TEST_F(TrainingTest, TheLastTrainingLevelTakesNoMoreFood) {
  own("80010", 10'000);
  const int64_t points = data.ZUB_CLEARFOOD.at(ItemId("80010")).count;
  // The points of all levels together, from none to the last.
  int64_t total = 0;
  for (const TrainingLevelRow& row : data.ZUB_CLEARLEVEL) total += row.count;
  // Rounds the portions up, then adds five that are not needed. With 101 points to reach and 5 a
  // portion that would be (101 + 4) / 5 + 5 = 26.
  const auto reply = feed("1", "80010", (total + points - 1) / points + 5);
  EXPECT_EQ(entryOf(reply, "1").level(), data.ZUB_CLEARLEVEL.count());
  // Past the last level no points are carried over, unlike between levels.
  EXPECT_EQ(entryOf(reply, "1").count(), 0);
  // How much of the surplus was eaten is left open; what matters is that the refused meal takes
  // nothing.
  const int64_t left = owns("80010");
  EXPECT_EQ(refusalOf(feed("1", "80010", 1)), "sandboxAtMaximum");
  EXPECT_EQ(owns("80010"), left);
}

TEST_F(TrainingTest, ARollOffersResultsOfItsSlotAndTheChosenOneFillsThatSlot) {
  // Gold for exactly ten rolls at 20,000 each, while the 15 diamonds are fewer than one roll
  // costs.
  own("1001", 200'000);
  own("1002", 15);
  EXPECT_EQ(refusalOf(roll(4, 1001, 1)), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(roll(2, 1003, 1)), "sandboxBadRequest") << "only gold or diamonds";
  EXPECT_EQ(refusalOf(roll(2, 1001, 3)), "sandboxBadRequest") << "one or ten at a time";
  EXPECT_EQ(refusalOf(roll(2, 1002, 1)), "sandboxNotEnough") << "20 diamonds a roll";
  EXPECT_EQ(refusalOf(choose(1)), "sandboxBadRequest") << "nothing rolled yet";

  const auto rolled = roll(2, 1001, 10);
  ASSERT_EQ(errorOf(rolled), 0);
  EXPECT_EQ(owns("1001"), 0);
  const auto& results = rolled.clearinfocommand().clearinfo();
  ASSERT_EQ(results.size(), 10);
  std::set<int64_t> ids;
  for (const pb::ClearInfo& result : results) {
    // The result's clearid names its row in the table, which gives the slot it belongs to and the
    // range of its value, both ends included.
    const TrainingAttributeRow& row = data.ZUB_CLEARATTRIBUTE.at(static_cast<int>(result.clearid()));
    EXPECT_EQ(row.position, 2);
    EXPECT_GE(result.count(), row.counta);
    EXPECT_LE(result.count(), row.countb);
    ids.insert(result.id());
  }
  EXPECT_EQ(ids.size(), 10u);
  // One more than the largest id offered, so it cannot be among the results.
  EXPECT_EQ(refusalOf(choose(*ids.rbegin() + 1)), "sandboxBadRequest") << "not one of the results";

  const pb::ClearInfo kept = results[3];
  const auto chosen = choose(kept.id());
  const auto& slots = entryOf(chosen, "1").clear();
  // Entries stand by slot, so filling slot 2 also makes one for slot 1, whose clearid of 0 means
  // empty.
  ASSERT_EQ(slots.size(), 2) << "slot 1 stays empty";
  EXPECT_EQ(slots[0].clearid(), 0);
  EXPECT_EQ(slots[1].clearid(), kept.clearid());
  EXPECT_EQ(slots[1].count(), kept.count());
  // Choosing closes the offer, so even an id that was good a moment ago is refused.
  EXPECT_EQ(refusalOf(choose(kept.id())), "sandboxBadRequest") << "a roll is kept once";
}

TEST_F(TrainingTest, RefusingARollKeepsTheSlot) {
  own("1001", 40'000);
  const auto first = roll(1, 1001, 1);
  ASSERT_GE(first.clearinfocommand().clearinfo_size(), 1);
  const pb::ClearInfo kept = first.clearinfocommand().clearinfo(0);
  // The slot is filled first, so that there is something the refused roll could have replaced.
  choose(kept.id());
  const auto second = roll(1, 1001, 1);
  ASSERT_GE(second.clearinfocommand().clearinfo_size(), 1);
  const auto refused = choose(second.clearinfocommand().clearinfo(0).id(), true);
  EXPECT_EQ(errorOf(refused), 0);
  ASSERT_GE(entryOf(refused, "1").clear_size(), 1);
  EXPECT_EQ(entryOf(refused, "1").clear(0).clearid(), kept.clearid());
  EXPECT_EQ(entryOf(refused, "1").clear(0).count(), kept.count());
}

TEST_F(TrainingTest, AContractGivesACopyOfAnOwnedHeroOnceADay) {
  EXPECT_EQ(refusalOf(contract("2")), "sandboxNoSuchHero") << "a hero that the player lacks";
  const int heroes = player().heroes_size();
  // The underscore is there because signed is a keyword.
  const auto signed_ = contract("1");
  ASSERT_EQ(errorOf(signed_), 0);
  EXPECT_EQ(player().heroes_size(), heroes + 1);
  EXPECT_EQ(lootOf(signed_.rewardcommand(), "40003"), 1);
  EXPECT_EQ(lootOf(signed_.rewardcommand(), "40019"), 3);
  EXPECT_EQ(signed_.userinfocommand().user().purchasecontractleft(), 0);
  EXPECT_EQ(refusalOf(contract("1")), "sandboxNoContractsLeft") << "none left today";

  clock.advance(24 * 3600);
  // The day's contract is back after 24 hours, so with the limit set to the present number of
  // heroes only the lack of room can refuse it. That refusal does not use up the contract, since
  // the same request succeeds below on the same day.
  edit([](Context& context) { context.user.set_herolimit(context.player.heroes_size()); });
  EXPECT_EQ(refusalOf(contract("1")), "sandboxNoHeroRoom") << "no room";
  edit([](Context& context) { context.user.set_herolimit(context.player.heroes_size() + 1); });
  EXPECT_EQ(errorOf(contract("1")), 0) << "exactly one place is enough";
}

}  // namespace
}  // namespace dw::sandbox
