/*
 * Drives showReward on a veteran player's session: loot goes in, cells and follow-up popups come
 * over time, and the continuation adds to a counter. The fixture can put message boxes in the
 * place of whole pages; each records its name in one shared list, from which a test reads the
 * order of the follow-ups. The waits are part of what is checked, since too short a wait finds
 * cells or boxes not there yet.
 */
#include "kit/rewards/Rewards.h"

#include <gmock/gmock.h>

#include "kit/dialogs/MsgBox.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "shell/GuideRegistry.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/KitRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

using testing::ElementsAre;

const RewardInfo kGold{.itemid = ItemId("1001"), .count = 5};
const RewardInfo kArmor{.itemid = ItemId("15001"), .count = 1, .infoId = 77, .type = 11};
constexpr Vec2 kBesideTheBoard = {320, 30};

class Rewards : public testing::Test {
 protected:
  // Registers a view for Route that notes its name in opened and passes the route's own onClose to
  // the box, so that pressing Ok tells whoever opened the route that its page is done.
  template <class Route>
  void standIn(std::string name) {
    app.routes().add<Route>([this, name](const Route& route) -> Node& {
      opened.push_back(name);
      return showMsgBoxOk(app, name).onClose(route.onClose).layoutRoot();
    });
  }

  void show(std::vector<RewardInfo> loot) {
    showReward(app, {.loot = std::move(loot)}, [this] { ++closed; });
  }

  // Returns the first card in the loot table of that quality whose hero is not in the player's
  // books. It changes nothing, so two calls before a show give the same card twice.
  RewardInfo cardOfQuality(int quality) {
    for (const HeroCard& card : game.data().QX_HEROLOOT) {
      const bool known = books.userPokedeDataList.contains(card.heroid);
      if (!known && game.data().QX_M_HERO.at(card.heroid).quality == quality) return {card.itemid, 1};
    }
    throw std::logic_error("no such hero");
  }

  static size_t cellsShown() { return screen::findAll("Layout_Lottery/item").size(); }

  Harness game{{.player = Player::Veteran}};
  AppBase& app = game.app();
  PlayerData& books = game.session().myData;
  std::vector<std::string> opened;
  int closed = 0;
};

// No frame runs between show and the checks, so the continuation has to be called within show
// itself.
TEST_F(Rewards, NothingToShowContinuesAtOnce) {
  show({});
  show({{.itemid = kGold.itemid, .count = 0}});
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(game.has("Layout_Lottery"));
}

TEST_F(Rewards, CellsAppearInTurnAndTheGridFollowsThem) {
  show(std::vector(40, kGold));
  game.wait(.2);
  EXPECT_EQ(cellsShown(), 0u);
  game.wait(.52);
  EXPECT_EQ(cellsShown(), 5u);
  game.wait(4);
  EXPECT_TRUE(screen::reach(game.node("Layout_Lottery/item[40]")));

  game.tap(game.node("Layout_Lottery/ScrollView").worldBox().origin() + Vec2{3, 3});
  EXPECT_FALSE(game.has("Layout_Lottery"));
  EXPECT_EQ(closed, 1);
}

