/*
 * Tests the order and the filter of equipment, the page that lists weapons and armour, and the
 * scrapping screen. The order and the filter are checked on pieces made by hand, the screens on a
 * veteran's own equipment through taps. The lists hold piece numbers, which the fixture looks up
 * in the session's store, the same store that scrapping changes.
 */
#include <gmock/gmock.h>

#include "areas/inventory/EquipList.h"
#include "areas/inventory/EquipListScene.h"
#include "areas/inventory/SellEquipScene.h"
#include "platform/text/Text.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "shell/HubPage.h"
#include "shell/SceneManager.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

using testing::ElementsAre;

UserEquipment piece(int64_t infoId, int rare, int ipower, int type = 1) {
  UserEquipment made;
  made.infoId = infoId;
  made.equipId = EQUIPMENT_ID;
  made.rare = rare;
  made.ipower = ipower;
  made.type = type;
  return made;
}

// Reduces the sorted pointers to their numbers, so that a failed order is readable.
std::vector<int64_t> idsOf(const std::vector<const UserEquipment*>& pieces) {
  std::vector<int64_t> ids;
  for (const UserEquipment* each : pieces) ids.push_back(each->infoId);
  return ids;
}

TEST(EquipOrder, TheKeyThenRarityThenTheSmallerNumber) {
  const std::vector<UserEquipment> pieces = {piece(5, 3, 40), piece(2, 5, 40), piece(9, 5, 40),
                                             piece(1, 1, 90), piece(7, 7, 10), piece(3, 0, 40)};
  std::vector<const UserEquipment*> list;
  // The pointers lead into the vector above, which must stay unchanged while they are used.
  for (const UserEquipment& each : pieces) list.push_back(&each);
  sortEquipment(list, SortKey::Rare);
  // Rarity decides first: 7, then 5, 3, 1 and 0. Pieces 2 and 9 tie on rarity and on power, so the
  // smaller number leads.
  EXPECT_THAT(idsOf(list), ElementsAre(7, 2, 9, 5, 1, 3));
  sortEquipment(list, SortKey::Level);
  // Piece 1 leads with power 90. The four with power 40 follow by rarity, 2 and 9 before 5 and 3,
  // and piece 7 comes last with 10 in spite of its rarity.
  EXPECT_THAT(idsOf(list), ElementsAre(1, 2, 9, 5, 3, 7));
}

// Red does not take in 7 although it lies above the highest colour, and 0 belongs to no colour. An
// empty filter lets both through.
TEST(EquipOrder, ARarityOutsideTheSixPassesOnlyAll) {
  for (const int rarity : {0, 7}) {
    SCOPED_TRACE(rarity);
    EXPECT_TRUE(passesEquipRarity({}, rarity));
    for (const RareFilter colour : {RareFilter::Red, RareFilter::Oran, RareFilter::Purp, RareFilter::Blue})
      EXPECT_FALSE(passesEquipRarity({.rareType = colour}, rarity));
  }
  EXPECT_TRUE(passesEquipRarity({.rareType = RareFilter::Blue}, 2));
}

class EquipPageTest : public testing::Test {
 protected:
  void SetUp() override {
    game.tap("NavigationBottumLayerS/Button_Team");
    game.tap("TeamSceneS/Tab/TabLayer/Button_4");
  }
  // The named layer lies two levels below the scene, so a change of that nesting breaks this
  // lookup.
  EquipListScene& page() {
    return dynamic_cast<EquipListScene&>(*game.node("EquipStrengthenLayerS").parent()->parent());
  }
  PlayerData& store() { return game.session().myData; }
  // For numbers that the store holds; the result of the search is not checked.
  const UserEquipment& held(int64_t infoId) { return *store().findEquipment(infoId); }

  Harness game{{.player = Player::Veteran, .language = "en"}};
};

TEST_F(EquipPageTest, EachPageListsItsKindThatTheBookAllows) {
  // A copy, because the page lists something else after the switch to armour. Types up to 10 are
  // weapons, higher ones armour.
  const auto weapons = page().listed();
  ASSERT_FALSE(weapons.empty());
  for (const int64_t each : weapons) EXPECT_LE(held(each).type, 10);
  game.tap("Button_Armor");
  EXPECT_EQ(page().page(), EquipPage::Armour);
  for (const int64_t each : page().listed()) EXPECT_GT(held(each).type, 10);

  size_t usable = 0;
  for (const auto& [infoId, each] : store().equipment) usable += store().equipCanUse(each.equipId);
  // The two pages together must hold every usable piece, so none is lost between them or listed on
  // both unnoticed.
  EXPECT_EQ(weapons.size() + page().listed().size(), usable);
  EXPECT_EQ(game.text("Text_add"),
            MY_STRING("equipLimit", store().getEquipmentCount(), game.session().myCommon._equipLimit));
}

