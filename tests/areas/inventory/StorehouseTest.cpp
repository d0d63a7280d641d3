/*
 * Checks the storehouse from its plain rules up to its dialogs. The first tests call sorting,
 * reselection and quantity steps directly; the fixture then opens tabs, scrolls to items and taps
 * through selling, using, crafting and shard exchange, comparing labels with the session's counts.
 * Several tests edit the sandbox player first to force an edge such as a full hero roster, and
 * others drop or answer requests in the network to see what a lost reply leaves behind.
 */
#include <gmock/gmock.h>

#include "areas/inventory/storehouse/StoreActions.h"
#include "areas/inventory/storehouse/StoreHouseScene.h"
#include "common/Settings.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/tasks.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "shell/SceneManager.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

std::string ids(const std::vector<StoreEntry>& entries) {
  std::string shown;
  // A space follows every id, the last one too, which is why the expected strings below end in
  // one.
  for (const StoreEntry& entry : entries) shown += entry.id.str() + " ";
  return shown;
}

TEST(StoreList, SortsByIdCountOrRarityWithTiesById) {
  const std::vector<StoreEntry> entries = {{ItemId("24003"), 5, ItemKind::Material, 3},
                                           {ItemId("21010"), 7, ItemKind::Chip, 4},
                                           {ItemId("24001"), 7, ItemKind::Material, 1},
                                           {ItemId("31001"), 2, ItemKind::Prop, 3}};
  // Kind 2 sorts by id, 3 by falling count (7, 7, 5, 2) and 4 by falling rarity (4, 3, 3, 1), with
  // ties going to the smaller id. The unknown kind 9 falls back to the rarity order.
  const std::pair<int, const char*> cases[] = {{2, "21010 24001 24003 31001 "},
                                               {3, "21010 24001 24003 31001 "},
                                               {4, "21010 24003 31001 24001 "},
                                               {9, "21010 24003 31001 24001 "}};
  for (const auto& [kind, expected] : cases) {
    // Each kind sorts a fresh copy, so no case profits from the order that the one before it left.
    std::vector<StoreEntry> sorted = entries;
    sortEntries(sorted, kind);
    EXPECT_EQ(ids(sorted), expected) << kind;
  }
}

TEST(StoreList, ReselectsTheSameEntryElseTheOneBeforeElseTheFirst) {
  // The result is an index: a wanted id that is present wins, then the second id given, and 0 when
  // neither is found or there is no second.
  const std::vector<StoreEntry> entries = {{ItemId("1")}, {ItemId("2")}, {ItemId("3")}};
  EXPECT_EQ(reselect(entries, ItemId("3"), ItemId("2")), 2u);
  EXPECT_EQ(reselect(entries, ItemId("9"), ItemId("2")), 1u);
  EXPECT_EQ(reselect(entries, ItemId("9"), ItemId("8")), 0u);
  EXPECT_EQ(reselect(entries, ItemId("9"), std::nullopt), 0u);
}

TEST(QuantityRule, StepsKeepToTheStackAndTheHeroRoom) {
  struct Case {
    QuantityRule rule;
    char button;
    int64_t from;
    QuantityRule::Change expected;
  };
  // Quantities move in whole steps within the stack: 250 owned at a step of 120 stops at 240,
  // since 360 is too many, and 119 owned allows 0. Where room is set it caps the result too. The
  // full flag is raised when an add is blocked by the room, or when the maximum is 0 for lack of
  // it; a maximum merely cut from 5 to 3 does not raise it, nor does reaching the end of the
  // stack.
  const Case cases[] = {
      {{.owned = 5}, '+', 5, {5}},
      {{.owned = 5}, '-', 1, {0}},
      {{.owned = 5}, '-', 0, {0}},
      {{.owned = 250, .step = 120}, '+', 120, {240}},
      {{.owned = 250, .step = 120}, '+', 240, {240}},
      {{.owned = 250, .step = 120}, 'm', 120, {240}},
      {{.owned = 119, .step = 120}, '+', 0, {0}},
      {{.owned = 5, .room = 3}, '+', 3, {3, true}},
      {{.owned = 5, .room = 3}, 'm', 1, {3, false}},
      {{.owned = 5, .room = 0}, 'm', 1, {0, true}},
      {{.owned = 5, .room = 0}, '+', 1, {0, true}},
      {{.owned = 5, .room = 9}, '+', 5, {5, false}},
  };
  for (const Case& one : cases) {
    // The maximum does not depend on the current quantity, so the from value of the 'm' cases goes
    // unused.
    const QuantityRule::Change change = one.button == '+'   ? one.rule.add(one.from)
                                        : one.button == '-' ? one.rule.minus(one.from)
                                                            : one.rule.max();
    // The pointer difference is the case's index in the table, printed to show which row failed.
    EXPECT_EQ(change.quantity, one.expected.quantity) << &one - cases;
    EXPECT_EQ(change.full, one.expected.full) << &one - cases;
  }
}

