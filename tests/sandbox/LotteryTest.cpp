/*
 * Sends lottery draws and gear decomposition through the fixture's client, then compares the reply
 * with the stored player. Each command test arranges its state first: start picks the preset, own
 * sets an item's amount outright, and setUser and newPiece write into the save through edit. The
 * balance is often set to the exact price, so an empty purse afterwards proves what was charged.
 * The rarity test alone sends no command and calls drawRarity directly.
 */
#include "sandbox/rules/Lottery.h"

#include "properties/GameData.h"
#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"
#include "protocol/activities.proto.h"
#include "sandbox/Gear.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class LotteryTest : public SandboxTest {
 protected:
  pb::ResponseCommand draw(int64_t type, int64_t count = 1) {
    return client.send([&](auto& request) {
      request.mutable_lotterycommand()->set_type(type);
      request.mutable_lotterycommand()->set_count(count);
    });
  }
  // Piece numbers go out in order and with repeats kept, since one test names the same piece
  // twice.
  pb::ResponseCommand decompose(std::initializer_list<int64_t> pieces) {
    return client.send([&](auto& request) {
      for (const int64_t piece : pieces) request.mutable_fenjieequipcommand()->add_infoid(piece);
    });
  }
  // The piece is made inside edit's callback, so its number leaves through a captured variable.
  int64_t newPiece(const ItemId& kind = EQUIPMENT_ID, int rare = 2) {
    int64_t number = 0;
    edit([&](Context& context) { number = addPiece(context, kind, {.type = 10, .rare = rare}).infoid(); });
    return number;
  }
  void setUser(const std::function<void(pb::UserInfo&)>& change) {
    edit([&](Context& context) { change(context.user); });
  }
};

TEST_F(LotteryTest, EachRarityComesAsOftenAsItsLevelWeighs) {
  const SummonLevelRow& level = data.SUMMON_BOX_1000_EXP.at(3);  // 2440, 2930, 2000, 2400, 220, 10
  Random random(7);
  constexpr int kDraws = 10'000;
  // Indexed by rarity; at() throws if a draw yields a rarity outside 0 to 6.
  std::array<int, 7> seen{};
  for (int i = 0; i < kDraws; ++i) ++seen.at(drawRarity(random, level));
  for (const RarityWeight& weight : level.weights) {
    SCOPED_TRACE(weight.rare);
    // Four standard deviations of a binomial share, and at least one draw for a rare rarity.
    const double expected = kDraws * weight.weight / 10000.0;
    // For the weight 2440, 2,440 draws are expected, and 4 * sqrt(2440 * 0.756) allows about 172
    // either way. The floor of 5 takes over only where fewer than about 1.6 draws are expected.
    const double tolerance = std::max(4 * std::sqrt(expected * (1 - weight.weight / 10000.0)), 5.0);
    EXPECT_NEAR(seen.at(weight.rare), expected, tolerance);
  }
}

