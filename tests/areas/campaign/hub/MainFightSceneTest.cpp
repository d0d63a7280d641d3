/*
 * Drives the main screen through taps, session events and logins, and checks what it shows and
 * which routes it opens. Most tests share a fixture with a new player; those that need another
 * player or screen size build their own harness. Profile fields are often written straight into
 * the session, and an event or a step then makes the screen take them up. Progress is set in the
 * sandbox server instead.
 */
#include <gmock/gmock.h>

#include <map>

#include "platform/Ui.h"
#include "platform/render/Device.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "sandbox/Progress.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/NoticeState.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "shell/routes/MainScreenRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Stands in for a tab's screen; it covers everything that it can.
struct FakeTab : Panel, PagedScreen {
  FakeTab() : Panel(director().scene().size()) { setTouchEnabled(true); }
  // Only keeps the page that was asked for, so that a jump can be checked without the real screen.
  void showPage(std::optional<int> wanted) override { page = wanted; }
  std::optional<int> page;
};

struct MainScreen : testing::Test {
  Host& host() { return *game.app().mainScene(); }
  PlayerProfile& profile() { return game.session().myCommon; }
  // The cast holds only for screens that defineTabs() has defined. The result is null while the
  // screen is not open.
  FakeTab* tab(const char* name) { return static_cast<FakeTab*>(game.app().sceneManager().get(name)); }

  // Has to run before a test opens a tab, since tab() takes whatever the manager holds for a
  // FakeTab.
  void defineTabs() {
    for (const char* name : {"PvpScene", "StoreHouseScene", "HeroMainScene", "NewPVEScene", "GachaScene"}) {
      game.app().sceneManager().define(
          name, {.open = [this](Node*) -> Node& { return host().SCENE().add<FakeTab>(); },
                 .close = [](Node& view, Node*) { view.remove(); }});
    }
  }

  void reach(int stage, int events) {
    // The progress is written on the server's side, not into the session, so the give and the
    // settle come after it and before a test reads the screen.
    game.server().edit(Harness::kGuest,
                       [&](sandbox::Context& player) { setProgress(player, stage, events); });
    game.give(ItemId("1002"), 1);
    game.settle();
  }

  Harness game{{.player = Player::New, .language = "en"}};
};

TEST(MainScreenFirstFrame, ShowsWholeBehindTheLoadingLayer) {
  // A density that no other test draws at, so that no picture of the first frame is ready.
  Harness game({.player = Player::Veteran, .size = {704, 1408}});
  TextureCache& textures = Device::offscreen().textures();
  const auto frame = [&] {
    game.step();
    director().draw();
  };
  const auto loading = [] {
    const Node* layer = director().scene().directChild("Loading");
    return layer && layer->visible();
  };
  frame();
  // Without pictures still in work the rest of the test would prove nothing, hence the assertion.
  ASSERT_TRUE(textures.hasWork());
  // Time alone must not lift the loading layer: a second later it still stands, because the
  // pictures are not finished.
  game.wait(1);
  EXPECT_TRUE(loading());

  textures.finishWork();
  // Once the pictures are ready the layer may take up to 30 more frames to go.
  for (int more = 0; more < 30 && loading(); ++more) frame();
  EXPECT_FALSE(loading());
}

TEST_F(MainScreen, ATabTogglesItsScreenAndCarriesTheMark) {
  defineTabs();
  game.tap("NavigationBottumLayerS/Button_Team");
  EXPECT_TRUE(tab("HeroMainScene"));
  EXPECT_TRUE(game.has("NavigationBottumLayerS/Button_Team/Image_close"));

  // Another tab replaces the open screen and takes over the mark; a second tap on the same tab
  // closes its screen.
  game.tap("Button_PVP");
  EXPECT_FALSE(tab("HeroMainScene"));
  EXPECT_FALSE(game.has("NavigationBottumLayerS/Button_Team/Image_close"));
  game.tap("Button_PVP");
  EXPECT_FALSE(tab("PvpScene"));

  // A screen that closes itself leaves the mark of the tab that the player opened last.
  game.tap("Button_StoreHouse");
  game.app().sceneManager().close();
  game.step();
  EXPECT_TRUE(game.has("Button_StoreHouse/Image_close"));
  // Setting up the navigation again clears the mark that close() left behind, and closeAll() below
  // clears it by itself.
  host().initNavigation();
  EXPECT_FALSE(game.has("Image_close"));
  game.tap("Button_StoreHouse");
  game.app().sceneManager().closeAll();
  EXPECT_FALSE(game.has("Image_close"));
}