class Storehouse : public testing::Test {
 protected:
  // Dereferences whatever the scene manager returns, and that is null before the scene exists, so
  // openTab has to come first.
  StoreHouseScene& store() {
    return *static_cast<StoreHouseScene*>(game.app().sceneManager().get("StoreHouseScene"));
  }
  void openTab(int tab) {
    // The same button also shuts an open storehouse, so it is tapped only when there is no scene
    // yet.
    if (!game.app().sceneManager().get("StoreHouseScene")) game.tap("Button_StoreHouse");
    // The open tab takes no tap.
    if (const std::string button = "TabLayer/Button_" + std::to_string(tab); game.node(button).touchEnabled())
      game.tap(button);
    game.wait(1);
  }
  void choose(const char* item) {
    const std::string cell = std::string("StoreHouse/ScrollView/Item_") + item;
    // A cell further down may not be there until the list is scrolled. Twelve drags bound the
    // search, so an item that is not in the tab cannot loop forever.
    for (int drags = 0; drags < 12 && !game.has(cell); ++drags) {
      game.drag({320, 300}, {320, 700});
      game.wait(.5);
    }
    game.tap(cell);
  }
  int64_t owned(const char* item) { return game.session().getCount(ItemId(item)); }
  Harness game{{.player = Player::Veteran, .language = "en"}};
};

TEST_F(Storehouse, SellsPartOfAStackAndKeepsItChosen) {
  openTab(2);
  choose("24003");
  game.tap("Button_Detail");
  EXPECT_EQ(game.text("Layout_Detail/Text_Sell"), "Sells for: 90");
  game.tap("Button_Sell");
  game.tap("Button_Add");
  game.tap("Button_Add");
  // The quantity starts at 1, so two additions make 3, at 90 each.
  EXPECT_EQ(game.text("Text_Price"), "x270");
  const int64_t gold = game.session().myCommon._coin;
  game.tap("Button_Yes");
  game.settle();
  EXPECT_EQ(owned("24003"), 497);
  // At least the price is expected rather than exactly it, since gold can also come in while the
  // sale settles.
  EXPECT_GE(game.session().myCommon._coin, gold + 270);
  EXPECT_EQ(store().chosen(), ItemId("24003"));
  EXPECT_EQ(game.text("Layout_Detail/Icon_Chosen/Text_Label"), "x497");
}

TEST_F(Storehouse, AStackSoldWholeHandsTheChoiceToTheOneBefore) {
  game.edit([](sandbox::Context& context) {
    // The player's stacks are replaced by three known ones, so that the neighbour of the sold
    // stack is certain.
    auto& stacks = *context.player.mutable_stacks();
    stacks.clear();
    for (const char* item : {"24001", "24002", "24003"}) stacks[item] = 2;
  });
  openTab(2);
  choose("24003");
  game.tap("Button_Detail");
  game.tap("Button_Sell");
  game.tap("Button_Max");
  game.tap("Button_Yes");
  game.settle();
  // With 24003 gone, the choice goes to the entry before it, not back to the first of the list.
  EXPECT_EQ(store().chosen(), ItemId("24002"));
  EXPECT_EQ(store().entries().size(), 2u);

  openTab(2);
  game.tap("Button_Detail");
  game.tap("Button_Sell");
  game.tap("Button_Minus");
  game.tap("Button_Yes");
  game.settle();
  EXPECT_EQ(owned("24001"), 2) << "a count of 0 sells nothing";
}