// What has no count, and gear that opens its own popup, takes no room: a single cell stands in the middle.
TEST_F(Rewards, TheGridIsAsWideAsItsCells) {
  standIn<route::EquipCompared>("gear");
  struct Case {
    // The zero counts go in front of the counted loot, where they would shift the cells if they
    // took any room.
    int cells, empty;
    bool gear;
    Size inner;
    std::vector<std::pair<int, Vec2>> places;
  };
  // Cells stand 114 apart, five to a row: the fifth is at 57 + 4 * 114 = 513, and the sixth starts
  // a new row 113 lower, at 73.
  const Case cases[] = {
      {6, 1, false, {570, 326}, {{0, {57, 186}}, {1, {171, 186}}, {4, {513, 186}}, {5, {57, 73}}}},
      {3, 0, false, {339, 213}, {{0, {57, 73}}, {1, {171, 73}}, {2, {285, 73}}}},
      {1, 1, false, {113, 213}, {{0, {57, 73}}}},
      {1, 0, true, {113, 213}, {{0, {57, 73}}}},
  };
  for (const Case& c : cases) {
    std::vector loot(c.cells, kGold);
    loot.insert(loot.begin(), c.empty, {.itemid = kGold.itemid, .count = 0});
    if (c.gear) loot.insert(loot.begin(), kArmor);
    show(std::move(loot));
    game.wait(1.6);
    if (c.gear) game.tap("Layout_MsgBox/Button_Ok");
    game.wait(1);
    auto& grid = game.node("Layout_Lottery").child<ScrollView>("ScrollView");
    EXPECT_EQ(grid.innerSize(), c.inner);
    EXPECT_EQ(grid.width(), c.inner.width);
    EXPECT_NEAR(grid.worldBox().center().x, game.node("Layout_Board").worldBox().center().x, .5);
    const std::vector<Node*> cells = screen::findAll("Layout_Lottery/item");
    ASSERT_EQ(cells.size(), static_cast<size_t>(c.cells));
    for (const auto& [cell, at] : c.places) EXPECT_EQ(cells[cell]->position(), at) << cell;
    // Takes the whole popup away without closing it, so that the next case's lookups by name can't
    // find this one.
    game.node("Layout_Lottery").parent()->remove();
    game.step();
  }
}

TEST_F(Rewards, WhatIsNewGetsAFollowUpBehindAFlash) {
  standIn<route::TalentPage>("class");
  standIn<route::HeroCard>("hero");
  standIn<route::ItemDetail>("engine");
  standIn<route::EquipCompared>("gear");
  const RewardInfo engine{.itemid = ItemId("18022"), .count = 1};
  books.userEquipPokedeDataList.erase(engine.itemid);
  game.session().myTalent._newTalent = {{TalentId("2")}};
  const size_t heroesKnown = books.userPokedeDataList.size();

  // Both calls for quality 4 give the same card, so three cards hold two new heroes: the books
  // grow by two, and just one hero page follows.
  show({cardOfQuality(3), cardOfQuality(4), cardOfQuality(4), kArmor, engine});
  EXPECT_EQ(books.userPokedeDataList.size(), heroesKnown + 2);
  for (int i = 0; i < 4; ++i) {
    game.step();
    EXPECT_FALSE(game.has("Layout_MsgBox"));
    game.wait(1.6);
    game.tap("Layout_MsgBox/Button_Ok");
  }
  EXPECT_THAT(opened, ElementsAre("class", "hero", "gear", "engine"));
  // The three cards and the engine have a cell each, and the new talent brings the fifth.
  EXPECT_EQ(cellsShown(), 5u) << "the armour has no cell";
  EXPECT_EQ(closed, 0);
  game.tap(kBesideTheBoard);
  EXPECT_EQ(closed, 1);

  show({engine});
  game.wait(1);
  EXPECT_EQ(cellsShown(), 1u);
  EXPECT_EQ(opened.size(), 4u);
}

TEST_F(Rewards, APopupWithoutCellsEndsWithItsFollowUp) {
  standIn<route::EquipCompared>("gear");
  show({kArmor});
  game.wait(1.6);
  EXPECT_EQ(closed, 0);
  app.guide().perform("closeHeroDetailScene");
  game.settle();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(game.has("Background"));
}

TEST_F(Rewards, AFollowUpWithoutAViewIsAnOrdinaryCell) {
  // With no routes left the armour has no page to open, so it takes a cell like the card beside
  // it.
  app.routes() = {};
  show({kArmor, cardOfQuality(5)});
  EXPECT_FALSE(game.has("Flash"));
  EXPECT_FALSE(game.has("Toast"));
  game.wait(1);
  EXPECT_EQ(cellsShown(), 2u);
}

}  // namespace
}  // namespace dw