TEST_F(MainScreen, JumpCodesOpenTheirPageAndNeverToggle) {
  defineTabs();
  // Codes for the same screen follow each other on purpose: if a jump toggled, 34 would close what
  // 11 had opened. 20 and 21 show that an open screen still changes its page.
  const std::tuple<int, const char*, int> jumps[] = {
      {11, "NewPVEScene", 1}, {34, "NewPVEScene", 1},   {20, "GachaScene", 1},    {21, "GachaScene", 2},
      {31, "PvpScene", 1},    {42, "HeroMainScene", 1}, {40, "HeroMainScene", 1}, {50, "HeroMainScene", 1}};
  for (const auto& [code, screen, page] : jumps) {
    host().Transition(code);
    ASSERT_TRUE(tab(screen)) << code;
    EXPECT_EQ(tab(screen)->page, page) << code;
  }
  // Code 10 leaves the hero screen closed, which 50 had left open.
  host().Transition(10);
  EXPECT_FALSE(tab("HeroMainScene"));
}

TEST_F(MainScreen, TheUnionEntryIsLockedAtFirstAndThenListsUnions) {
  int searches = 0;
  game.app().routes().add<route::UnionList>([&](const auto&) { ++searches; });
  // While the entry is locked the player gets a message and the route is not opened.
  host().Transition(70);
  game.settle();
  EXPECT_TRUE(game.sees("to unlock"));
  EXPECT_EQ(searches, 0);

  // With the progress raised, the same code reaches the route, once.
  reach(40, 1);
  host().Transition(70);
  game.settle();
  EXPECT_EQ(searches, 1);
}

TEST_F(MainScreen, ControlsOpenTheirRoutes) {
  std::vector<std::string> opened;
  Router& routes = game.app().routes();
  routes.add<route::SavingsBox>([&](const auto& box) { opened.push_back(box.currency.str()); });
  routes.add<route::ShopWindow>([&](const auto& shop) { opened.push_back(shop.page); });
  routes.add<route::Missions>([&](const auto&) { opened.push_back("missions"); });
  routes.add<route::FightRecords>([&](const auto&) { opened.push_back("records"); });
  // The order matters, as the tap on the menu button brings up the record button. The menu itself
  // opens no route, so six taps leave five entries.
  for (const char* control : {"currency_1", "currency_2", "currency_3", "Button_Mission",
                              "layout_top/Button_menu", "Button_Record"}) {
    game.tap(control);
  }
  EXPECT_THAT(opened, ElementsAre("1001", "1000", "chongzhi", "missions", "records"));
  // Choosing an entry has closed the menu as well.
  EXPECT_FALSE(game.has("Layout_Container"));
}

TEST_F(MainScreen, TheMainTaskFollowsProgressAndIsClaimedOnce) {
  EXPECT_THAT(game.text("Button_Mission_Main/Text_Content"), HasSubstr("(0/1)"));
  EXPECT_FALSE(game.has("Button_Mission_Main/redopoint"));

  reach(1, 3);
  EXPECT_THAT(game.text("Button_Mission_Main/Text_Content"), HasSubstr("(1/1)"));
  EXPECT_TRUE(game.has("Button_Mission_Main/redopoint"));
  EXPECT_TRUE(game.has("Button_Mission/redopoint"));

  const int64_t gold = profile()._coin;
  const Vec2 shortcut = game.pointOf("Button_Mission_Main");
  // The second tap follows at the same point without a wait after the first. The task must be
  // claimed once and the player must not be told that the next one is not done yet.
  game.tapAtOnce(shortcut);
  game.tap(shortcut);
  EXPECT_EQ(profile()._task1Order, 1);
  EXPECT_GE(profile()._coin, gold + game.data().missionLoader.getTask1(1)->data.reward.front().count);
  EXPECT_FALSE(game.sees("not done yet"));
  EXPECT_THAT(game.text("Button_Mission_Main/Text_Content"), HasSubstr("(1/2)"));

  // An order equal to the number of tasks means that all are claimed, so no shortcut is left. The
  // event makes the screen look at the profile again.
  profile()._task1Order = game.data().missionLoader.getTaskCount(1);
  game.session().events.zhanliUpdated.emit(1);
  EXPECT_FALSE(game.has("Button_Mission_Main"));
}

TEST_F(MainScreen, EveryMainTaskFitsItsShortcut) {
  // The label is looked up once and read after each refresh, so a refresh has to keep this node
  // instead of building a new one.
  const Node& label = game.node("Button_Mission_Main/Text_Content");
  for (const auto& [order, task] : game.data().missionLoader.main) {
    // The profile holds the order of the last claimed task, and the shortcut shows the one after
    // it: to show task 5 the field must be 4.
    profile()._task1Order = order - 1;
    profile()._usertask1 = {{.targetid = task.targetid, .process = task.data.targetcount}};
    game.session().events.zhanliUpdated.emit(1);
    EXPECT_FALSE(label.overflows()) << *label.shownText();
  }
}