TEST_F(Storehouse, AnEmptyTabIgnoresTapsUntilATabWithEntries) {
  openTab(5);
  EXPECT_FALSE(game.has("Button_Detail"));
  // An empty tab has no detail button to name, so the tap goes to a bare position on the screen.
  game.tap(Vec2{200, 1000});
  EXPECT_FALSE(game.has("Layout_Detail/Text_Rare")) << "no detail opened";
  openTab(1);
  game.tap("Image_ItemDetailbg");
  EXPECT_TRUE(game.has("Layout_Detail/Text_Rare"));
}

TEST_F(Storehouse, ChoosesTheHeroOfAChoicePackageOnceForADoubleTap) {
  openTab(4);
  choose("34091");
  game.tap("Button_Use");
  // Raises the quantity from one to two, so that a single use takes two boxes.
  game.tap("Button_Add");
  game.tap("Button_Yes");
  game.tap("Button_Confirm");
  EXPECT_TRUE(game.sees("Choose a reward first."));
  game.tap("Layout_Lottery/ScrollView/item");
  // The second tap must not send the choice again: two boxes opened once leave one.
  game.doubleTap("Button_Confirm");
  EXPECT_EQ(owned("34091"), 1);
  EXPECT_TRUE(game.has("Layout_Lottery")) << "the reward";
}

TEST_F(Storehouse, TheShardPickerStillSendsWhenTheStorehouseIsGone) {
  openTab(4);
  choose("34091");
  game.tap("Button_Use");
  game.tap("Button_Add");
  game.tap("Button_Yes");
  game.tap("Layout_Lottery/ScrollView/item");
  // The picker is already open on its own, so its confirmation has to reach the server without the
  // scene that started it.
  store().remove();
  game.step();
  game.tap("Button_Confirm");
  EXPECT_EQ(owned("34091"), 1);
  EXPECT_TRUE(game.has("Layout_Lottery")) << "the reward";
}

// A box is no stack of materials: a read of the player closes its quantity only once it took the box away.
TEST_F(Storehouse, TheQuantityOfABoxStaysOpenWhileAReadLeavesTheBox) {
  // The reference follows the harness's growing list of requests; its size is read again after
  // each round below.
  const auto& reads = game.requestsWith(&pb::RequestCommand::has_logincommand);
  // Brings about a fresh read of the whole player: the answer to a harmless question is dropped,
  // and the session recovers by sending a login command, which is what reads counts.
  const auto readWhole = [&] {
    game.network().spoil(Loopback::Fault::Drop, Loopback::carrying("userTaskCommand"));
    Request request = game.session().netcmd.reset();
    // Merely taking the mutable field marks it as present in the message, which is all that the
    // fault's filter needs.
    request->mutable_usertaskcommand();
    game.session().netcmd.postRequest(std::move(request), {.kind = PostKind::Question});
    game.settle();
  };
  openTab(4);
  choose("34091");
  game.tap("Button_Use");
  ASSERT_TRUE(game.has("StoreQuantityDialog"));
  readWhole();
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_TRUE(game.has("StoreQuantityDialog"));
  // The box vanishes in the sandbox alone. The client learns of it only through the next read,
  // which then has to close the dialog.
  game.server().edit(Harness::kGuest,
                     [](sandbox::Context& context) { context.player.mutable_stacks()->erase("34091"); });
  readWhole();
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_FALSE(game.has("StoreQuantityDialog"));
}

