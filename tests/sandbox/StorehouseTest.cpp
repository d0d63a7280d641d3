/*
 * Checks what can be done with stored items: selling them, exchanging shards, making heroes,
 * opening packages and crafting from recipes. The pattern is to set exact stocks with own(), send
 * one command and compare both the loot in the reply and what is left. Refusals are followed by a
 * look at the stock in several tests, since a refused command must not take anything. Prices and
 * recipe costs are read from the game tables, so those expectations follow the data.
 */
#include "protocol/heroes.proto.h"
#include "protocol/items.proto.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class StorehouseTest : public SandboxTest {
 protected:
  pb::ResponseCommand sell(const char* item, int64_t count) {
    return client.send([&](auto& request) {
      pb::Item& entry = *request.mutable_saleequipcommand()->add_item();
      entry.set_itemid(item);
      entry.set_itemcount(count);
    });
  }
  // The chip id names the hero shard wanted from a choice package. Without a value the field stays
  // unset, which is how the tests send a request that names no hero.
  pb::ResponseCommand use(const char* prop, int64_t count, std::optional<int64_t> chip = {}) {
    return client.send([&](auto& request) {
      auto& use = *request.mutable_usepropcommand();
      use.set_propid(prop);
      use.set_propcount(count);
      if (chip) use.set_chipid(*chip);
    });
  }
  pb::ResponseCommand compose(const char* shard, int64_t count) {
    return client.send([&](auto& request) {
      request.mutable_equipcomposecommand()->set_levelupid(shard);
      request.mutable_equipcomposecommand()->set_count(count);
    });
  }
  // Lowers the limit to the present number of heroes, so the next hero has no place. Call it after
  // any step that should still gain one.
  void fillHeroRoom() {
    edit([](Context& context) { context.user.set_herolimit(context.player.heroes_size()); });
  }
};

TEST_F(StorehouseTest, SellingPaysTheRowsPriceForEachAndTakesTheStack) {
  start();
  own("24003", 10);
  own("21001", 4);
  const auto reply = sell("24003", 4);
  EXPECT_EQ(errorOf(reply), 0);
  EXPECT_EQ(lootOf(reply.rewardcommand(), "1001"), 4 * data.MY_QX_MATERIAL.at(ItemId("24003")).cost);
  EXPECT_EQ(owns("24003"), 6);

  // Zero is accepted and changes nothing, whereas a negative count is refused as malformed.
  // Otherwise selling -1 could add to the stack.
  EXPECT_EQ(errorOf(sell("24003", 0)), 0) << "a quantity stepped down to 0";
  EXPECT_EQ(owns("24003"), 6);
  EXPECT_EQ(refusalOf(sell("21001", 5)), "sandboxNotEnough");
  EXPECT_EQ(refusalOf(sell("21001", -1)), "sandboxBadRequest");
  EXPECT_EQ(refusalOf(sell("31001", 1)), "sandboxNotForSale") << "props are not sold";
  EXPECT_EQ(owns("21001"), 4);
}

TEST_F(StorehouseTest, AThousandRankAndFileShardsOfAnyKindsMakeASoulStone) {
  start();
  own("23201", 700);
  own("23202", 400);
  own("21001", 500);
  own("23001", 500);
  // Returns the error code alone, so a refusal is compared with kRefused and not with its text.
  // Each pair of item and count becomes one cost entry in the order given.
  const auto exchange = [&](std::initializer_list<std::pair<const char*, int64_t>> costs,
                            const char* stone = "39011") {
    return errorOf(client.send([&](auto& request) {
      auto& compose = *request.mutable_materialcomposecommand();
      compose.set_itemid(stone);
      for (const auto& [item, count] : costs) {
        auto& cost = *compose.add_cost();
        cost.set_itemid(item);
        cost.set_count(count);
      }
    }));
  };
  struct Case {
    std::initializer_list<std::pair<const char*, int64_t>> costs;
    const char* why;
  };
  // The amounts are chosen so that a plain sum is not enough to judge by. 500 and 500 of one kind
  // make 1000, but the player has only 700 of it; 1100 and -100 also make 1000. The two hero shard
  // kinds are in stock, so it is their kind that rules them out.
  for (const Case& refused : {
           Case{{{"23201", 600}, {"23202", 399}}, "999"},
           Case{{{"23201", 600}, {"23202", 401}}, "more than the player has"},
           Case{{{"23201", 600}, {"21001", 400}}, "a named hero's shards"},
           Case{{{"23201", 600}, {"23001", 400}}, "no hero's shards"},
           Case{{{"23201", 500}, {"23201", 500}}, "a kind twice"},
           Case{{{"23201", 1100}, {"23202", -100}}, "a negative count"},
       }) {
    EXPECT_EQ(exchange(refused.costs), kRefused) << refused.why;
  }
  EXPECT_EQ(exchange({{"23201", 600}, {"23202", 400}}, "39012"), kRefused) << "no other stone";
  // None of the refused exchanges took a shard, which leaves the full stock for the valid one: 700
  // - 600 = 100 and 400 - 400 = 0.
  EXPECT_EQ(owns("23201"), 700);

  EXPECT_EQ(exchange({{"23201", 600}, {"23202", 400}}), 0);
  EXPECT_EQ(owns("23201"), 100);
  EXPECT_EQ(owns("23202"), 0);
  EXPECT_EQ(owns("39011"), 1);
}

