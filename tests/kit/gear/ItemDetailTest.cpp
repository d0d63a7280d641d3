/*
 * Drives the item detail dialog through the shell as a player would, by opening routes, tapping
 * named nodes and reading the labels. The tests cover what the dialog shows for a bare item id,
 * for an owned piece given by number and for a record passed in whole, and where its source
 * buttons lead. They share a veteran's session, which some of them change before opening, because
 * the dialog is checked against the state it finds then. The last source test builds a new
 * player's game of its own instead.
 */
#include <gmock/gmock.h>

#include "kit/dialogs/Dialog.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/gear/ItemSources.h"
#include "kit/icons/Icons.h"
#include "properties/GameData.h"
#include "protocol/pvp_map.proto.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/models/PvpState.h"
#include "session/models/TalentModel.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/KitRoutes.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

class ItemDetail : public testing::Test {
 protected:
  Node& open(const route::ItemDetail& item) {
    // Dialogs left from an earlier call would answer to the same node names, so the layer is
    // emptied first. The returned reference holds only until the next removal.
    dialogLayer(app).removeAllChildren();
    Node& view = *app.open(item);
    game.settle();
    return view;
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  AppBase& app = game.app();
  Session& session = game.session();
};

TEST_F(ItemDetail, ATapOnAnIconShowsTheItemWithItsCount) {
  dialogLayer(app)
      .add(createTouchImageViewById(app, ItemId("24001"), 5))
      .setName("Scrap")
      .setPosition(320, 640);
  game.tap("Scrap");
  EXPECT_EQ(game.text("Layout_Detail/Text_Num"), "Amount: 5");
  EXPECT_EQ(game.text("Layout_Detail/Text_Rare"), "Common Material");
  EXPECT_FALSE(game.has("Layout_Detail/Text_Sell"));

  // Without a count there is no amount line, and a sale text appears just when one is passed. The
  // counter shows that the close button runs onClose exactly once.
  int closed = 0;
  open({.itemid = ItemId("28205"), .sale = "Sells for: 90", .onClose = [&] { ++closed; }});
  EXPECT_FALSE(game.has("Layout_Detail/Text_Num"));
  EXPECT_EQ(game.text("Layout_Detail/Text_Sell"), "Sells for: 90");
  EXPECT_FALSE(game.has("Layout_Detail/Text_title")) << "it has no source";
  game.tap("Layout_Detail/Button_Close");
  EXPECT_EQ(closed, 1);
}

TEST_F(ItemDetail, EveryItemOpensAndFitsTheShortestScreen) {
  const GameData& data = game.data();
  // Ids that need not be in the tables walked below are tried as well, among them one that does
  // not exist, which must still open a dialog.
  std::vector<ItemId> items = {ItemId("no such item"), EQUIPMENT_ID, ARMOR_ID, ItemId("1")};
  const auto addAll = [&](const auto& table) {
    for (const auto& row : table) items.emplace_back(row.rowKey().str());
  };
  // The tables have different row types, so a fold over the tuple calls the generic lambda once
  // for each table.
  std::apply([&](const auto&... tables) { (addAll(tables), ...); },
             std::tie(data.QX_CURRENCY, data.QX_MATERIAL, data.QX_CHIP, data.QX_PACKAGE, data.QX_EQUIP,
                      data.QX_ARMOR, data.QX_ENGINE));
  for (const ItemId& item : items) {
    const Node& view = *app.open(route::ItemDetail{.itemid = item, .order = 9});
    EXPECT_LT(view.child("Layout_Detail").height(), 1138) << item.str();
    EXPECT_FALSE(view.child("Text_Name").overflows()) << item.str();
    // Each dialog goes before the next opens, or they would pile up on the layer over the whole
    // item list.
    dialogLayer(app).removeAllChildren();
  }
}

TEST_F(ItemDetail, ASourceIsLockedUntilReachedAndThenLeavesEveryDialog) {
  int closed = 0;
  const route::ItemDetail fromStageOne{.itemid = ItemId("28001"), .onClose = [&] { ++closed; }};
  // With no stage unlocked the source button is disabled and the lock is named. Setting the value
  // to 1 is enough to reach the source of item 28001.
  session.campaign.userLevel.unlockDaguan = 0;
  EXPECT_FALSE(app.open(fromStageOne)->child("Button_Compose").enabled());
  EXPECT_TRUE(game.sees("Locked"));

  session.campaign.userLevel.unlockDaguan = 1;
  app.open(fromStageOne);
  game.settle();
  game.tap("Button_Compose");
  EXPECT_EQ(dialogLayer(app).childCount(), 0u);
  // Leaving for a source empties the dialog layer without running onClose, unlike the close
  // button, which does run it.
  EXPECT_EQ(closed, 0);
}

TEST_F(ItemDetail, AFieldSourceOpensTheFieldSelection) {
  app.open(route::ItemDetail{.itemid = ItemId("28001")});
  // The jump is made directly while the detail is open, so the test shows that the jump itself
  // clears the dialog, without a source button being tapped.
  jumpTo(app, Place::PvpField);
  game.settle();
  EXPECT_TRUE(game.has("Layout_PVPSelectMap"));
  EXPECT_FALSE(game.has("Button_Compose")) << "the item's detail is gone";
}

/// The descendant label that reads `text`, or null.
const Node* labelReading(const Node& root, std::string_view text) {
  // Searches depth first and compares the whole text, so the first match in child order wins and a
  // label that merely contains the text is passed over.
  if (const auto* label = dynamic_cast<const Text*>(&root); label && label->text() == text) return label;
  for (const Node* child : root.children()) {
    if (const Node* found = labelReading(*child, text)) return found;
  }
  return nullptr;
}

TEST(ItemSource, LeadsANewPlayerToTheFirstFieldWhichTheyMayPlay) {
  Harness game{{.player = Player::New, .language = "en"}};
  dialogLayer(game.app())
      .add(createTouchImageViewById(game.app(), ItemId("24001"), 1))
      .setName("Scrap")
      .setPosition(320, 640);
  game.tap("Scrap");
  const Node* name = labelReading(game.node("Layout_Detail/ListView"), "Conquest · Old Town");
  ASSERT_TRUE(name);
  // The button is taken from the parent of the label that was found, and tapped below by its
  // position, because a name alone could not tell the rows of the list apart.
  const Button& go = name->parent()->child<Button>("Button_Compose");
  ASSERT_TRUE(go.enabled());
  game.tap(go.worldBox().center());
  game.waitFor("Button_Map1");
  game.tap("Button_Map1");
  game.waitFor("Mine_101");
  EXPECT_FALSE(game.sees("That mode is still locked"));
  // The field must be open in the session too; the absence of a lock message alone would not prove
  // that the player got in.
  EXPECT_TRUE(game.session().pvp._pvpData.field(0).opened());
}

TEST_F(ItemDetail, AShardLeadsToItsHerosCard) {
  HeroId shown;
  // This handler notes which hero the card was asked for. A route handler has to return a node, so
  // a simple message box takes the place of the card.
  app.routes().add<route::HeroCard>([&](const route::HeroCard& card) -> Node& {
    shown = card.heroId;
    return showMsgBoxOk(app, "card");
  });
  open({.itemid = ItemId("21001")});
  game.tap("Button_Sell");
  EXPECT_EQ(shown, HeroId("1"));
  EXPECT_FALSE(game.has("Layout_Detail"));
}

TEST_F(ItemDetail, AnEngineCountsItsTurnsInSeconds) {
  const EngineRow& engine = *std::ranges::max_element(game.data().QX_ENGINE, {}, &EngineRow::startcd);
  open({.itemid = ItemId(engine.id.str()), .newget = true});
  EXPECT_EQ(game.text("Layout_Detail/Text_Title"), "Engine");
  // The table counts in turns and the dialog in seconds, three to a turn, so a startcd of 2 would
  // read as 6. The engine with the largest startcd is used, so that the figure is unlikely to be
  // zero.
  EXPECT_TRUE(game.sees(MY_STRING("startcd", engine.startcd * 3)));
  EXPECT_TRUE(game.sees(MY_STRING("cd", engine.cd * 3)));
  EXPECT_TRUE(game.has("Image_New"));
  game.tap("Button_Return");
  EXPECT_FALSE(game.has("Layout_Detail"));
}

TEST_F(ItemDetail, ASuitMarksWhatTheLeaderWears) {
  auto& worn = session.myTalent.data.at(session.myTalent.getmytalent()).equip;
  // The first and third members of the suit are worn and the second is not, which makes two of
  // three.
  worn[1].itemId = ItemId("16001");
  worn[4].itemId = ItemId("16003");
  const Node& view = open({.itemid = ItemId("16002")});

  std::string marks;
  for (const Node* line : view.child("ListView_Des").children()) {
    if (line->name() != "Text_Member" && line->name() != "Text_Bonus") continue;
    // A line in the colour of the plain description counts as inactive. The members therefore give
    // +-+, the bonus for two is lit and the one for three is not.
    marks += line->color() == view.child("Text_Des").color() ? '-' : '+';
  }
  EXPECT_EQ(marks, "+-++-") << "three members, then the bonuses for two and for three";
}

TEST_F(ItemDetail, TimedEquipmentShowsItsTimeUntilItEnds) {
  const ItemId kind("10001");
  // The end time is in seconds: 9000 are two and a half hours, which the dialog shows as 2 h
  // because it drops the part of an hour.
  session.myData.userEquipPokedeDataList[kind] = {.itemId = kind,
                                                  .endtime = session.getCurrentServerTime() + 9000};
  open({.itemid = kind});
  EXPECT_TRUE(game.sees("(left: 2 h)"));
  session.myData.userEquipPokedeDataList[kind].endtime = 0;
  open({.itemid = kind});
  EXPECT_FALSE(game.sees(MY_STRING("remainTime")));
}

TEST_F(ItemDetail, OnlyThePlayersOwnPieceNamesItsWearer) {
  // The largest equipId belongs to a hero who wears something, whereas the first hero of the
  // roster might have none.
  const MyHero& hero = *std::ranges::max_element(session.myHero.data, {}, &MyHero::equipId);
  open({.infoId = hero.equipId});
  EXPECT_EQ(game.text("equip_bg/Text_UserName"),
            "Worn by " + game.data().QX_M_HERO.at(hero.heroId).name.str());

  // Another player's piece may have the number of one of ours.
  open({.piece = EquipmentRecord{.infoId = hero.equipId,
                                 .equipId = ItemId("10001"),
                                 .type = 10,
                                 .level = 100,
                                 .order = 3,
                                 .affixes = {{"spi", 10}}}});
  EXPECT_EQ(game.text("Layout_Detail/Text_Name"), "Can Opener Mk III");
  EXPECT_TRUE(game.sees("Spirit +10 +(40)"));
  // The record carries the same number as the piece looked up above, yet no wearer is named,
  // because it was passed as a record and not as a number.
  EXPECT_FALSE(game.has("equip_bg"));
}

}  // namespace
}  // namespace dw