TEST_F(Storehouse, AHeroPackageKeepsToTheRoomForHeroes) {
  // With the limit at the present number of heroes the room is 0, so the package is refused before
  // a quantity is asked for.
  game.edit([](sandbox::Context& context) { context.user.set_herolimit(context.player.heroes_size()); });
  openTab(4);
  choose("39011");
  game.tap("Button_Use");
  EXPECT_TRUE(game.sees(MY_STRING("hero_count_limit")));
  EXPECT_FALSE(game.has("Button_Max")) << "no quantity to choose";
}

TEST_F(Storehouse, CombinesShardsAndCraftsARecipeThatCostsGold) {
  openTab(3);
  // The first entry has to hold enough for one hero at 120 shards, or the combining below could
  // not start.
  ASSERT_GE(store().entries().front().count, 120);
  game.tap("Button_Use");
  EXPECT_EQ(game.text("Text_Price"), "x1");
  const size_t heroes = game.session().myHero.data.size();
  game.tap("Button_Yes");
  game.settle();
  EXPECT_EQ(game.session().myHero.data.size(), heroes + 1);
  // Clears the reward layers before the next tab is tapped; five taps at most, so a stuck layer
  // cannot loop forever.
  for (int taps = 0; taps < 5 && game.has("Layout_Lottery"); ++taps) game.tap("Layout_Lottery");

  openTab(4);
  choose("36601");
  game.tap("Button_Use");
  // The gold owned stands before the slash and the gold needed after it.
  EXPECT_TRUE(game.sees("(2.00M/\n200.00K)")) << "gold is counted, on two lines";
  game.tap("Button_Confirm");
  game.settle();
  EXPECT_EQ(owned("36601"), 2);
}

TEST_F(Storehouse, ARecipeWhoseReplyWasLostMayBeCraftedAgain) {
  openTab(4);
  choose("36601");
  const int64_t recipes = owned("36601");
  game.tap("Button_Use");
  // Only the craft is lost: the read of the player that follows gets through.
  game.network().intercept = [](const HttpRequest& http) {
    pb::RequestCommand request;
    const bool login = request.ParseFromString(http.body) && request.has_logincommand();
    // Everything except a login gets an error in place of an answer and never reaches the sandbox,
    // so no recipe is used up there.
    return login ? std::nullopt : std::optional(HttpResponse{.error = "cut short"});
  };
  game.tap("Button_Confirm");
  // The network has to work again before the second confirmation, which shows that the dialog
  // survived the failure and still accepts a tap.
  game.network().intercept = nullptr;
  EXPECT_EQ(owned("36601"), recipes);
  game.tap("Button_Confirm");
  EXPECT_EQ(owned("36601"), recipes - 1);
}

TEST_F(Storehouse, AThousandRankAndFileShardsOfAnyKindsMakeASoulStone) {
  game.edit([](sandbox::Context& context) {
    // Together the two kinds hold 1300, more than the thousand needed, and neither is enough
    // alone. Both the shortage and the cap can therefore be reached.
    auto& stacks = *context.player.mutable_stacks();
    stacks["23201"] = 700;
    stacks["23202"] = 600;
  });
  openTab(3);
  // Takes any entry whose id begins with 21, so the test does not depend on which heroes' shards
  // the player owns.
  const auto named = std::ranges::find_if(
      store().entries(), [](const StoreEntry& entry) { return entry.id.str().starts_with("21"); });
  ASSERT_NE(named, store().entries().end());
  choose(named->id.str().c_str());
  EXPECT_FALSE(game.has("Button_SoulStone")) << "a named hero's shards";
  choose("23201");
  const int64_t stones = owned("39011");
  game.tap("Button_SoulStone");
  game.tap("Layout_Pay/Button_Add");
  EXPECT_TRUE(game.sees(MY_STRING("choosechip")));

  game.tap("Layout_Pay/ScrollView/Shard_23201");
  game.tap("Layout_Pay/Button_Max");
  // The maximum of the first kind is all 700 of it, and its label counts what is left over the
  // number owned.
  EXPECT_EQ(game.text("Layout_Pay/Text_Count"), "700/1000");
  EXPECT_EQ(game.text("Shard_23201/Text_Label"), "(0/700)");
  game.tap("Layout_Pay/Button_Confirm");
  EXPECT_TRUE(game.sees(MY_STRING("chipnotenough")));

  game.tap("Layout_Pay/ScrollView/Shard_23202");
  // Only 300 places remain beside the 700, so the maximum is 300 and not 600. One less gives 999,
  // the first addition restores 1000 and the second changes nothing.
  game.tap("Layout_Pay/Button_Max");
  game.tap("Layout_Pay/Button_Minus");
  EXPECT_EQ(game.text("Layout_Pay/Text_Count"), "999/1000");
  game.tap("Layout_Pay/Button_Add");
  game.tap("Layout_Pay/Button_Add");
  EXPECT_EQ(game.text("Layout_Pay/Text"), "300") << "the total stops at a thousand";
  EXPECT_EQ(game.text("Shard_23202/Text_Label"), "(300/600)");
  EXPECT_DOUBLE_EQ(dynamic_cast<LoadingBar&>(game.node("Layout_Pay/LoadingBar")).percent(), 100);

  game.tap("Layout_Pay/Button_Confirm");
  game.settle();
  EXPECT_FALSE(game.has("Layout_Pay"));
  EXPECT_EQ(owned("39011"), stones + 1);
  EXPECT_EQ(owned("23201"), 0);
  // Both kinds are charged exactly as chosen: 700 of 700 and 300 of 600.
  EXPECT_EQ(owned("23202"), 300);
}