TEST_F(EquipPageTest, TheFilterSortsByItemPowerAndCaptionsTheIcons) {
  game.tap("Button_Sort");
  game.tap("Button_Level");
  const auto& listed = page().listed();
  // Starts at the second piece and compares each with the one before; equal powers are allowed.
  for (size_t i = 1; i < listed.size(); ++i) EXPECT_GE(held(listed[i - 1]).ipower, held(listed[i]).ipower);
  game.wait(1);
  EXPECT_TRUE(game.sees("iLv." + std::to_string(held(listed.front()).ipower)));
}

TEST_F(EquipPageTest, ScrappingSparesWornPiecesAndTheListFollows) {
  game.tap("Button_Break");
  auto& scrap = dynamic_cast<SellEquipScene&>(*game.node("Layout_SellHero").parent()->parent());
  for (const int64_t each : scrap.listed()) EXPECT_FALSE(held(each).isWorn());
  // Three pieces are chosen by hand below.
  ASSERT_GE(scrap.listed().size(), 3u);
  // With nothing chosen the button gives a hint and asks for no confirmation.
  game.tap("Button_Sell");
  EXPECT_TRUE(game.sees(MY_STRING("chooseTips")));

  game.tap("Button_All");
  EXPECT_EQ(scrap.selected().size(), scrap.listed().size());
  EXPECT_EQ(scrap.selected().front(), scrap.listed().back()) << "from the last to the first";
  // The same button clears the choice when everything is chosen.
  game.tap("Button_All");
  EXPECT_TRUE(scrap.selected().empty());

  const std::vector<int64_t> chosen = {scrap.listed()[0], scrap.listed()[2], scrap.listed()[1]};
  // Node names count from 1. The second piece is tapped three times, so it is chosen, dropped and
  // chosen again; the choice keeps the order of the taps: first, third, second.
  for (const size_t i : {0, 2, 1, 1, 1}) game.tap("Layout_SellHero/Piece[" + std::to_string(i + 1) + "]");
  EXPECT_EQ(scrap.selected(), chosen);
  const size_t before = store().getEquipmentCount();
  game.tap("Button_Sell");
  EXPECT_TRUE(game.sees(MY_STRING("sell_equip_confirm", 3)));
  game.tap("Button_Yes");
  game.settle();
  // The count and the numbers are both checked, so that three other pieces gone would fail too.
  EXPECT_EQ(store().getEquipmentCount(), static_cast<int>(before) - 3);
  for (const int64_t infoId : chosen) EXPECT_FALSE(store().equipment.contains(infoId));
}

// A read of the player after a lost reply lists the pieces again and chooses again those still there: the
// count is shown once for the whole list, not once for each piece.
TEST_F(EquipPageTest, AReadChoosesThePiecesAgainAndCountsThemOnce) {
  game.tap("Button_Break");
  const auto& scrap = dynamic_cast<SellEquipScene&>(*game.node("Layout_SellHero").parent()->parent());
  game.tap("Button_All");
  const size_t chosen = scrap.selected().size();
  ASSERT_GE(chosen, 3u);
  const auto& count = dynamic_cast<const Text&>(game.node("Text_Chosen"));
  // The number of times the text was laid out so far; the difference at the end shows how often
  // the count was set anew.
  const unsigned before = count.layouts();

  // The next reply is lost, whatever it answers.
  const auto& reads = game.requestsWith(&pb::RequestCommand::has_logincommand);
  game.network().spoil(Loopback::Fault::Drop, [](const HttpRequest&) { return true; });
  game.give(ItemId("1000"), 1);
  ASSERT_EQ(reads.size(), 1u);
  // The read has succeeded and the session is current again; without that, the unchanged choice
  // below would prove nothing.
  ASSERT_FALSE(game.session().netcmd.stale());

  EXPECT_EQ(scrap.selected().size(), chosen);
  EXPECT_LE(count.layouts() - before, 1u);
  EXPECT_EQ(game.text("Text_Chosen"), MY_STRING("equipScrapChosen", chosen, scrap.listed().size()));
}

}  // namespace
}  // namespace dw