TEST_F(MainScreen, AMissionNoticeAsksForTheTasksAtMostEveryOtherSecond) {
  // Leaves any earlier request for the tasks far enough behind that the first notice below may ask
  // again.
  game.wait(3);
  const auto asks = [&] {
    game.session().notices.set(NoticeType::MainMission, true);
    game.session().events.noticesChanged.emit();
    // Has to be read before settle(), which lets the request finish and the network fall idle.
    const bool sent = !game.network().idle();
    game.settle();
    return sent;
  };
  EXPECT_TRUE(asks());
  // This notice comes straight after the first, within the two seconds, so nothing is sent.
  EXPECT_FALSE(asks());
}

TEST_F(MainScreen, RedDotsAndShortcutsFollowTheProfile) {
  profile()._vip = 2;
  // Each bit stands for a claimed pack, the lowest for level 1. At level 2, 0b10 leaves the first
  // pack open and 0b11 leaves none.
  profile()._vipLibao1 = 0b10;
  game.step();
  EXPECT_TRUE(game.has("Button_Vip/redopoint"));
  EXPECT_TRUE(game.has("layout_top/Button_menu/redopoint"));
  EXPECT_TRUE(game.has("Button_Sendhero/redopoint"));

  // Noted while the button still exists, since the sign-in button is expected to move into its
  // place.
  const float sevenDays = game.node("Button_Sendhero").y();
  profile()._vipLibao1 = 0b11;
  profile()._sevenLoginDays = 8;
  game.session().notices.set(NoticeType::SystemMail, false);  // the daily mail waits for a video
  game.step();
  EXPECT_FALSE(game.has("layout_top/Button_menu/redopoint"));
  EXPECT_FALSE(game.has("Button_Sendhero"));
  EXPECT_EQ(game.node("Button_Sign").y(), sevenDays);

  // The dot for this notice is looked for on the mail button, so the menu has to be opened first.
  game.session().notices.set(NoticeType::FriendMail, true);
  game.tap("layout_top/Button_menu");
  EXPECT_TRUE(game.has("Button_Mails/redopoint"));
}

TEST_F(MainScreen, OnlyARiseInPowerIsToastedAndOnlyTheLatest) {
  const auto& power = game.session().events.zhanliUpdated;
  // Neither the first value after zero nor the fall to 4900 may show a toast.
  for (const int64_t value : {0, 5000, 4900}) power.emit(value);
  EXPECT_FALSE(game.has("ZhanliUp"));
  // Two rises come at once, of 100 and of 200. The second takes the place of the first, so +100 is
  // not seen and the number runs from 5000 to 5200.
  power.emit(5000);
  power.emit(5200);
  game.wait(.3);
  EXPECT_FALSE(game.sees("+100"));
  EXPECT_EQ(game.text("ZhanliUp/Text_PowerValue"), "5000");
  game.wait(1);
  EXPECT_EQ(game.text("ZhanliUp/Text_PowerValue"), "5200");
  game.wait(1);
  EXPECT_FALSE(game.has("ZhanliUp"));
}

TEST_F(MainScreen, BroadcastsRunInOrderAcrossALoginAndThenTheTipsResume) {
  game.session().events.broadcast.emit({"first", "second"});
  game.wait(1);
  // Comes while the first line is still running, so it has to queue behind the second.
  game.session().events.broadcast.emit({"third"});
  EXPECT_FALSE(game.has("Text_Tip"));
  game.relogin();
  for (const char* line : {"first", "second", "third"}) {
    EXPECT_EQ(game.text("Text_Broadcast"), line);
    // Waits until the line has gone or given way to the next, so that each pass of the loop meets
    // a new line.
    game.waitUntil([&] { return !game.has("Text_Broadcast") || game.text("Text_Broadcast") != line; }, 20);
  }
  EXPECT_TRUE(game.has("Text_Tip"));
}

TEST_F(MainScreen, TheTipsEnterOutOfSightAndRunOnAcrossLogins) {
  const auto tip = [&]() -> const Text& {
    for (const Node* node : screen::findAll("liaotian_kuang_quvex/Text_Tip"))
      return dynamic_cast<const Text&>(*node);
    throw std::runtime_error("no tip");
  };
  EXPECT_GT(tip().x(), game.node("liaotian_kuang_quvex").width() - 40) << "it has only begun to come in";
  game.wait(3);
  // Text and place are noted before the login. A tip that started afresh would stand near the
  // right edge again, well away from where three seconds have brought it.
  const std::string text = tip().text();
  const float x = tip().x();
  game.relogin();
  EXPECT_EQ(tip().text(), text);
  EXPECT_NEAR(tip().x(), x, 40) << "it ran on while the old screen stayed";
}