TEST_F(Storehouse, TheSurvivalManualWaitsWhileTheClassIsAtItsTopLevel) {
  game.edit([](sandbox::Context& context) {
    // The number of upgrade rows serves as the top level. std::ssize gives it as a signed value.
    sandbox::talentInUse(context).set_level(std::ssize(context.data.QX_TALENTUPGRADE));
  });
  openTab(4);
  choose("31023");
  game.tap("Button_Use");
  EXPECT_TRUE(game.sees(MY_STRING("talentExpFull")));
  EXPECT_FALSE(game.has("Button_Max"));
}

TEST_F(Storehouse, ReopensOnItsLastTabWithTheCountsOfNow) {
  openTab(2);
  game.tap("Button_StoreHouse");
  // The window is off the screen, but the scene itself is kept: the last check of this test finds
  // that only one was ever made.
  EXPECT_FALSE(game.has("StoreHouseSceneS"));
  // Given while the window is shut, so the 507 below, 500 and 7, shows that reopening reads the
  // counts afresh.
  game.give(ItemId("24003"), 7);
  game.tap("Button_StoreHouse");
  game.wait(1);
  EXPECT_TRUE(std::ranges::all_of(store().entries(),
                                  [](const StoreEntry& entry) { return entry.kind == ItemKind::Material; }));
  EXPECT_EQ(std::ranges::find(store().entries(), ItemId("24003"), &StoreEntry::id)->count, 507);
  EXPECT_EQ(game.app().viewCounts().at("StoreHouseScene"), 1) << "made once";
}

TEST_F(Storehouse, ASourceInTheAbyssLeadsToTheRaidTab) {
  openTab(2);
  choose("24007");
  game.tap("Button_Detail");
  EXPECT_TRUE(game.sees("Reward · Abyss"));
  // This button follows the item's source: the player ends up in another scene and the storehouse
  // closes behind them.
  game.tap("Button_Compose");
  game.settle();
  EXPECT_TRUE(game.app().sceneManager().get("NewPVEScene"));
  EXPECT_FALSE(game.has("StoreHouseSceneS"));
}

TEST_F(Storehouse, TheSortIsKeptInTheSettings) {
  openTab(1);
  game.tap("Button_Sort");
  game.tap("Button_sort3");
  // The setting holds the sort kind and not the button's number: the third button stores 4, the
  // rarity order.
  EXPECT_EQ(game.app().settings().loadSetting(setting::SORT_TAG_ITEM), 4);
  EXPECT_EQ(game.text("Text_Sort"), "By quality");
  EXPECT_GE(store().entries().front().rare, store().entries().back().rare);
}

}  // namespace
}  // namespace dw
