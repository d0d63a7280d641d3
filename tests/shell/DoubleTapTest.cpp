/*
 * Runs a table of cases through the whole game: each opens a view, taps one button twice and
 * counts the requests of one kind that went out. The openers build on one another, from the menu
 * down to a dialog's question, and leave the tap under test to the loop at the end. tapAfter,
 * writeAfter and openFromHero make further openers out of a button's name, so that many cases need
 * no function of their own. The openers stage what a view needs either by taps or by editing the
 * player's record on the sandbox server.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "areas/inventory/older/ClearSelectScene.h"
#include "areas/inventory/older/ContractScene.h"
#include "battle/FightBase.h"
#include "kit/players/MineDialog.h"
#include "properties/GameData.h"
#include "properties/world/Campaign.h"
#include "properties/world/CampaignTables.h"
#include "protocol/envelope.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/records.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Progress.h"
#include "sandbox/Server.h"
#include "sandbox/Society.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "shell/routes/MainScreenRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Screen.h"
#include "tools/drive/samples/Bounties.h"
#include "tools/drive/samples/Popups.h"
#include "tools/drive/samples/Sales.h"
#include "tools/drive/samples/Storehouse.h"

namespace dw {
namespace {

// A quick player's second tap on a button that sends a request sends nothing more.

struct Case {
  // Goes into the trace, so that a failure tells which case it came from.
  const char* name;
  // Brings a freshly started game to the point where `button` can be tapped.
  std::function<void(Harness&)> open;
  // A node's name, or a path where the name alone would not tell nodes apart: Layout_Stone and
  // Layout_Equip both hold a Button_Gacha_1.
  const char* button;
  /// Whether a request is the one that the button sends.
  bool (pb::RequestCommand::*command)() const;
};

// Also serves as an opener by itself, for the cases whose double tap lands on an entry of the
// menu.
void openMenu(Harness& game) {
  game.tap("layout_top/Button_menu");
}

void openFromMenu(Harness& game, const char* button) {
  openMenu(game);
  game.tap(button);
  // Lets the new view come to rest, so that an opener built on this one can tap in it at once.
  game.settle();
}

void openFriends(Harness& game) {
  openFromMenu(game, "Button_Friends");
}

void openRankings(Harness& game) {
  openFromMenu(game, "Button_Rank");
  // Waits for a row and not just for the screen, because openProfile taps this very row next.
  game.waitFor("Place_4");
}

void openProfile(Harness& game) {
  openRankings(game);
  game.tap("Place_4");
}

/// Opens a mode of the PvP hub and waits for `shown`.
void openPvp(Harness& game, const char* mode, const char* shown) {
  game.tap("Button_PVP");
  // The path is built from the mode, as each mode has a Button_go of its own: "Layout_Tianti"
  // gives "Layout_Tianti/Button_go".
  game.tap(std::string(mode) + "/Button_go");
  game.waitFor(shown);
}

void openContest(Harness& game) {
  openPvp(game, "Layout_Jinjichang", "Rival_1");
}

void openRaid(Harness& game) {
  // Raises the scene by its name instead of tapping through the hub as openPvp does.
  game.app().sceneManager().popup("PVPRaidScene");
  game.settle();
  game.tap("Raid_1/Button_Challenge");
}

void openShardPicker(Harness& game) {
  pickInStorehouse(game, 4, "34091");
  game.tap("Button_Use");
  game.tap("Button_Add");
  game.tap("Button_Yes");
  // Choosing the item is the last step here; the case's Button_Confirm is what sends the use of
  // the prop.
  game.tap("Layout_Lottery/ScrollView/item");
}

void openSummons(Harness& game) {
  game.tap("NavigationBottumLayerS/Button_Shop");
}

void openGearSummons(Harness& game) {
  // The items are given before the summons open, so that the page finds them in stock.
  game.give(ItemId("28203"), 10);
  openSummons(game);
  game.tap("Layout_Gacha/TabLayer/Button_2");
}

void openFields(Harness& game) {
  openPvp(game, "Layout_Zhengzhan", "Button_Map1");
}

/// The veteran has come far enough in the campaign for the second field, which is not yet open.
void openFieldsWithOneToOpen(Harness& game) {
  const auto place = unlockPlace(game.data(), unlock::kPvpField + 1);
  // A failed ASSERT leaves only this function, not the test: the loop would still go on to the
  // double tap, on the screen as it then stands.
  ASSERT_TRUE(place);
  // Goes one stage beyond the place that unlocks the field, so that this place lies behind the
  // player: with an unlock at stage 12 the progress becomes 13. It is set on the server, so the
  // player has to log in again before the session knows of it.
  game.server().setProgress(Harness::kGuest, place->stage + 1, 0);
  game.relogin();
  openFields(game);
}

void openUnion(Harness& game) {
  openFromMenu(game, "Button_Union");
}

void openUnionChannel(Harness& game) {
  openUnion(game);
  game.tap("Button_Channel");
}

void openBoard(Harness& game) {
  game.tap("Button_Msg");
  game.waitFor("Layout_Discuss");
  game.settle();
}

/// The message board with one post of the player's own.
void openBoardWithAPost(Harness& game) {
  openBoard(game);
  game.tap("Button_Ask");
  game.type("Layout_MsgBox/TextField", "hello");
  game.tap("Button_Yes");
  // The post has to be on the board before the next step, since both openBoardReply and the case
  // on its notices tap DiscussPost straight away.
  game.settle();
}

void openMine(Harness& game) {
  // Shows the dialog directly with a default mine instead of going through a field. mayCallHelp is
  // set because the two cases that start here go on to tap Button_Help.
  showMineInfo(game.app(), {}, {.mayCallHelp = true});
  game.settle();
}

/// The friends whom the player may call to help at a mine.
void openHelpers(Harness& game) {
  openMine(game);
  game.tap("Button_Help");
}

/// The union list, the player being in none.
void openUnions(Harness& game) {
  // Leaving comes before the tap: the menu entry that openUnion uses leads to the list only when
  // the server has the player in no union.
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) { sandbox::leaveUnion(context); });
  openUnion(game);
  game.waitFor("UnionListScene");
}

void openHero(Harness& game) {
  // Calls the main scene's callback directly, where the other openers would tap a button.
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
  game.tap("HeroListLayer/ScrollView/ButtonHero");
}

/// Opens the hero detail, and in it the dialog of `button`.
std::function<void(Harness&)> openFromHero(const char* button) {
  // Only the pointer is kept in the lambda, so `button` has to outlive it; the string literals in
  // the table do.
  return [button](Harness& game) {
    openHero(game);
    game.tap(button);
    game.wait(.5);
  };
}

/// The main line's first task done, and not yet claimed.
void finishTask(Harness& game) {
  // The game stays on the main screen, because the two cases part there: one claims through
  // Button_Mission_Main, the other opens the list with Button_Mission.
  game.edit([](sandbox::Context& context) { sandbox::setProgress(context, 1, 3); });
}

void openFirstCharge(Harness& game) {
  // Set before the view opens, since the case claims the gift there and the record must already
  // allow it.
  game.edit([](sandbox::Context& context) { context.user.set_shouchongiscomplete(1); });
  game.app().open(route::FirstCharge{});
  game.settle();
}

void openField(Harness& game) {
  openFields(game);
  game.tap("Button_Map1");
  // Mine_101 is what the attack case taps next, so the field counts as open only once that mine is
  // there.
  game.waitFor("Mine_101");
}

void openLadder(Harness& game) {
  openPvp(game, "Layout_Tianti", "Rank_1");
}

/// Shows a view that no screen opens, where an opener would put it.
template <class View>
void show(Harness& game) {
  // The app makes the view and the main scene takes it as a child, with no route or popup in
  // between. `View` can't be deduced and has to be written out, as in show<ContractScene>(game).
  game.app().mainScene()->SCENE().add(game.app().createView<View>());
  game.settle();
}

/// The training dialog's food page, with a food chosen.
void openFood(Harness& game) {
  // Gives some of each food in the table, so that whichever one the page puts first can be chosen.
  for (const FoodRow& food : game.data().ZUB_CLEARFOOD) game.give(food.id, 3);
  show<ClearSelectScene>(game);
  game.tap("ScrollView/ButtonHero");
  game.node("Layout_Powerup").find("Button_Powerup")->parent()->show();
  game.tap("Button_Food");
  game.tap("Layout_Food/Image_Food");
}

void openContract(Harness& game) {
  show<ContractScene>(game);
  game.tap("Image_Hero");
  game.tap("ScrollView/ButtonHero");
}

/// The details of a bounty for three, of which the player has a room.
void openBountyRoom(Harness& game) {
  // The third argument is left at its default, which provides the room; openBountyForThree passes
  // false to go without.
  openBounties(game, 1);
}

/// The details of a bounty for three, without a room.
void openBountyForThree(Harness& game) {
  openBounties(game, 1, false);
}

/// A member's dialog, and in it the question whether to expel them.
void openExpulsion(Harness& game) {
  int64_t member = 0;
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    // Anyone but the player will do, and the last one found is kept: for the player 1 among
    // members 1, 5 and 7, `member` ends as 7 and the row tapped is Member7. It is read right after
    // the edit, so the edit has to run the lambda before it returns.
    for (const int64_t id : sandbox::unionOf(context)->members()) {
      if (id != context.id) member = id;
    }
  });
  openUnion(game);
  game.tap(fmt::format("Member{}/Layout_MissionListItem", member));
  game.tap("Button_Fire");
}

void openBoardReply(Harness& game) {
  openBoardWithAPost(game);
  game.tap("DiscussPost");
  game.tap("Button_Reply");
  game.type("TextField", "hello");
}

/// The share menu of a fight record.
void openRecordShare(Harness& game) {
  // The fight comes first, because the list of records needs a row before it can offer a share
  // button.
  game.recordFight([&](FightBase& fight) {
    ASSERT_TRUE(fight.createEventEnemy(findChainEvent(game.data(), 1, 1)->eventid));
  });
  game.app().open(route::FightRecords{});
  game.waitFor("Button_Share");
  // In the menu that this opens, Button_Union posts to a message board, unlike the main menu's
  // entry of the same name, which asks for the union's info.
  game.tap("Button_Share");
}

void openShop(Harness& game) {
  game.app().open(route::ShopWindow{"putong"});
  game.settle();
}

void openUnionNotice(Harness& game) {
  openUnion(game);
  game.tap("Button_Manage");
  game.tap("Button_Friend");
  // Only fills in the notice; the case's Button_Yes is what sends it.
  game.type("TextField", "hello");
}

/// The mines that the player may raid.
void openRaids(Harness& game) {
  openField(game);
  game.tap("Button_Exchange");
  game.waitFor("Button_Challenge");
}

void openStoreSale(Harness& game) {
  pickInStorehouse(game, 2, "24003");
  game.tap("Button_Detail");
  game.tap("Button_Sell");
}

void openRecipe(Harness& game) {
  pickInStorehouse(game, 4, "36601");
  game.tap("Button_Use");
}

/// The question before a hero's break-down.
void openHeroSale(Harness& game) {
  chooseHeroToSell(game);
  // Breaks nothing down yet: this raises the question, and the case's Button_Yes answers it.
  game.tap("Layout_SellHero/Button_Sell");
}

/// The question before the break-down of all spare gear.
void openGearSale(Harness& game) {
  chooseGearToBreak(game);
  game.tap("Layout_SellHero/Button_Sell");
}

/// Opens a view and taps `button` in it.
std::function<void(Harness&)> tapAfter(void (*open)(Harness&), const char* button) {
  // Both pointers are copied, since the lambda runs after this call has returned. `open` is a
  // plain function pointer, so an opener that is itself a std::function, such as one from
  // openFromHero, can't be passed.
  return [open, button](Harness& game) {
    open(game);
    game.tap(button);
  };
}

/// Opens a view, taps `button`, and writes in the box that it opens.
std::function<void(Harness&)> writeAfter(void (*open)(Harness&), const char* button) {
  return [open, button](Harness& game) {
    open(game);
    game.tap(button);
    game.type("TextField", "hello");
  };
}

// For buttons on the main screen, where a new game already stands: tapAfter needs an opener, and
// this one has nothing to do.
void openMainScreen(Harness&) {}

TEST(DoubleTap, EachButtonThatSendsARequestSendsItOnce) {
  // The last column tests for one field of the request, so other kinds of request that a tap sends
  // along are not counted. Rows may share a command: the stone, gear and gold summons all count
  // has_lotterycommand.
  const Case cases[] = {
      {"private message",
       writeAfter(openFriends, "FriendListScene/ListView/Layout_MissionListItem/Button_Message"),
       "Button_Yes", &pb::RequestCommand::has_sendmailcommand},
      {"friend request", writeAfter(openFriends, "Button_Add"), "Button_Yes",
       &pb::RequestCommand::has_addfriendcommand},
      {"friend list tab", tapAfter(openFriends, "Button_FriendRecomend"), "Button_FriendList",
       &pb::RequestCommand::has_userfriendlistcommand},
      {"union from the menu", openMenu, "Button_Union", &pb::RequestCommand::has_unioninfocommand},
      {"fight records from the menu", openMenu, "Button_Record",
       &pb::RequestCommand::has_getfightinfocommand},
      {"fight record's share", openRecordShare, "Button_Union",
       &pb::RequestCommand::has_createmessageboardcommand},
      {"rankings tab", openRankings, "Button_JingJi", &pb::RequestCommand::has_rankcommand},
      {"profile's add friend", openProfile, "UserDetailDialog/Button_Add",
       &pb::RequestCommand::has_addfriendcommand},
      {"board post", writeAfter(openBoard, "Button_Ask"), "Button_Yes",
       &pb::RequestCommand::has_createmessageboardcommand},
      {"board post's notices", openBoardWithAPost, "DiscussPost",
       &pb::RequestCommand::has_querynoticeboardcommand},
      {"board's public tab", tapAfter(openBoard, "Button_AboutMe"), "Button_Public",
       &pb::RequestCommand::has_messageboardlistcommand},
      {"board reply", openBoardReply, "Button_Yes", &pb::RequestCommand::has_replymessagecommand},
      {"union channel tab", openUnion, "Button_Channel", &pb::RequestCommand::has_messageboardlistcommand},
      {"union talk", writeAfter(openUnionChannel, "Button_Talk"), "Button_Yes",
       &pb::RequestCommand::has_createmessageboardcommand},
      {"union notice", openUnionNotice, "Button_Yes", &pb::RequestCommand::has_unionannouncecommand},
      {"union to join", openUnions, "UnionListScene/Button_Go", &pb::RequestCommand::has_applyunioncommand},
      {"union member", openUnion, "Layout_MissionListItem", &pb::RequestCommand::has_teamcommand},
      {"member's expulsion", openExpulsion, "Button_Yes", &pb::RequestCommand::has_quitunioncommand},

      {"contest's rankings", openContest, "Button_Rank", &pb::RequestCommand::has_rankcommand},
      {"contest's new rivals", openContest, "Button_Refresh",
       &pb::RequestCommand::has_refreshladderenemycommand},
      {"ladder's challenge", openLadder, "Button_Challenge", &pb::RequestCommand::has_ladderuserinfocommand},
      {"field to open", openFieldsWithOneToOpen, "Button_Map2", &pb::RequestCommand::has_unlockpvpmapcommand},
      {"mine's attack", tapAfter(openField, "Mine_101"), "Button_Attack",
       &pb::RequestCommand::has_pvpmineinfocommand},
      {"raid on a mine", openRaids, "Button_Challenge", &pb::RequestCommand::has_pvpmineinfocommand},
      {"call for help", openMine, "Button_Help", &pb::RequestCommand::has_userfriendlistcommand},
      {"friend called to help", openHelpers, "HelperRow/Button_Go", &pb::RequestCommand::has_sendmailcommand},
      {"raid's rankings", openRaid, "Button_Rank", &pb::RequestCommand::has_rankcommand},
      {"bounty's room", openBountyRoom, "Button_Help", &pb::RequestCommand::has_userrewardtaskroomcommand},
      {"bounty's new room", openBountyForThree, "Button_Help",
       &pb::RequestCommand::has_createrewardtaskroomcommand},

      {"savings box", tapAfter(openMainScreen, "currency_1"), "Button_Confirm",
       &pb::RequestCommand::has_buysavingboxcommand},
      {"main task", finishTask, "Button_Mission_Main", &pb::RequestCommand::has_gettaskrewardcommand},
      {"mission claim", tapAfter(finishTask, "Button_Mission"), "Line1/Button_Go",
       &pb::RequestCommand::has_gettaskrewardcommand},
      {"sign-in", tapAfter(openMainScreen, "Button_Sign"), "Layout_Sign/Button_Go",
       &pb::RequestCommand::has_signcommand},
      {"first top-up's gift", openFirstCharge, "Button_Get", &pb::RequestCommand::has_shouchongrewardcommand},
      {"VIP package", openVipPackages, "Button_Get1", &pb::RequestCommand::has_purchaseviplibaocommand},

      {"stone summon", openSummons, "Layout_Stone/Button_Gacha_1", &pb::RequestCommand::has_lotterycommand},
      {"gear summon", openGearSummons, "Layout_Equip/Button_Gacha_1",
       &pb::RequestCommand::has_lotterycommand},
      {"gold summon", tapAfter(openSummons, "Layout_Gacha/TabLayer/Button_3"), "Layout_Gold/Button_Gacha",
       &pb::RequestCommand::has_lotterycommand},
      {"shop purchase", openShop, "Button_Buy", &pb::RequestCommand::has_dailyshoppurchasecommand},
      {"shard picker", openShardPicker, "Button_Confirm", &pb::RequestCommand::has_usepropcommand},
      {"storehouse sale", openStoreSale, "Button_Yes", &pb::RequestCommand::has_saleequipcommand},
      {"recipe", openRecipe, "Button_Confirm", &pb::RequestCommand::has_synthetisecomposecommand},
      {"star-up", openFromHero("Button_AddStar"), "Button_Exchange",
       &pb::RequestCommand::has_herolevelupcommand},
      {"hero sale", openHeroSale, "Button_Yes", &pb::RequestCommand::has_fenjieherocommand},
      {"gear break-down", openGearSale, "Button_Yes", &pb::RequestCommand::has_fenjieequipcommand},
      {"training's food", openFood, "Layout_Food/Button_Eat", &pb::RequestCommand::has_feedfoodcommand},
      {"soul contract", openContract, "Button_Buy", &pb::RequestCommand::has_purchasecontractcommand},
  };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.name);
    // Built anew for each case, so that nothing one case spent, sent or left open carries over to
    // the next.
    Harness game{{.player = Player::Veteran, .language = "en"}};
    // A step that fails by a DriveError is recorded with the tree of the screen at that moment,
    // and the loop goes on with the remaining cases.
    try {
      one.open(game);
      // Bound before the taps and read after them, so it has to be a reference to a list that
      // grows as requests go out, not a copy.
      const auto& sent = game.requestsWith(one.command);
      game.doubleTap(one.button);
      // Zero fails as well as two: the button must send its request, and the second tap must add
      // none.
      EXPECT_EQ(sent.size(), 1u);
    } catch (const DriveError& error) {
      ADD_FAILURE() << error.what() << "\n" << screen::tree();
    }
  }
}

}  // namespace
}  // namespace dw