TEST_F(MainScreen, ACampaignBattleLeavesTheTabsAndAnyOtherTakesTheScreen) {
  for (const bool is_main : {true, false}) {
    host().showBattleUI(is_main);
    // Sped up on purpose, so that the check after hideBattleUI() can tell that the speed is put
    // back to 1.
    director().setTimeScale(2);
    EXPECT_FALSE(game.has("Text_Gold"));
    // A campaign battle keeps the raid button and the layer of the tabs; any other battle hides
    // both. The gold goes in either case.
    EXPECT_EQ(game.has("Button_Raid"), is_main);
    EXPECT_EQ(host().SCENE().shown(), is_main);
    host().hideBattleUI();
    EXPECT_TRUE(game.has("Text_Gold") && game.has("Button_Raid"));
    EXPECT_FLOAT_EQ(director().frameInterval(), 1.f / 30);
    EXPECT_EQ(director().timeScale(), 1);
  }
}

TEST_F(MainScreen, TheOfflineRewardIsShownOnce) {
  // An hour away shows as 1:00:0 after the login. The reward is then cleared from the profile, so
  // it cannot be shown a second time.
  game.skip(3600);
  game.relogin();
  EXPECT_EQ(host().DIALOG().childCount(), 1u);
  EXPECT_TRUE(game.sees("1:00:0"));
  EXPECT_FALSE(profile()._offlinereward);
}

TEST_F(MainScreen, AnOfflineRewardThatComesWhileTheScreenIsUpShowsEvenEmpty) {
  // An empty list is still a value and differs from no reward at all, so the dialog has to open
  // for it.
  profile()._offlinereward = RewardList{};
  game.session().events.offlineRewardArrived.emit();
  game.settle();
  EXPECT_EQ(host().DIALOG().childCount(), 1u);
  EXPECT_FALSE(profile()._offlinereward);
}

// An entry whose screen opens on a list that it asks for first, tapped again while the list is on the way:
// one request, one screen, one tap to close it, however slow the server.
TEST(MainScreenEntries, TapsWhileTheListIsOnTheWayOpenOneScreen) {
  Harness game{{.player = Player::Veteran, .language = "en"}};
  const struct {
    std::vector<std::string> taps;
    const char* screen;
    const char* close;
    const char* command;
    /// Slow enough for three rounds of taps, 0.3 s apart, before the list comes.
    std::vector<double> slows;
  } entries[] = {
      {{"Button_Mission"}, "MissionScene", "Button_Close", "userTaskCommand", {1, 8}},
      {{"layout_top/Button_menu", "Button_Record"},
       "FightRecordsDialog",
       "Button_Close",
       "getFightInfoCommand",
       {8}},
      {{"layout_top/Button_menu", "Button_Union"}, "UnionMainScene", "Button_Back", "unionInfoCommand", {8}},
  };
  // Kept across the rounds, because later taps must hit the same points even when a screen already
  // covers the buttons.
  std::map<std::string, Vec2> points;
  for (const auto& [taps, screen, close, command, slows] : entries) {
    for (const double slow : slows) {
      SCOPED_TRACE(std::string(screen) + " " + std::to_string(slow));
      int asked = 0;
      game.network().watch = [&asked, carries = Loopback::carrying(command)](const HttpRequest& request) {
        asked += carries(request);
      };
      game.network().slow = slow;
      // Three rounds with one tap take 0.9 seconds, within the shortest delay of 1. With two taps
      // they take 1.8, so those entries use only the delay of 8.
      for (int round = 0; round < 3; ++round) {
        for (const std::string& path : taps) {
          // Where it was before anything opened over it.
          if (!points.contains(path)) points[path] = game.pointOf(path);
          game.tapAtOnce(points[path]);
          game.wait(.3);
        }
      }
      game.waitFor(screen, slow);
      // Time enough for two more.
      game.wait(2 * slow);
      game.network().slow = 0;
      // The watch refers to the counter of this round, so it must be gone before the counter goes
      // out of scope.
      game.network().watch = nullptr;
      EXPECT_EQ(asked, 1);
      EXPECT_EQ(screen::findAll(screen).size(), 1u);
      game.tap(std::string(screen) + "/" + close);
      EXPECT_FALSE(game.has(screen));
      // A later tap may have opened the menu under it.
      if (game.has("Layout_Container")) game.tap("mask_Container");
    }
  }
}

TEST(MainScreenSizes, TheShortcutsStayClearOfTheButtonRow) {
  for (const Size size : {Size{640, 1136}, {640, 1400}, {768, 1024}}) {
    Harness game({.player = Player::New, .size = size});
    // The point 92 units up in the row's own coordinates is its top edge. The lowest title among
    // the shortcuts may touch it but not reach below.
    const float rowTop = game.node("zhanlilayer").toWorld({0, 92}).y;
    EXPECT_GE(game.node("Button_Sign/Title").worldBox().origin().y, rowTop) << size.height;
    EXPECT_GE(game.app().mainScene()->team_size().height, 320) << size.height;
  }
}

}  // namespace
}  // namespace dw