TEST_F(StorehouseTest, ShardsMakeHeroesWhileTheRosterHasRoom) {
  start();
  own("21001", 250);
  // A hero costs 120 shards, so two take 240 of the 250 and leave 10.
  const auto reply = compose("21001", 2);
  ASSERT_EQ(errorOf(reply), 0);
  EXPECT_EQ(owns("21001"), 10);
  EXPECT_EQ(reply.getuserherocommand().userhero_size(), 2);
  EXPECT_EQ(refusalOf(compose("21001", 1)), "sandboxNotEnough") << "10 of 120";

  // Exactly one hero's worth, so the missing room is the only obstacle, and the shards must still
  // be there afterwards.
  own("21001", 120);
  fillHeroRoom();
  EXPECT_EQ(refusalOf(compose("21001", 1)), "sandboxNoHeroRoom");
  EXPECT_EQ(owns("21001"), 120);
  // The roster is still full here, yet the answer is about shards: the stock is checked before the
  // room. The huge count also shows that the cost is worked out without wrapping round to
  // something payable.
  EXPECT_EQ(refusalOf(compose("21001", 1'000'000'000'000'000)), "sandboxNotEnough");
}

TEST_F(StorehouseTest, AChoicePackageGivesTwoShardsOfTheNamedHeroOfItsQuality) {
  start();
  own("34091", 3);
  const HeroBase* purple = nullptr;
  const HeroBase* orange = nullptr;
  // Takes the first handbook hero of quality 4 and of quality 5 from the table, one that the
  // package may give and one that it may not.
  for (const HeroBase& hero : data.QX_M_HERO) {
    if (hero.handbook == 1 && hero.quality == 4 && !purple) purple = &hero;
    if (hero.handbook == 1 && hero.quality == 5 && !orange) orange = &hero;
  }
  ASSERT_TRUE(purple && orange);
  // A hero's shard has the id 21000 plus the hero's own, so hero 1 has shard 21001. Two packages
  // at two shards each give 4.
  const int64_t shard = 21000 + std::stoll(purple->id.str());
  const auto reply = use("34091", 2, shard);
  ASSERT_EQ(errorOf(reply), 0);
  EXPECT_EQ(lootOf(reply.rewardcommand(), std::to_string(shard)), 4);
  EXPECT_EQ(owns("34091"), 1);

  EXPECT_EQ(refusalOf(use("34091", 1)), "sandboxNoSuchHero") << "no hero named";
  EXPECT_EQ(refusalOf(use("34091", 1, 21000 + std::stoll(orange->id.str()))), "sandboxNoSuchHero")
      << "another quality";
  EXPECT_EQ(owns("34091"), 1);
}

TEST_F(StorehouseTest, APackageOpensIntoItsContentsAndAHeroPackageNeedsRoom) {
  start();
  own("31001", 2);
  const auto meal = use("31001", 2);
  ASSERT_EQ(errorOf(meal), 0);
  EXPECT_EQ(lootOf(meal.rewardcommand(), "1000"), 2000);
  EXPECT_EQ(owns("31001"), 0);

  // One stone is opened while there is room and the other is kept for the refusal, which must not
  // use it up.
  own("39011", 2);
  EXPECT_EQ(use("39011", 1).getuserherocommand().userhero_size(), 1);
  fillHeroRoom();
  EXPECT_EQ(refusalOf(use("39011", 1)), "sandboxNoHeroRoom");
  EXPECT_EQ(owns("39011"), 1);

  own("31023", 1);
  EXPECT_EQ(lootOf(use("31023", 1).rewardcommand(), "1010"), 200) << "class experience";
  own("36601", 1);
  EXPECT_EQ(refusalOf(use("36601", 1)), "sandboxBadRequest") << "a recipe is crafted, not opened";
}

TEST_F(StorehouseTest, ARecipeSpendsItselfAndItsCoverForItsTarget) {
  start();
  const RecipeRow& recipe = data.MY_QX_EQUIPCOMPOSE.at(ItemId("36601"));
  const auto craft = [&] {
    return client.send(
        [](auto& request) { request.mutable_synthetisecomposecommand()->set_synthetiseid("36601"); });
  };
  own("36601", 1);
  // Every ingredient is supplied first and the first one is then emptied, so the refusal comes
  // from a single missing item. With the exact counts restored, crafting must bring the recipe and
  // its ingredients to 0.
  for (const ItemCount& cover : recipe.cover) own(cover.itemid.str(), cover.count);
  own(recipe.cover.front().itemid.str(), 0);
  EXPECT_EQ(refusalOf(craft()), "sandboxNotEnough");
  EXPECT_EQ(owns("36601"), 1);

  own(recipe.cover.front().itemid.str(), recipe.cover.front().count);
  const auto reply = craft();
  ASSERT_EQ(errorOf(reply), 0);
  EXPECT_EQ(lootOf(reply.rewardcommand(), recipe.targetid.str()), 1);
  EXPECT_EQ(owns("36601"), 0);
  for (const ItemCount& cover : recipe.cover) EXPECT_EQ(owns(cover.itemid.str()), 0) << cover.itemid.str();
}

TEST_F(StorehouseTest, TheCollectionBookComesWhenAsked) {
  start(Preset::Veteran);
  const auto reply = client.send([](auto& request) { request.mutable_userpokedecommand(); });
  EXPECT_GT(reply.userpokedecommand().pokede_size(), 0);
}

}  // namespace
}  // namespace dw::sandbox