TEST_F(LotteryTest, StoneDrawsComeInThreeSizesAndPayTheirPriceInStonesOrDiamonds) {
  start(Preset::Veteran);
  struct Case {
    int64_t count;
    int64_t stones;
    int64_t diamondsSpent;
    bool refused;
  };
  // Five draws cost one stone and 55 cost ten, not eleven. In the fourth case one stone is missing
  // and 200 diamonds stand in for it. A count of 7 is refused although ten stones would pay for
  // it.
  const Case cases[] = {
      {5, 1, 0, false}, {55, 10, 0, false}, {15, 3, 0, false}, {55, 9, 200, false}, {7, 10, 0, true},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.count);
    // All cases share one player, so both balances are set afresh, and the experience is read
    // before each draw because it adds up from case to case.
    own("1009", one.stones);
    own("1002", 10'000);
    const int64_t exp = player().user().lotteryexp();
    const auto reply = draw(1002, one.count);
    if (one.refused) {
      EXPECT_EQ(refusalOf(reply), "sandboxBadRequest");
      EXPECT_EQ(owns("1009"), one.stones);
      continue;
    }
    ASSERT_EQ(errorOf(reply), 0);
    EXPECT_EQ(owns("1009"), 0);
    EXPECT_EQ(owns("1002"), 10'000 - one.diamondsSpent);
    EXPECT_EQ(reply.userinfocommand().user().lotteryexp(), exp + one.count);
    // Counts the heroes among the loot. Other kinds may come too, so only one hero is required,
    // whatever the number of draws.
    int64_t loot = 0;
    for (const auto& entry : reply.rewardcommand().loot())
      loot += itemKind(data, ItemId(entry.itemid())) == ItemKind::Hero;
    EXPECT_GT(loot, 0);
  }
}

TEST_F(LotteryTest, AShortfallThatDiamondsCannotCoverIsRefused) {
  start(Preset::Veteran);
  // Ten stones are missing, which at 200 diamonds each makes 2,000. The 199 held would not cover
  // even one, and they must stay untouched.
  own("1009", 0);
  own("1002", 199);
  EXPECT_EQ(refusalOf(draw(1002, 55)), "sandboxNotEnough");
  EXPECT_EQ(owns("1002"), 199);
}

TEST_F(LotteryTest, TheGoldPriceDoublesUpToTenTimes) {
  start(Preset::Veteran);
  // The price is 10,000 * 2^min(counter, 10): a counter of 1 gives 20,000, while 10 and 14 both
  // give 10,240,000. The counter itself goes on past the cap, from 14 to 15.
  for (const auto& [counter, price] :
       {std::pair{0, 10'000}, {1, 20'000}, {10, 10'240'000}, {14, 10'240'000}}) {
    SCOPED_TRACE(counter);
    setUser([&](pb::UserInfo& user) { user.set_lotterycoincount(counter); });
    own("1001", price);
    const auto reply = draw(1001);
    ASSERT_EQ(errorOf(reply), 0);
    EXPECT_EQ(owns("1001"), 0);
    EXPECT_EQ(reply.userinfocommand().user().lotterycoincount(), counter + 1);
    EXPECT_EQ(reply.rewardcommand().loot_size(), 1);
  }
}

TEST_F(LotteryTest, AFullHeroRoomStopsHeroDrawsButNotGear) {
  start(Preset::Veteran);
  const int heroes = player().heroes_size();
  // The limit equals the heroes already held, so there is no place left. The purse covers the
  // draws below, which leaves the full room as the reason for the refusals.
  setUser([&](pb::UserInfo& user) { user.set_herolimit(heroes); });
  own("1009", 10);
  own("1001", 1'000'000);
  own("28203", 10);
  EXPECT_EQ(refusalOf(draw(1002, 5)), "sandboxHeroRoomFull");
  EXPECT_EQ(refusalOf(draw(1001)), "sandboxHeroRoomFull");
  EXPECT_EQ(owns("1009"), 10);
  EXPECT_EQ(errorOf(draw(1003)), 0);

  // Counted after the gear draw, which added a piece; an earlier count would set the limit below
  // what is held.
  const int pieces = player().equipment_size();
  setUser([&](pb::UserInfo& user) { user.set_equiplimit(pieces); });
  own("28203", 10);
  EXPECT_EQ(refusalOf(draw(1003)), "sandboxGearRoomFull");
  EXPECT_EQ(owns("28203"), 10);
}

TEST_F(LotteryTest, AGearDrawBringsThePieceThatItNamesAndCountsTowardsTheBox) {
  start(Preset::Veteran);
  own("28203", 10);
  const auto reply = draw(1003);
  ASSERT_EQ(errorOf(reply), 0);
  ASSERT_EQ(reply.rewardcommand().loot_size(), 1);
  const auto& loot = reply.rewardcommand().loot(0);
  EXPECT_GT(loot.type(), 0);
  EXPECT_TRUE(player().equipment().contains(loot.infoid()));
  // The loot entry, the stored equipment and the equipment list in the reply must all name the
  // same piece.
  ASSERT_EQ(reply.equipmentcommand().userequipment_size(), 1);
  EXPECT_EQ(reply.equipmentcommand().userequipment(0).infoid(), loot.infoid());
  EXPECT_EQ(reply.userinfocommand().user().lotteryequipexp(), 1);
  EXPECT_EQ(owns("28203"), 0);
  // None of 28203 is left by now, yet the refusal is about the request and not about the price.
  EXPECT_EQ(refusalOf(draw(1003, 2)), "sandboxBadRequest");
}

TEST_F(LotteryTest, TheTutorialsDrawsAreFreeAndOnce) {
  start();
  const auto hero = draw(2);
  ASSERT_EQ(errorOf(hero), 0);
  ASSERT_EQ(hero.rewardcommand().loot_size(), 1);
  EXPECT_EQ(itemKind(data, ItemId(hero.rewardcommand().loot(0).itemid())), ItemKind::Hero);
  // The hero draw and the weapon draw are used up separately: type 3 still works after type 2 has
  // been taken.
  EXPECT_EQ(refusalOf(draw(2)), "sandboxFreeDrawTaken");

  const auto weapon = draw(3);
  ASSERT_EQ(errorOf(weapon), 0);
  const auto& piece = weapon.rewardcommand().loot(0);
  const TalentId inUse(player().user().usetalentid());
  // The weapon must be of a type that suits the position of the talent in use, so that the new
  // player can wear it.
  EXPECT_TRUE(Equiptype(data, static_cast<int>(piece.type()), data.QX_TALENT.at(inUse).position));
  EXPECT_EQ(refusalOf(draw(3)), "sandboxFreeDrawTaken");
  EXPECT_EQ(refusalOf(draw(4)), "sandboxBadRequest");
}

TEST_F(LotteryTest, DecomposingIsAllOrNothingAndSparesWornPieces) {
  start(Preset::Veteran);
  const int64_t spare1 = newPiece();
  const int64_t spare2 = newPiece(ARMOR_ID, 6);
  int64_t worn = 0;
  // A named copy, because the loops hold references into its talents.
  const state::Player me = player();
  for (const pb::UserTalent& talent : me.talents()) {
    // Any piece in a talent's slot will do; taking the highest number passes over slots that hold
    // 0.
    for (const pb::UserTalentEquip& slot : talent.equip()) worn = std::max(worn, slot.infoid());
  }
  ASSERT_NE(worn, 0);
  own("1001", 0);

  // The good piece comes first in both requests, so its survival shows that the whole list is
  // checked before anything is taken. A piece named twice is refused as missing at its second
  // mention.
  EXPECT_EQ(refusalOf(decompose({spare1, worn})), "sandboxGearWorn");
  EXPECT_EQ(refusalOf(decompose({spare1, spare1})), "sandboxNoSuchPiece");
  EXPECT_TRUE(player().equipment().contains(spare1));
  EXPECT_EQ(owns("1001"), 0);

  const auto reply = decompose({spare1, spare2});
  ASSERT_EQ(errorOf(reply), 0);
  EXPECT_FALSE(player().equipment().contains(spare1));
  EXPECT_FALSE(player().equipment().contains(spare2));
  EXPECT_GT(lootOf(reply.rewardcommand(), "1001"), 0);
  // Gold was set to 0 above, so the balance must equal the gold that the reply reports.
  EXPECT_EQ(owns("1001"), lootOf(reply.rewardcommand(), "1001"));
}

}  // namespace
}  // namespace dw::sandbox
