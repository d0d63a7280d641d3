#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "areas/inventory/storehouse/StoreHouseScene.h"
#include "common/Settings.h"
#include "core/Strings.h"
#include "kit/gear/ChangeEquipDialog.h"
#include "kit/icons/Icons.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/tasks.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Goods.h"
#include "sandbox/Mail.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/TeamModel.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/MainScreenRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"
#include "tools/drive/samples/Popups.h"
#include "tools/drive/samples/Sales.h"

namespace dw {
namespace {

// A reply lost after the server applied its request: the player is shown what the server holds, and the
// next tap does not spend again on old numbers.

using Fault = Loopback::Fault;

/// What the sandbox holds of the player, and what the client shows of it.
struct Holding {
  int64_t stones = 0;
  size_t heroes = 0;
  int64_t level = 0;

  bool operator==(const Holding&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Holding& holding) {
  return out << holding.stones << " stones, " << holding.heroes << " heroes, level " << holding.level;
}

/// What the toasts said while frames ran: each toast once, in the order shown.
struct Said {
  std::vector<std::string> words;
  /// Whether two plates showed in one frame.
  bool together = false;

  /// Once a frame.
  void look() {
    const std::vector<Node*> toasts = screen::findAll("Toast");
    together |= toasts.size() > 1;
    std::set<const Node*> now(toasts.begin(), toasts.end());
    for (const Node* toast : toasts) {
      if (!shown.contains(toast)) words.push_back(screen::textOf(*toast));
    }
    shown = std::move(now);
  }
  std::set<const Node*> shown;
};

/// What shows from now on.
Said saidFromNow() {
  Said said;
  said.look();
  said.words.clear();
  said.together = false;
  return said;
}

class LostReply : public testing::Test {
 protected:
  LostReply() {
    const MyHero& first = game.session().myHero.data.front();
    heroId = first.heroId;
    heroIndex = first.heroIndex;
    // Room for what is drawn, and a level to gain.
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      context.user.set_herolimit(500);
      context.user.set_zhaohuanshi(10);
      sandbox::heroOf(context, heroId.str(), heroIndex).set_level(10);
    });
    game.relogin();
  }

  Holding onServer() {
    Holding holding;
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      holding = {context.user.zhaohuanshi(), static_cast<size_t>(context.player.heroes().size()),
                 sandbox::heroOf(context, heroId.str(), heroIndex).level()};
    });
    return holding;
  }
  Holding shown() {
    const Session& session = game.session();
    return {session.myCommon._zhaohuanshi, session.myHero.data.size(),
            session.myHero.find(heroId, heroIndex)->heroLv};
  }

  /// Counts into `sent` the requests from now on that carry `command`.
  void count(const char* command, int& sent) {
    game.network().watch = [&sent, carries = Loopback::carrying(command)](const HttpRequest& request) {
      sent += carries(request);
    };
  }
  /// Taps with the server hung, and runs frames until the tap has failed; when it was tapped.
  double tapHung(const char* button) {
    game.network().hung = true;
    const double tapped = game.clock().now();
    game.tapAtOnce(game.pointOf(button));
    game.waitUntil([&] { return game.sees(MY_STRING("network_error")); }, 3 * Loopback::kDeadline + 1,
                   "the tap to fail");
    return tapped;
  }
  /// Spoils the reply to the first request that carries `command`.
  void spoil(Fault fault, const char* command) { game.network().spoil(fault, Loopback::carrying(command)); }
  /// The server refuses the next so many reads of the player.
  void refuseReads(int count) {
    game.network().intercept = [count](const HttpRequest& request) mutable -> std::optional<HttpResponse> {
      if (count == 0 || !Loopback::carrying("loginCommand")(request)) return std::nullopt;
      --count;
      pb::ResponseCommand refusal;
      refusal.mutable_head();
      refusal.mutable_errorcommand()->set_code(1001);
      refusal.mutable_errorcommand()->set_message("busy");
      return HttpResponse{.status = 200, .body = refusal.SerializeAsString()};
    };
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  HeroId heroId;
  int64_t heroIndex = 0;
};

/// A spend: the screen that it is made on, the button that makes it, and the command that it posts.
struct SpendTap {
  const char* name;
  std::function<void(Harness&)> open;
  const char* button;
  const char* command;
  /// What shows what it gave.
  const char* shows = "Layout_Lottery";
  Player player = Player::New;
};

struct Action {
  const char* name;
  std::function<void(Harness&, const HeroId&, int64_t)> open;
  const char* button;
  const char* command;
  /// What the client shows of it on the screen.
  std::function<std::string(const Holding&)> label;
  const char* labelPath;
};

const Action kActions[] = {
    {"summon", [](Harness& game, const HeroId&, int64_t) { game.tap("NavigationBottumLayerS/Button_Shop"); },
     "Layout_Stone/Button_Gacha_1", "lotteryCommand",
     [](const Holding& holding) { return std::to_string(holding.stones); }, "Layout_GachaStone/Text_num"},
    {"level-up",
     [](Harness& game, const HeroId& hero, int64_t index) {
       game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(hero, index)});
       game.settle();
     },
     "HeroDetailLayerS/Button_Levelup", "heroLevelUpCommand",
     [](const Holding& holding) { return std::to_string(holding.level) + "/"; }, "Text_Lv"},
};

TEST_F(LostReply, TheClientShowsWhatTheServerAppliedAndASecondTapSpendsOnce) {
  const Fault faults[] = {Fault::Drop, Fault::Cut, Fault::Late};
  for (const Action& action : kActions) {
    for (const Fault fault : faults) {
      SCOPED_TRACE(fmt::format("{}, fault {}", action.name, static_cast<int>(fault)));
      game.relogin();
      action.open(game, heroId, heroIndex);
      const Holding before = onServer();
      spoil(fault, action.command);
      game.tap(action.button);

      const Holding applied = onServer();
      EXPECT_NE(applied, before) << "the server applied it";
      EXPECT_EQ(shown(), applied);
      EXPECT_EQ(game.text(action.labelPath).substr(0, action.label(applied).size()), action.label(applied));
      EXPECT_FALSE(game.session().netcmd.stale());
    }
  }
}

// The server gone after it applied the spend, or the reads after a lost reply refused: nothing is sent until
// the player has been read again. The next tap only reads the player, and then the screen shows what the
// server holds, with no word to tap again over it when the read arrives at once.
TEST_F(LostReply, UntilThePlayerHasBeenReadAgainATapOnlyReads) {
  for (const Action& action : kActions) {
    for (const bool refused : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", action.name, refused ? "reads refused" : "server gone"));
      game.relogin();
      action.open(game, heroId, heroIndex);
      spoil(refused ? Fault::Drop : Fault::Kill, action.command);
      if (refused) refuseReads(NetCmd::kFullReadAttempts);
      game.tap(action.button);
      const Holding applied = onServer();
      ASSERT_TRUE(game.session().netcmd.stale());
      EXPECT_FALSE(game.has("Loading")) << "the player is let go";

      game.network().down = false;
      game.wait(2);
      game.tap(action.button);
      EXPECT_FALSE(game.sees(MY_STRING("network_rereading")));
      EXPECT_EQ(onServer(), applied) << "nothing more was spent";
      EXPECT_EQ(shown(), applied);
      EXPECT_EQ(game.text(action.labelPath).substr(0, action.label(applied).size()), action.label(applied));
      EXPECT_FALSE(game.session().netcmd.stale());
    }
  }
}

// The server gone: its failure and the two reads after it show one toast, not three on top of each other. A
// later tap sends nothing but another read, which fails at once: the player hears that the connection failed,
// and nothing else, the one plate alone on the screen.
TEST_F(LostReply, ATapAfterTheReadsFailedSaysWhyAndOneToastShows) {
  const char* button = "Layout_Stone/Button_Gacha_1";
  game.tap("NavigationBottumLayerS/Button_Shop");
  spoil(Fault::Kill, "lotteryCommand");
  Said said;
  game.tapAtOnce(game.pointOf(button));
  for (const double end = game.clock().now() + 3; game.clock().now() < end; game.step()) said.look();
  ASSERT_TRUE(game.session().netcmd.stale());
  EXPECT_EQ(said.words, std::vector{MY_STRING("network_error")});

  const Holding before = onServer();
  said = saidFromNow();
  game.tapAtOnce(game.pointOf(button));
  for (const double end = game.clock().now() + 3; game.clock().now() < end; game.step()) said.look();
  EXPECT_EQ(said.words, std::vector{MY_STRING("network_error")});
  EXPECT_FALSE(said.together);
  EXPECT_EQ(onServer(), before);
}

// A server that takes a spend and never answers costs the player one deadline: then the screen is theirs
// again with one toast, while the player is read again behind it. A tap meanwhile sends nothing and says so.
TEST_F(LostReply, AHungServerHoldsASpendForOneDeadline) {
  const SpendTap spends[] = {
      {"summon", [](Harness& game) { game.tap("NavigationBottumLayerS/Button_Shop"); },
       "Layout_Stone/Button_Gacha_1", "lotteryCommand"},
      {"shop",
       [](Harness& game) {
         game.app().open(route::ShopWindow{"chongzhi"});
         game.settle();
       },
       "Button_Buy", "blackShopPurchaseCommand"},
      {"sign-in", [](Harness& game) { game.tap("Button_Sign"); }, "Layout_Sign/Button_Go", "signCommand"},
      {"level-up",
       [this](Harness& game) {
         game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(heroId, heroIndex)});
         game.settle();
       },
       "HeroDetailLayerS/Button_Levelup", "heroLevelUpCommand"},
  };
  for (const auto& [name, open, button, command, whatShows, who] : spends) {
    SCOPED_TRACE(name);
    game.relogin();
    open(game);
    int sent = 0;
    count(command, sent);
    const double tapped = tapHung(button);
    EXPECT_LT(game.clock().now() - tapped, Loopback::kDeadline + 1);
    EXPECT_FALSE(game.has("Loading"));

    bool covered = false;
    bool tappedAgain = false;
    std::vector<double> toasts;
    bool showing = true;
    for (const double end = tapped + 3 * Loopback::kDeadline + 2; game.clock().now() < end; game.step()) {
      covered |= game.has("Loading");
      const bool shows = game.sees(MY_STRING("network_error"));
      if (shows && !showing) toasts.push_back(game.clock().now() - tapped);
      showing = shows;
      if (!tappedAgain && !covered && game.clock().now() > tapped + Loopback::kDeadline + 3) {
        tappedAgain = true;
        game.tapAtOnce(game.pointOf(button));
        EXPECT_TRUE(game.sees(MY_STRING("network_rereading")));
      }
    }
    EXPECT_FALSE(covered) << "nothing covers the screen after the first deadline";
    // The player who was told to tap again hears when the reads give up, and no sooner.
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_GE(toasts[0], 3 * Loopback::kDeadline);
    EXPECT_EQ(sent, 1) << "a tap while the player is read sends nothing";
    game.network().hung = false;
    game.network().watch = nullptr;
  }
}

// A held level-up that finds the player being read sends nothing and stops there: it does not say so ten
// times a second, nor level on by itself once the read is in, with the finger still down.
TEST_F(LostReply, AHeldLevelUpStopsWhileThePlayerIsRead) {
  const struct {
    const char* name;
    std::function<void()> open;
    const char* button;
  } holds[] = {
      {"hero page",
       [this] {
         game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(heroId, heroIndex)});
         game.settle();
       },
       "HeroDetailLayerS/Button_Levelup"},
      {"line-up", [] {}, "Row2/Button_Levelup"},
  };
  for (const auto& [name, open, button] : holds) {
    SCOPED_TRACE(name);
    game.relogin();
    open();
    const auto& levels = game.requestsWith(&pb::RequestCommand::has_herolevelupcommand);
    spoil(Fault::Drop, "heroLevelUpCommand");
    // The read takes a second, which the hold lives through.
    game.network().slow = 1;
    const Vec2 point = game.pointOf(button);
    director().touchDown(point);
    game.wait(2.5);
    director().touchUp(point);
    game.network().slow = 0;
    game.settle();
    EXPECT_EQ(levels.size(), 1u);
    EXPECT_FALSE(game.session().netcmd.stale());
  }
}

// A read that the server answers with a refusal has read nothing: the player stays unread until a read
// arrives, and then the page shows what the server holds.
TEST_F(LostReply, AReadThatTheServerRefusesReadsNothing) {
  bool refusing = true;
  game.network().intercept = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
    if (!refusing || !Loopback::carrying("loginCommand")(request)) return std::nullopt;
    pb::ResponseCommand refusal;
    refusal.mutable_head();
    refusal.mutable_errorcommand()->set_code(1001);
    refusal.mutable_errorcommand()->set_message("busy");
    return HttpResponse{.status = 200, .body = refusal.SerializeAsString()};
  };
  const char* button = "Layout_Stone/Button_Gacha_1";
  game.tap("NavigationBottumLayerS/Button_Shop");
  spoil(Fault::Drop, "lotteryCommand");
  game.tap(button);
  game.wait(3);
  EXPECT_TRUE(game.session().netcmd.stale());
  EXPECT_NE(shown(), onServer());

  refusing = false;
  const Holding before = onServer();
  game.tap(button);  // a read in its place
  game.wait(3);
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_EQ(onServer(), before);
  EXPECT_EQ(shown(), onServer());
}

// A screen that disables its button while its request is out gets it back however the request ends: lost,
// or never sent because the player must be read first.
TEST_F(LostReply, ATapThatSendsNothingLeavesItsButtonUsable) {
  const auto bought = [this] {
    int64_t times = 0;
    game.server().edit(Harness::kGuest,
                       [&](sandbox::Context& context) { times = context.user.ladderpurchasetimes(); });
    return times;
  };
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.waitFor("Rank_1");
  game.tap("Button_Add");
  spoil(Fault::Kill, "purchaseLadderTimeCommand");
  game.tap("Layout_MsgBox/Button_Pay");  // applied, and then the server is gone
  EXPECT_EQ(bought(), 1);
  ASSERT_TRUE(game.session().netcmd.stale());
  game.tap("Layout_MsgBox/Button_Pay");  // a read in its place, which fails too
  game.network().down = false;
  game.tap("Layout_MsgBox/Button_Pay");  // a read in its place
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_EQ(bought(), 1);
  EXPECT_EQ(game.text("Text_Lefttime"), MY_STRING("lefttime", game.session().myCommon._ladderModeLeftTimes));

  game.tap("Layout_MsgBox/Button_Pay");
  EXPECT_EQ(bought(), 2);
  EXPECT_FALSE(game.has("Layout_MsgBox"));
}

// The shop window keeps a page and the purse it shows apart from the models: both follow the read. The page
// is asked for once after it, by the window or by the purchase that it tells of.
TEST_F(LostReply, TheShopShowsWhatTheServerSold) {
  const struct {
    const char* page;
    const char* command;
    const char* pageCommand;
    /// Whether a row sells once.
    bool once;
  } shops[] = {{"chongzhi", "blackShopPurchaseCommand", "blackShopCommand", false},
               {"putong", "dailyShopPurchaseCommand", "dailyShopCommand", true}};
  for (const auto& [page, command, pageCommand, once] : shops) {
    SCOPED_TRACE(page);
    game.relogin();
    game.app().open(route::ShopWindow{page});
    game.settle();
    const auto firstRow = [] { return screen::findAll("Layout_MissionListItem").at(0); };
    ASSERT_EQ(screen::textOf(firstRow()->child("Text_Buy")), MY_STRING("buy"));
    int pages = 0;
    count(pageCommand, pages);
    spoil(Fault::Drop, command);
    game.tap("Button_Buy");
    game.settle();
    game.network().watch = nullptr;
    EXPECT_EQ(pages, 1);

    int64_t diamonds = 0;
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) { diamonds = context.user.jewel(); });
    EXPECT_EQ(game.text("Layout_Shop/Text_Diamond"), amountText(diamonds));
    EXPECT_EQ(screen::textOf(firstRow()->child("Text_Buy")), MY_STRING(once ? "hasbought" : "buy"));
    EXPECT_EQ(firstRow()->child("Button_Buy").visible(), !once);
    // Over it, what the purchase bought.
    for (int taps = 0; taps < 5 && game.has("Layout_Lottery"); ++taps) game.tap("Layout_Lottery");
    game.tap("Button_Close");
  }
}

/// The missions, with the first main-line task done.
void openMainTaskDone(Harness& game) {
  game.edit([](sandbox::Context& context) { sandbox::setProgress(context, 1, 3); });
  game.tap("Button_Mission");
}

/// The activities, with the battles of a level fought.
void openActivityLevelDone(Harness& game) {
  game.edit([](sandbox::Context& context) { context.count(target::kBattlesToday, 45); });
  game.tap("Button_Activity");
}

/// The mailbox, with gold attached to a system mail.
void openMailWithGold(Harness& game) {
  static const ItemCount gold[] = {{ItemId("1001"), 100}};
  game.edit([](sandbox::Context& context) { sandbox::sendMail(context, {.content = "x", .reward = gold}); });
  game.tap("layout_top/Button_menu");
  game.tap("Button_Mails");
}

// A claim whose reply was lost: once the player has been read, its screen no longer offers it.
TEST_F(LostReply, AClaimWhoseReplyWasLostIsNoLongerOffered) {
  const auto offers = [](const char* button) {
    return [button](Harness& game) {
      return game.has(button) && game.node(button).enabled() ? screen::pathOf(game.node(button)) : "";
    };
  };
  const struct {
    const char* name;
    std::function<void(Harness&)> open;
    const char* button;
    const char* command;
    /// What the screen offers to claim; the main line offers the next task on the same button.
    std::function<std::string(Harness&)> offered;
  } claims[] = {
      {"main task", openMainTaskDone, "Line1/Button_Go", "getTaskRewardCommand",
       [](Harness& game) { return screen::textOf(game.node("Line1")); }},
      {"VIP package", openVipPackages, "Button_Get1", "purchaseVipLibaoCommand", offers("Button_Get1")},
      {"sign-in", [](Harness& game) { game.tap("Button_Sign"); }, "Layout_Sign/Button_Go", "signCommand",
       offers("Layout_Sign/Button_Go")},
      {"seven-day gift", [](Harness& game) { game.tap("Button_Sendhero"); }, "Day1/Button_Go",
       "sevenLoginSignCommand", offers("Day1/Button_Go")},
      {"mail's attachment",
       [](Harness& game) {
         openMailWithGold(game);
         game.tap("Button_SystemMails");
       },
       "Layout_MissionListItem/Button_Go", "readMailCommand", offers("Layout_MissionListItem/Button_Go")},
      {"activity level", openActivityLevelDone, "Level1/Button_Go", "kaifuRewardCommand",
       offers("Level1/Button_Go")},
  };
  for (const auto& [name, open, button, command, offered] : claims) {
    SCOPED_TRACE(name);
    game.relogin();
    open(game);
    const std::string before = offered(game);
    ASSERT_NE(before, "");
    spoil(Fault::Drop, command);
    game.tap(button);
    EXPECT_FALSE(game.session().netcmd.stale());
    EXPECT_NE(offered(game), before);
  }
}

/// The missions' daily tab, with the day's battle events fought.
void openDailyTaskDone(Harness& game) {
  game.edit([](sandbox::Context& context) {
    for (const int target : {target::kEvents, target::kDailyEvents}) context.count(target, 10);
  });
  game.tap("Button_Mission");
  game.settle();
  if (screen::reach(game.node("Button_Daily"))) game.tap("Button_Daily");
  game.settle();
}

/// The missions' board, with the first step of the second side line done.
void openSideTaskDone(Harness& game) {
  const int64_t wanted = game.data().missionLoader.getTask2("2", 1)->data.targetcount;
  game.edit(
      [wanted](sandbox::Context& context) { sandbox::addHero(context, HeroId(std::to_string(wanted)), 1); });
  game.tap("Button_Mission");
  game.settle();
  if (screen::reach(game.node("Button_Mission"))) game.tap("Button_Mission");
  game.settle();
}

/// The summons with stones, gear tickets or gold to spend.
void openStoneSummon(Harness& game) {
  game.edit([](sandbox::Context& context) { context.user.set_zhaohuanshi(10); });
  game.tap("NavigationBottumLayerS/Button_Shop");
}

void openGearSummon(Harness& game) {
  game.give(std::vector<ItemCount>{{ItemId("28203"), 10}});
  game.tap("NavigationBottumLayerS/Button_Shop");
  game.tap("Layout_Gacha/TabLayer/Button_2");
}

void openGoldSummon(Harness& game) {
  game.give(std::vector<ItemCount>{{ItemId("1001"), 100'000}});
  game.tap("NavigationBottumLayerS/Button_Shop");
  game.tap("Layout_Gacha/TabLayer/Button_3");
}

/// The mystery shop, with diamonds to spend.
void openMysteryShop(Harness& game) {
  game.give(std::vector<ItemCount>{{ItemId("1002"), 1'000}});
  game.app().open(route::ShopWindow{"chongzhi"});
  game.settle();
}

/// The storehouse at a tab, with the use of its first entry, or of `entry`, asked for.
void useFromStorehouse(Harness& game, const char* tab, const char* entry = nullptr) {
  game.tap("Button_StoreHouse");
  game.tap(tab);
  game.wait(1);
  if (entry) game.tap(entry);
  game.tap("Button_Use");
}

/// The storehouse's shards, with the first chosen to combine.
void openShardsToCombine(Harness& game) {
  useFromStorehouse(game, "TabLayer/Button_3");
}

/// The storehouse's boxes, with one box of fixed goods in it, and its use asked for.
void openBox(Harness& game) {
  const GameData& data = game.data();
  ItemId box;
  for (const PackageRow& row : data.QX_PACKAGE) {
    const std::string id = row.itemid.str();
    const bool choice = id == "34091" || id == "34092" || id == "34093";
    if (row.autoopen || choice || isPackageContainHero(data, row.itemid) ||
        data.MY_QX_EQUIPCOMPOSE.find(row.itemid))
      continue;
    box = row.itemid;
    break;
  }
  game.edit([box](sandbox::Context& context) {
    auto& stacks = *context.player.mutable_stacks();
    stacks.clear();
    stacks[box.str()] = 3;
  });
  useFromStorehouse(game, "TabLayer/Button_4");
}

/// The storehouse's boxes, holding three of `box`, with the use of `used` of them asked for.
std::function<void(Harness&)> openBoxes(std::string box, int used) {
  return [box, used](Harness& game) {
    game.edit([box](sandbox::Context& context) {
      auto& stacks = *context.player.mutable_stacks();
      stacks.clear();
      stacks[box] = 3;
    });
    useFromStorehouse(game, "TabLayer/Button_4");
    for (int more = 1; more < used; ++more) game.tap("Button_Add");
  };
}

/// The texts that the window shows, in drawing order.
std::string textsIn(const char* window) {
  std::string texts;
  const Node& root = *screen::findAll(window).at(0);
  for (const Node* node : screen::shownNodes()) {
    bool inside = false;
    for (const Node* above = node; above && !inside; above = above->parent()) inside = above == &root;
    if (inside && node->childCount() == 0) texts += screen::textOf(*node) + "|";
  }
  return texts;
}

// A spend whose reply was lost and that the server applied: once the player is read, the screen that made it
// shows what it gave, as the reply does. One that never reached the server shows nothing.
TEST(SpendsInDoubt, ASpendWhoseReplyWasLostShowsWhatItGave) {
  const auto openShop = [](const char* page) {
    return [page](Harness& game) {
      game.give(std::vector<ItemCount>{{ItemId("1001"), 100'000}, {ItemId("1002"), 1'000}});
      game.app().open(route::ShopWindow{page});
      game.settle();
    };
  };
  const SpendTap spends[] = {
      {"mystery shop, sold again and again", openShop("chongzhi"), "Button_Buy", "blackShopPurchaseCommand"},
      {"common shop, sold once", openShop("putong"), "Button_Buy", "dailyShopPurchaseCommand"},
      {"sign-in", [](Harness& game) { game.tap("Button_Sign"); }, "Layout_Sign/Button_Go", "signCommand"},
      {"eight-day gift", [](Harness& game) { game.tap("Button_Sendhero"); }, "Day1/Button_Go",
       "sevenLoginSignCommand"},
      {"mail's attachment", openMailWithGold, "Layout_MissionListItem/Button_Go", "readMailCommand"},
      {"activity level", openActivityLevelDone, "Level1/Button_Go", "kaifuRewardCommand"},
      {"main task", openMainTaskDone, "Line1/Button_Go", "getTaskRewardCommand"},
      {"recruit", openStoneSummon, "Layout_Stone/Button_Gacha_1", "lotteryCommand"},
      {"gear", openGearSummon, "Layout_Equip/Button_Gacha_1", "lotteryCommand", "Msg_EquipCompared"},
      {"gold summon", openGoldSummon, "Button_Gacha", "lotteryCommand"},
      {"feat", [](Harness& game) { game.tap("Button_Mission"); }, "Achieve101/Button_Go",
       "achieveRewardCommand"},
      {"main task, from the main screen",
       [](Harness& game) {
         game.edit([](sandbox::Context& context) { sandbox::setProgress(context, 1, 3); });
         game.give(ItemId("1002"), 1);
         game.settle();
       },
       "Button_Mission_Main", "getTaskRewardCommand"},
      {"day's task", openDailyTaskDone, "Daily1/Button_Go", "getTaskRewardCommand"},
      {"side task", openSideTaskDone, "Line3/Button_Go", "getTaskRewardCommand"},
      {"mail's gift, paid by a video",
       [](Harness& game) {
         static const ItemCount stones[] = {{ItemId("1009"), 5}};
         game.edit([](sandbox::Context& context) {
           sandbox::sendMail(context, {.content = "x", .reward = stones, .isAd = true});
         });
         game.tap("layout_top/Button_menu");
         game.tap("Button_Mails");
         game.tap("ADInnerButton");
         game.waitFor("AdVideo/Button_Claim", 40);
       },
       "AdVideo/Button_Claim", "adResultCommand"},
      {"storehouse box", openBox, "Button_Yes", "usePropCommand", "Layout_Lottery", Player::Veteran},
      {"storehouse boxes, two used", openBoxes("30021", 2), "Button_Yes", "usePropCommand", "Layout_Lottery",
       Player::Veteran},
      // One of several stacks: the gold and experience that the squad earns meanwhile are none of them.
      {"storehouse boxes of one of several stacks each", openBoxes("32104", 2), "Button_Yes",
       "usePropCommand", "Layout_Lottery", Player::Veteran},
      // Of experience, which the squad earns meanwhile too.
      {"storehouse sandwich",
       [](Harness& game) {
         useFromStorehouse(game, "TabLayer/Button_4", "StoreHouse/ScrollView/Item_31001");
       },
       "Button_Yes", "usePropCommand", "Layout_Lottery", Player::Veteran},
      {"shards combined into a hero", openShardsToCombine, "Button_Yes", "equipComposeCommand",
       "Layout_Lottery", Player::Veteran},
      {"gear scrap",
       [](Harness& game) {
         chooseGearToBreak(game);
         game.tap("Layout_SellHero/Button_Sell");
       },
       "Button_Yes", "fenjieEquipCommand", "Layout_Lottery", Player::Veteran},
      {"hero dismissed",
       [](Harness& game) {
         chooseHeroToSell(game);
         game.tap("Layout_SellHero/Button_Sell");
       },
       "Button_Yes", "fenjieHeroCommand", "Layout_Lottery", Player::Veteran},
  };
  const struct {
    const char* how;
    std::function<void(Harness&, const char*)> fault;
    bool applied = true;
    /// The reads after it fail too, and a tap on the screen once the server answers in time reads.
    bool tapToRead = false;
  } faults[] = {
      {"answered", [](Harness&, const char*) {}},
      {"reply dropped",
       [](Harness& game, const char* command) {
         game.network().spoil(Fault::Drop, Loopback::carrying(command));
       }},
      {"reply late",
       [](Harness& game, const char* command) {
         game.network().spoil(Fault::Late, Loopback::carrying(command));
       }},
      {"server away", [](Harness& game, const char*) { game.network().down = true; }, false},
      {"server slow past the deadline", [](Harness& game, const char*) { game.network().slow = 20; }, true,
       true},
  };
  for (const auto& [name, open, button, command, shows, player] : spends) {
    std::string answered;
    for (const auto& [how, fault, applied, tapToRead] : faults) {
      SCOPED_TRACE(fmt::format("{}, {}", name, how));
      Harness game({.player = player, .language = "en"});
      open(game);
      int gave = 0;
      const Connection listening =
          game.session().events.spendGave.connect([&](const RewardList&, const std::string&) { ++gave; });
      fault(game, command);
      game.tap(button);
      if (tapToRead) {
        game.waitUntil([&] { return game.network().idle(); }, 4 * Loopback::kDeadline, "the reads to fail");
        ASSERT_TRUE(game.session().netcmd.stale());
        game.network().slow = 0;
        // A confirmation closed with its tap: any other tap reads as well.
        game.has(button) ? game.tap(button) : void(game.session().netcmd.readIfStale());
      }
      if (!applied) {
        game.network().down = false;
        game.session().netcmd.readIfStale();
      }
      game.waitUntil([&] { return !game.session().netcmd.reading(); }, 3 * Loopback::kDeadline, "the read");
      game.wait(3);  // the cells are revealed
      if (!applied) {
        EXPECT_FALSE(game.has(shows));
        EXPECT_EQ(gave, 0) << "no chest opens";
        continue;
      }
      if (!game.has(shows)) {
        ADD_FAILURE() << "nothing shows what it gave";
        continue;
      }
      const std::string shown = textsIn(shows);
      if (answered.empty()) answered = shown;
      EXPECT_EQ(shown, answered);
    }
  }
}

/// What a reward gives, cell by cell, sorted: a read cannot tell in which order the server gave it.
std::vector<std::string> cellsOf(const RewardList& rewards) {
  std::vector<std::string> cells;
  for (const RewardInfo& loot : rewards.loot) cells.push_back(fmt::format("{} x{}", loot.itemid, loot.count));
  std::ranges::sort(cells);
  return cells;
}

// A summon settled by the read shows the cells that its answer would: heroes, the shards of heroes drawn
// twice, and only the gear that it drew beside what the player held.
TEST(SpendsInDoubt, ASummonSettledByTheReadShowsWhatItsAnswerWould) {
  const SpendTap summons[] = {
      {"fifty-five recruits",
       [](Harness& game) {
         game.edit([](sandbox::Context& context) { context.user.set_zhaohuanshi(100); });
         game.tap("NavigationBottumLayerS/Button_Shop");
       },
       "Layout_Stone/Button_Gacha_2", "lotteryCommand"},
      {"gold summon", openGoldSummon, "Button_Gacha", "lotteryCommand"},
      {"gear summon, beside gear held", openGearSummon, "Layout_Equip/Button_Gacha_1", "lotteryCommand",
       "Msg_EquipCompared", Player::Veteran},
  };
  for (const auto& [name, open, button, command, shows, player] : summons) {
    for (const uint64_t seed : {1, 3}) {
      SCOPED_TRACE(fmt::format("{}, seed {}", name, seed));
      Harness game({.player = player, .language = "en", .seed = seed});
      open(game);
      std::vector<std::string> answered;
      game.network().intercept = [&, carries = Loopback::carrying(command)](const HttpRequest& http) {
        if (!carries(http)) return std::optional<HttpResponse>();
        HttpResponse response = game.network().forward(http);
        pb::ResponseCommand reply;
        if (reply.ParseFromString(response.body)) answered = cellsOf(MultiReward(reply));
        return std::optional(response);
      };
      std::vector<std::vector<std::string>> settled;
      const Connection listening = game.session().events.spendGave.connect(
          [&](const RewardList& rewards, const std::string&) { settled.push_back(cellsOf(rewards)); });
      game.network().spoil(Fault::Drop, Loopback::carrying(command));
      game.tap(button);
      game.waitUntil([&] { return !game.session().netcmd.reading(); }, 3 * Loopback::kDeadline, "the read");
      ASSERT_FALSE(answered.empty());
      ASSERT_EQ(settled.size(), 1u);
      EXPECT_EQ(settled[0], answered);
    }
  }
}

// Noted on the device, a summon settled by the login after a restart shows the cells of its answer: its
// heroes and the shards of those drawn twice.
TEST(SpendsInDoubt, ASummonNotedBeforeARestartShowsWhatItsAnswerWould) {
  const SpendTap summons[] = {
      {"fifty-five recruits",
       [](Harness& game) {
         game.edit([](sandbox::Context& context) { context.user.set_zhaohuanshi(100); });
         game.tap("NavigationBottumLayerS/Button_Shop");
       },
       "Layout_Stone/Button_Gacha_2", "lotteryCommand"},
      {"gold summon", openGoldSummon, "Button_Gacha", "lotteryCommand"},
  };
  for (const auto& [name, open, button, command, shows, player] : summons) {
    for (const uint64_t seed : {1, 3}) {
      SCOPED_TRACE(fmt::format("{}, seed {}", name, seed));
      Harness game({.player = player, .language = "en", .seed = seed});
      open(game);
      std::vector<std::string> answered;
      game.network().intercept = [&, carries = Loopback::carrying(command)](const HttpRequest& http) {
        if (!carries(http)) return std::optional<HttpResponse>();
        HttpResponse response = game.network().forward(http);
        pb::ResponseCommand reply;
        if (reply.ParseFromString(response.body)) answered = cellsOf(MultiReward(reply));
        return std::optional(response);
      };
      game.network().spoil(Fault::Drop, Loopback::carrying(command));
      game.network().slow = 2;
      game.tapAtOnce(game.pointOf(button));
      game.waitUntil([&] { return game.session().netcmd.reading(); }, 3 * Loopback::kDeadline,
                     "the lost reply");
      ASSERT_FALSE(answered.empty());
      game.restart();
      game.settle();
      game.wait(11);  // a chest opens, then its cells one by one
      EXPECT_EQ(screen::findAll("Layout_Lottery/ScrollView/item").size(), answered.size());
    }
  }
}

// A hero reset whose reply was lost gives back what the hero's training cost, and shows none of the ticket
// that it spent.
TEST(SpendsInDoubt, AHeroResetSettledByTheReadShowsWhatItGaveBack) {
  Harness game({.player = Player::Veteran, .language = "en"});
  chooseHeroToReset(game);
  game.tap("Layout_ResetHero/Button_Reset");
  std::vector<std::string> answered;
  game.network().intercept = [&, carries = Loopback::carrying("fenjieHeroCommand")](const HttpRequest& http) {
    if (!carries(http)) return std::optional<HttpResponse>();
    HttpResponse response = game.network().forward(http);
    pb::ResponseCommand reply;
    if (reply.ParseFromString(response.body)) answered = cellsOf(MultiReward(reply));
    return std::optional(response);
  };
  std::vector<std::vector<std::string>> settled;
  const Connection listening = game.session().events.spendGave.connect(
      [&](const RewardList& rewards, const std::string&) { settled.push_back(cellsOf(rewards)); });
  game.network().spoil(Fault::Drop, Loopback::carrying("fenjieHeroCommand"));
  game.tap("Button_Yes");
  game.waitUntil([&] { return !game.session().netcmd.reading(); }, 3 * Loopback::kDeadline, "the read");
  ASSERT_FALSE(answered.empty());
  ASSERT_EQ(settled.size(), 1u);
  EXPECT_EQ(settled[0], answered);
}

// A spend that never reached the server shows nothing, though the read finds a hero that came from
// elsewhere meanwhile: a gold draw tells by its count of draws, shards by what is left of them, also after a
// restart before the read.
TEST(SpendsInDoubt, ASpendThatNeverWentThroughShowsNoHeroFromElsewhere) {
  const SpendTap spends[] = {
      {"gold summon", openGoldSummon, "Button_Gacha", "lotteryCommand"},
      {"shards combined into a hero", openShardsToCombine, "Button_Yes", "equipComposeCommand",
       "Layout_Lottery", Player::Veteran},
  };
  for (const auto& [name, open, button, command, shows, player] : spends) {
    for (const bool restart : {false, true}) {
      SCOPED_TRACE(fmt::format("{}{}", name, restart ? ", after a restart" : ""));
      Harness game({.player = player, .language = "en"});
      open(game);
      int gave = 0;
      const Connection listening =
          game.session().events.spendGave.connect([&](const RewardList&, const std::string&) { ++gave; });
      game.network().down = true;
      game.network().slow = 2;
      game.tapAtOnce(game.pointOf(button));
      game.waitUntil([&] { return game.session().netcmd.reading(); }, 3 * Loopback::kDeadline, "the failure");
      const HeroCard& card = game.data().QX_HEROLOOT.front();
      game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
        sandbox::addHero(context, card.heroid, card.star);
      });
      game.network().down = false;
      game.network().slow = 0;
      if (restart) {
        game.restart();
        game.settle();
      } else {
        game.waitUntil([&] { return !game.session().netcmd.stale(); }, 4 * Loopback::kDeadline, "the read");
      }
      game.wait(3);  // a chest opens first
      EXPECT_EQ(gave, 0);
      EXPECT_FALSE(game.has("GachaMask") || game.has(shows));
    }
  }
}

// A window that offers the next step of what it sold shows, after the read, what a new one would.
TEST_F(LostReply, AnUpgradeWhoseReplyWasLostShowsTheNextStep) {
  const struct {
    const char* name;
    std::function<void(Harness&)> open;
    const char* window;
    const char* button;
    const char* command;
  } upgrades[] = {
      {"star-up",
       [](Harness& game) {
         game.app().mainScene()->btnHeroMainCallback(3);
         game.wait(1);
         game.tap("HeroListLayer/ScrollView/ButtonHero");
         game.tap("Button_AddStar");
       },
       "Msg_JinjiePay", "Button_Exchange", "heroLevelUpCommand"},
      {"gold jar", [](Harness& game) { game.tap("currency_1"); }, "Layout_Piggybank", "Button_Confirm",
       "buySavingBoxCommand"},
  };
  for (const auto& [name, open, window, button, command] : upgrades) {
    SCOPED_TRACE(name);
    game.relogin();
    open(game);
    const std::string before = textsIn(window);
    spoil(Fault::Drop, command);
    game.tap(button);
    EXPECT_FALSE(game.session().netcmd.stale());
    const std::string after = textsIn(window);
    EXPECT_NE(after, before) << "the server sold it";
    game.relogin();  // and every window closes
    open(game);
    EXPECT_EQ(after, textsIn(window));
  }
}

// A screen that keeps its own copy of what it shows: after a lost reply and the read, it shows what the same
// screen opened anew shows.
TEST_F(LostReply, AScreenWithItsOwnCopyShowsWhatTheServerApplied) {
  const auto openLead = [](Harness& game) {
    game.app().mainScene()->btnHeroMainCallback(2);
    game.settle();
  };
  const auto texts = [](std::initializer_list<const char*> paths) {
    return [paths = std::vector(paths)](Harness& game) {
      std::string shown;
      for (const char* path : paths) shown += game.text(path) + "|";
      return shown;
    };
  };
  const struct {
    const char* name;
    /// Once, before both openings.
    std::function<void(Harness&)> setUp;
    std::function<void(Harness&, const HeroId&, int64_t)> open;
    const char* button;
    const char* command;
    std::function<std::string(Harness&)> shown;
  } screens[] = {
      {"talent page",
       [](Harness& game) {
         game.edit([](sandbox::Context& context) { sandbox::unlockTalent(context, TalentId("1")); });
       },
       [openLead](Harness& game, const HeroId&, int64_t) {
         openLead(game);
         game.tap("Checkbox_ChargeHero");
         game.tap("ListView_Title/Title1");
       },
       "Button_Buy", "talentChangeUseCommand", texts({"Text_PlayerName", "Button_Buy"})},
      {"slot strengthening", [](Harness& game) { game.give(ItemId("28205"), 100); },
       [](Harness& game, const HeroId& hero, int64_t index) {
         changeEquip(game.app(), HeroSlot{hero, index}, {});
         game.settle();
       },
       "Button_Level", "equipStrenthenCommand",
       texts({"Text_lattice_Level", "Text_now", "Text_Next", "Layout_cost2/Text_Exp"})},
      {"storehouse compose", [](Harness&) {},
       [](Harness& game, const HeroId&, int64_t) {
         game.tap("Button_StoreHouse");
         game.tap("TabLayer/Button_3");
         game.wait(1);
         game.tap("Button_Use");
       },
       "Button_Yes", "equipComposeCommand",
       [](Harness& game) {
         std::string shown;
         auto& store = dynamic_cast<StoreHouseScene&>(*game.app().sceneManager().get("StoreHouseScene"));
         for (const StoreEntry& entry : store.entries())
           shown += fmt::format("{}x{}|", entry.id.str(), entry.count);
         return shown;
       }},
      {"skill-up", [](Harness&) {},
       [](Harness& game, const HeroId&, int64_t) {
         const auto& heroes = game.session().myHero.data;
         game.app().open(route::HeroDetail{.hero = *std::ranges::max_element(heroes, {}, &MyHero::heroLv)});
         game.settle();
         game.tap("Button_SkillLevelup");
         game.tap("Layout_skill/skill1/tallentskillitem/Image_skill");
       },
       "Button_levelup", "heroLevelUpCommand",
       texts(
           {"Msg_Skilllevelup/Layout_skill/skill1/tallentskillitem/Text_level", "Layout_skillnow/Text_lv"})},
      {"field monster", [](Harness& game) { game.decideBattles({.won = true, .fight = nullptr}); },
       [](Harness& game, const HeroId&, int64_t) {
         game.tap("Button_PVP");
         game.tap("Layout_Zhengzhan/Button_go");
         game.waitFor("Button_Map1");
         game.tap("Button_Map1");
         game.tap(game.node("Layer_Monsters").children().at(0)->worldBox().center());
       },
       "Button_Begin", "attackPVPMonsterCommand",
       [](Harness& game) {
         std::string shown;
         for (const Node* monster : game.node("Layer_Monsters").children()) shown += monster->name() + "|";
         return shown;
       }},
  };
  for (const auto& [name, setUp, open, button, command, shown] : screens) {
    SCOPED_TRACE(name);
    setUp(game);
    game.relogin();
    open(game, heroId, heroIndex);
    const std::string before = shown(game);
    spoil(Fault::Drop, command);
    game.tap(button);
    game.settle();
    EXPECT_FALSE(game.session().netcmd.stale());
    const std::string after = shown(game);
    EXPECT_NE(after, before) << "the server applied it";
    game.relogin();
    open(game, heroId, heroIndex);
    EXPECT_EQ(after, shown(game));
  }
}

// Whether the reads after the lost reply arrive or are refused, the list ends as the server has it: at once,
// or after the next tap, which only reads the player.
TEST_F(LostReply, SoldHeroesLeaveTheBatchDialog) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "reads refused" : "read");
    game.edit([](sandbox::Context& context) {
      for (int copy = 0; copy < 2; ++copy) sandbox::addHero(context, HeroId("1"), 1);
    });
    game.app().mainScene()->btnHeroMainCallback(3);
    game.wait(1);
    game.tap("HeroListLayer/Button_Break");
    game.wait(1);
    const size_t listed = screen::findAll("Layout_SellHero/ScrollView/ButtonHero").size();
    ASSERT_GE(listed, 1u);
    const size_t owned = onServer().heroes;

    spoil(Fault::Drop, "fenjieHeroCommand");
    if (refused) refuseReads(NetCmd::kFullReadAttempts);
    game.tap("Layout_SellHero/ScrollView/ButtonHero");
    game.tap("Layout_SellHero/Button_Sell");
    game.tap("Button_Yes");
    game.wait(1);
    EXPECT_EQ(onServer().heroes, owned - 1);
    if (refused) {
      ASSERT_TRUE(game.session().netcmd.stale());
      game.wait(2);
      game.tap("Layout_SellHero/Button_Sell");
      if (game.has("Button_Yes")) game.tap("Button_Yes");
      EXPECT_FALSE(game.sees(MY_STRING("network_rereading"))) << "the read arrived at once";
      game.wait(1);
    }
    EXPECT_EQ(onServer().heroes, owned - 1) << "sold once";
    EXPECT_EQ(game.session().myHero.data.size(), owned - 1);
    EXPECT_EQ(screen::findAll("Layout_SellHero/ScrollView/ButtonHero").size(), listed - 1);
    game.wait(2);
    // Over it, what the sale gave, once the read has shown it sold.
    EXPECT_TRUE(game.has("Layout_Lottery"));
    for (int taps = 0; taps < 5 && game.has("Layout_Lottery"); ++taps) game.tap("Layout_Lottery");
    game.tap("Layout_SellHero/Button_Sell");
    EXPECT_TRUE(game.sees(MY_STRING("sellHeroTips")));
  }
}

// A tap while the player is read sends nothing and says so, whoever posts it: the claim and the lock, which
// the session posts, as a screen's spend. The button stays as the record has it, and after the read the
// screen shows what the server holds.
TEST_F(LostReply, ATapWhileThePlayerIsReadSendsNothingWhoeverPostsIt) {
  const struct {
    const char* name;
    std::function<void(Harness&, const HeroId&, int64_t)> open;
    const char* button;
    const char* command;
    /// What shows of it: the claim's button usable, the lock's own.
    std::function<std::string(Harness&)> shown;
  } taps[] = {
      {"eight-day claim", [](Harness& game, const HeroId&, int64_t) { game.tap("Button_Sendhero"); },
       "Day1/Button_Go", "sevenLoginSignCommand",
       [](Harness& game) {
         const bool offered = game.has("Day1/Button_Go");
         return fmt::format("{} {}", offered, offered && game.node("Day1/Button_Go").enabled());
       }},
      {"hero lock",
       [](Harness& game, const HeroId& hero, int64_t index) {
         game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(hero, index)});
         game.settle();
       },
       "HeroDetailLayerS/Button_Lock", "lockHeroCommand",
       [](Harness& game) {
         return fmt::format("{} {}", game.has("HeroDetailLayerS/Button_Lock"),
                            game.has("HeroDetailLayerS/Button_Unlock"));
       }},
  };
  for (const auto& [name, open, button, command, shown] : taps) {
    SCOPED_TRACE(name);
    game.relogin();
    open(game, heroId, heroIndex);
    const std::string before = shown(game);
    int sent = 0;
    count(command, sent);
    const double tapped = tapHung(button);
    EXPECT_LT(game.clock().now() - tapped, Loopback::kDeadline + 1);
    game.wait(tapped + 20 - game.clock().now());
    ASSERT_TRUE(game.session().netcmd.reading());
    EXPECT_EQ(shown(game), before);
    game.tapAtOnce(game.pointOf(button));
    game.step();
    EXPECT_TRUE(game.sees(MY_STRING("network_rereading")));
    EXPECT_EQ(shown(game), before) << "as the record has it";
    game.network().hung = false;
    game.waitUntil([&] { return !game.session().netcmd.stale(); }, 2 * Loopback::kDeadline, "the read");
    game.settle();
    EXPECT_EQ(sent, 1) << "a tap while the player is read sends nothing";
    EXPECT_EQ(shown(game), before) << "the server holds what it held";
    game.tap(button);
    EXPECT_EQ(sent, 2);
    EXPECT_NE(shown(game), before);
    game.network().watch = nullptr;
  }
}

// A held level-up under a server that applies each request but answers after the deadline: the level-ups
// queued behind the first end with its failure, so the player waits one deadline and hears once, and the
// network is free again after the two reads.
TEST_F(LostReply, AHeldLevelUpCostsOneDeadlineHoweverManyWereQueued) {
  game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(heroId, heroIndex)});
  game.settle();
  int sent = 0;
  count("heroLevelUpCommand", sent);
  game.network().slow = Loopback::kDeadline + 5;
  const Vec2 point = game.pointOf("HeroDetailLayerS/Button_Levelup");
  const double pressed = game.clock().now();
  director().touchDown(point);
  game.wait(2);
  director().touchUp(point);
  Said said;
  for (; !game.network().idle(); game.step()) {
    said.look();
    ASSERT_LT(game.clock().now() - pressed, 10 * Loopback::kDeadline) << sent << " sent";
  }
  EXPECT_EQ(sent, 1);
  EXPECT_LE(game.clock().now() - pressed, (1 + NetCmd::kFullReadAttempts) * Loopback::kDeadline + 1);
  EXPECT_EQ(said.words, std::vector{MY_STRING("network_error")});
  game.network().slow = 0;
  game.network().watch = nullptr;
}

// A held level-up on a server that answers in time but slowly: the hold sends its next level once the last
// is answered, and nothing once the finger lifts, so the network is free as the last reply comes.
TEST_F(LostReply, AHeldLevelUpOnASlowServerWaitsForEachReply) {
  const struct {
    const char* name;
    bool onHeroPage;
    const char* button;
  } holds[] = {
      {"hero page", true, "HeroDetailLayerS/Button_Levelup"},
      {"line-up", false, "Row2/Button_Levelup"},
  };
  constexpr double kReply = 10;
  constexpr double kHeld = 25;
  for (const auto& [name, onHeroPage, button] : holds) {
    SCOPED_TRACE(name);
    const TeamMember held =
        onHeroPage ? TeamMember{heroId, heroIndex} : game.session().myTeam.usingTeam.at(1);
    const auto levelOnServer = [&] {
      int64_t level = 0;
      game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
        level = sandbox::heroOf(context, held.heroId.str(), held.infoId).level();
      });
      return level;
    };
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      sandbox::heroOf(context, held.heroId.str(), held.infoId).set_level(10);
    });
    game.relogin();
    if (onHeroPage) {
      game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(heroId, heroIndex)});
      game.settle();
    }
    int sent = 0;
    count("heroLevelUpCommand", sent);
    Said said = saidFromNow();
    game.network().slow = kReply;
    const Vec2 point = game.pointOf(button);
    director().touchDown(point);
    for (const double end = game.clock().now() + kHeld; game.clock().now() < end; game.step()) said.look();
    director().touchUp(point);
    const double lifted = game.clock().now();
    for (; !game.network().idle(); game.step()) {
      said.look();
      ASSERT_LT(game.clock().now() - lifted, 30 * kReply) << sent << " sent";
    }
    // At 0, 10 and 20 seconds; the last is answered 5 seconds after the finger lifts.
    EXPECT_EQ(sent, 3);
    EXPECT_LE(game.clock().now() - lifted, kReply);
    EXPECT_EQ(levelOnServer(), 13);
    EXPECT_EQ(game.session().myHero.find(held.heroId, held.infoId)->heroLv, 13);
    EXPECT_THAT(said.words, testing::IsEmpty());
    game.network().slow = 0;
    game.network().watch = nullptr;
  }
}

// A hold whose level-up went through though its reply was lost: the read shows the level, and the player
// hears only that the connection failed; the hold stops without a word to tap again.
TEST_F(LostReply, AHoldWhoseReplyWasLostSaysOnlyThatTheConnectionFailed) {
  game.app().open(route::HeroDetail{.hero = *game.session().myHero.find(heroId, heroIndex)});
  game.settle();
  spoil(Fault::Drop, "heroLevelUpCommand");
  game.network().slow = 3;
  const Vec2 point = game.pointOf("HeroDetailLayerS/Button_Levelup");
  Said said;
  director().touchDown(point);
  for (const double end = game.clock().now() + 1; game.clock().now() < end; game.step()) said.look();
  director().touchUp(point);
  for (const double end = game.clock().now() + 5; game.clock().now() < end; game.step()) said.look();
  EXPECT_EQ(said.words, std::vector{MY_STRING("network_error")});
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_EQ(shown(), onServer());
  EXPECT_EQ(game.text("Text_Lv").substr(0, 3), std::to_string(onServer().level) + "/");
  game.network().slow = 0;
}

// A screen opened while the player is read asks for its list after the read, once, and fills with no toast.
TEST_F(LostReply, AScreenOpenedDuringTheReadFillsWithNoToast) {
  const auto rows = [](Harness&) { return !screen::findAll("Layout_MissionListItem").empty(); };
  const struct {
    const char* name;
    std::function<void(Harness&)> open;
    const char* command;
    /// Its rows come from the tables at once: what only the list tells.
    std::function<bool(Harness&)> filled;
  } screens[] = {
      {"mystery shop", [](Harness& game) { game.app().open(route::ShopWindow{""}); }, "blackShopCommand",
       rows},
      {"common shop", [](Harness& game) { game.app().open(route::ShopWindow{"putong"}); }, "dailyShopCommand",
       rows},
      {"activity window", [](Harness& game) { game.app().open(route::Activities{}); }, "kaifuListCommand",
       [](Harness& game) { return game.has("Level1/Button_Go") && game.node("Level1/Button_Go").enabled(); }},
  };
  game.edit([](sandbox::Context& context) { context.count(target::kBattlesToday, 45); });
  for (const auto& [name, open, command, filled] : screens) {
    SCOPED_TRACE(name);
    game.relogin();
    int asked = 0;
    count(command, asked);
    // A request whose reply is lost, and a read that takes its time.
    spoil(Fault::Drop, "userTaskCommand");
    game.network().slow = 3;
    Request request = game.session().netcmd.reset();
    request->mutable_usertaskcommand();
    game.session().netcmd.postRequest(std::move(request), {.kind = PostKind::Question});
    game.waitUntil([&] { return game.session().netcmd.reading(); }, 1, "the read");
    Said said = saidFromNow();
    open(game);
    for (const double end = game.clock().now() + 10; game.clock().now() < end && !filled(game); game.step())
      said.look();
    EXPECT_FALSE(game.session().netcmd.stale());
    EXPECT_THAT(said.words, testing::IsEmpty());
    EXPECT_TRUE(filled(game));
    game.network().slow = 0;
    game.settle();
    EXPECT_EQ(asked, 1);
    game.network().watch = nullptr;
    game.tap("Button_Close");
  }
}

// What a spend whose reply was lost gave shows wherever the player is once the read tells: the screen that
// made it closed during the read changes nothing. A day of choice gives what was chosen.
TEST(SpendsInDoubt, WhatASpendGaveShowsThoughItsScreenClosedDuringTheRead) {
  /// Opens the screen and answers the button to tap.
  using Opener = std::function<std::string(Harness&)>;
  const auto tapping = [](std::function<void(Harness&)> open, std::string button) -> Opener {
    return [open, button](Harness& game) {
      open(game);
      return button;
    };
  };
  const auto chosenDay = [](Harness& game) -> const SignRewardRow& {
    const auto& days = game.data().QX_TASKSEVEN;
    return *std::ranges::find_if(days, [](const SignRewardRow& day) { return day.choose != 0; });
  };
  const struct {
    const char* name;
    Opener open;
    const char* command;
    /// What it gives, when it is not the whole of what the table lists.
    std::function<ItemId(Harness&)> given = {};
  } spends[] = {
      {"mystery shop", tapping(openMysteryShop, "Button_Buy"), "blackShopPurchaseCommand"},
      {"eight-day gift", tapping([](Harness& game) { game.tap("Button_Sendhero"); }, "Day1/Button_Go"),
       "sevenLoginSignCommand"},
      {"eight-day gift, a day of choice",
       [chosenDay](Harness& game) {
         const SignRewardRow& day = chosenDay(game);
         game.edit(
             [order = day.order](sandbox::Context& context) { context.user.set_sevenlogindays(order - 1); });
         game.tap("Button_Sendhero");
         game.tap(fmt::format("Day{}/Reward{}", day.order, day.reward.back().itemid.str()));
         return fmt::format("Day{}/Button_Go", day.order);
       },
       "sevenLoginSignCommand", [chosenDay](Harness& game) { return chosenDay(game).reward.back().itemid; }},
      {"missions board", tapping(openMainTaskDone, "Line1/Button_Go"), "getTaskRewardCommand"},
  };
  for (const auto& [name, open, command, given] : spends) {
    SCOPED_TRACE(name);
    Harness game({.player = Player::New, .language = "en"});
    const std::string button = open(game);
    std::vector<RewardList> gave;
    const Connection listening = game.session().events.spendGave.connect(
        [&](const RewardList& rewards, const std::string&) { gave.push_back(rewards); });
    game.network().spoil(Fault::Drop, Loopback::carrying(command));
    game.network().slow = 2;
    game.tapAtOnce(game.pointOf(button));
    game.waitUntil([&] { return game.session().netcmd.reading(); }, 2 * Loopback::kDeadline,
                   "the lost reply");
    for (int taps = 0; taps < 3 && game.has("Button_Close"); ++taps) game.tap("Button_Close");
    game.app().sceneManager().closeAll();
    ASSERT_FALSE(game.has(button)) << "its screen closed during the read";
    game.network().slow = 0;
    game.waitUntil([&] { return !game.session().netcmd.reading(); }, 3 * Loopback::kDeadline, "the read");
    game.wait(3);
    EXPECT_FALSE(game.session().netcmd.stale());
    ASSERT_EQ(gave.size(), 1u);
    EXPECT_TRUE(game.has("Layout_Lottery")) << "what it gave shows";
    if (given) {
      ASSERT_EQ(gave[0].loot.size(), 1u);
      EXPECT_EQ(gave[0].loot[0].itemid, given(game));
    }
  }
}

// A restart before the read: the login after it shows what the spend gave, once; one that the server never
// applied shows nothing.
TEST(SpendsInDoubt, ARestartBeforeTheReadForgetsNoSpend) {
  const SpendTap spends[] = {
      {"mystery shop", openMysteryShop, "Button_Buy", "blackShopPurchaseCommand"},
      {"eight-day gift", [](Harness& game) { game.tap("Button_Sendhero"); }, "Day1/Button_Go",
       "sevenLoginSignCommand"},
      {"missions board", openMainTaskDone, "Line1/Button_Go", "getTaskRewardCommand"},
      {"missions board, a side task", openSideTaskDone, "Line3/Button_Go", "getTaskRewardCommand"},
      {"missions board, a day's task", openDailyTaskDone, "Daily1/Button_Go", "getTaskRewardCommand"},
      {"recruit", openStoneSummon, "Layout_Stone/Button_Gacha_1", "lotteryCommand"},
      {"gear summon", openGearSummon, "Layout_Equip/Button_Gacha_1", "lotteryCommand", "Msg_EquipCompared"},
      {"gold summon", openGoldSummon, "Button_Gacha", "lotteryCommand"},
      {"shards combined into a hero", openShardsToCombine, "Button_Yes", "equipComposeCommand",
       "Layout_Lottery", Player::Veteran},
  };
  for (const auto& [name, open, button, command, shows, player] : spends) {
    for (const bool applied : {true, false}) {
      SCOPED_TRACE(fmt::format("{}, {}", name, applied ? "applied" : "never reached the server"));
      Harness game({.player = player, .language = "en"});
      open(game);
      if (applied) {
        game.network().spoil(Fault::Drop, Loopback::carrying(command));
      } else {
        game.network().down = true;
      }
      game.network().slow = 2;
      game.tapAtOnce(game.pointOf(button));
      game.waitUntil([&] { return game.session().netcmd.reading(); }, 3 * Loopback::kDeadline,
                     "the lost reply");
      game.restart();
      game.settle();
      game.wait(3);  // a chest opens first
      EXPECT_EQ(game.has(shows), applied) << "what it gave shows";
      for (int taps = 0; taps < 5 && game.has(shows); ++taps) game.tap(shows);
      game.restart();
      game.settle();
      game.wait(3);
      EXPECT_FALSE(game.has(shows)) << "once";
    }
  }
}

// What the device holds is read as untrusted: only this player's note, whole, well formed and of what the
// game has, shows its spend; whatever the login finds is gone after it.
TEST(SpendsInDoubt, ANoteOnTheDeviceIsCheckedBeforeItShows) {
  const auto note = [](std::string_view player, std::string_view spend) {
    return [player = std::string(player), spend = std::string(spend)](const PlayerProfile& profile) {
      const std::string id =
          player == "other" ? std::to_string(profile._id + 1) : std::to_string(profile._id);
      const std::string registered = player == "anew" ? "2001-01-01 00:00:00" : profile._registerTime;
      return fmt::format(R"({{"server": {}, "player": {}, "registered": "{}", "spends": [{}]}})",
                         profile._serverId, id, registered, spend);
    };
  };
  const std::string gold = R"({"rewards": [{"item": "1001", "count": 7}], "figure": "task1Order", )";
  const std::string reached = gold + R"("bound": 0, "falls": false})";
  const auto heldIds = [&](int count) {
    std::vector<int> ids(static_cast<size_t>(count));
    std::iota(ids.begin(), ids.end(), 1);
    return fmt::format(R"({}"bound": 0, "falls": false, "held": {{"pieces": true, "ids": [{}]}}}})", gold,
                       fmt::join(ids, ", "));
  };
  const auto spends = [&](int count) {
    return fmt::format("{}", fmt::join(std::vector(count, reached), ", "));
  };
  const auto gives = [](std::string_view item, std::string_view count) {
    return fmt::format(R"({{"rewards": [{{"item": "{}", "count": {}}}], "figure": "task1Order", "bound": 0, )"
                       R"("falls": false}})",
                       item, count);
  };
  const auto heldStacks = [&](std::string_view stack) {
    return fmt::format(
        R"({}"bound": 0, "falls": false, "held": {{"pieces": true, "ids": []}}, "stacks": [{}]}})", gold,
        stack);
  };
  const std::string noHeroes = R"({"rewards": [], "held": {"pieces": false, "ids": []}})";
  const struct {
    const char* name;
    std::function<std::string(const PlayerProfile&)> text;
    bool shows;
    Player player = Player::New;
    /// The player holds more heroes than any spend gives.
    bool manyHeroes = false;
  } notes[] = {
      {"this player's", note("self", gold + R"("bound": 0, "falls": false})"), true},
      {"another player's", note("other", gold + R"("bound": 0, "falls": false})"), false},
      {"of a server made anew with the same ids", note("anew", gold + R"("bound": 0, "falls": false})"),
       false},
      {"not yet gone through", note("self", gold + R"("bound": 99, "falls": false})"), false},
      {"a bound that is text", note("self", gold + R"("bound": "0", "falls": false})"), false},
      {"no figure of the player",
       note("self",
            R"({"rewards": [{"item": "1001", "count": 7}], "figure": "x", "bound": 0, "falls": false})"),
       false},
      {"a count below one", note("self", gives("1001", "0")), false},
      {"a count below nothing beside one that shows",
       note("self", R"({"rewards": [{"item": "1001", "count": 7}, {"item": "1002", "count": -7}], )"
                    R"("figure": "task1Order", "bound": 0, "falls": false})"),
       false},
      {"a count past any reward", note("self", gives("1001", "9000000000000000000")), false},
      {"an item that the game does not have", note("self", gives("99999", "7")), false},
      {"a figure's name with more after its number",
       note("self", R"({"rewards": [{"item": "1001", "count": 7}], "figure": "sideLine1x", "bound": 0, )"
                    R"("falls": false})"),
       false},
      {"a side line that the game does not have",
       note("self", R"({"rewards": [{"item": "1001", "count": 7}], "figure": "sideLine99", "bound": 0, )"
                    R"("falls": false})"),
       false},
      {"a day's task that the game does not have",
       note("self", R"({"rewards": [{"item": "1001", "count": 7}], "figure": "dailyTask99999", "bound": 0, )"
                    R"("falls": false})"),
       false},
      {"as many ids held as a note keeps", note("self", heldIds(1000)), true},
      {"more ids held than a note keeps", note("self", heldIds(1001)), false},
      {"as many spends as a note keeps", note("self", spends(16)), true},
      {"more spends than a note keeps", note("self", spends(17)), false},
      {"no heroes held, beside more than any spend gives", note("self", noHeroes), false, Player::Veteran,
       true},
      {"what was held, and its chest",
       note("self", gold + R"("bound": 0, "falls": false, "held": {"pieces": true, "ids": [1, 2]}, )"
                           R"("chest": "skeleton_fx/TreasureChest3"})"),
       true},
      {"stacks held beside the ids", note("self", heldStacks(R"({"item": "1001", "count": 9000000000})")),
       true},
      {"a stack grown past what any draw gives of it",
       note("self", heldStacks(R"({"item": "1001", "count": 0})")), false, Player::Veteran},
      {"a stack held below nothing", note("self", heldStacks(R"({"item": "1001", "count": -1})")), false},
      {"a stack that the game does not have", note("self", heldStacks(R"({"item": "99999", "count": 0})")),
       false},
      {"stacks held with no ids",
       note("self", gold + R"("bound": 0, "falls": false, "stacks": [{"item": "1001", "count": 0}]})"),
       false},
      {"a held id that is text",
       note("self", gold + R"("bound": 0, "falls": false, "held": {"pieces": true, "ids": ["1"]}})"), false},
      {"a chest that is no chest", note("self", gold + R"("bound": 0, "falls": false, "chest": "../../x"})"),
       false},
      {"a chest that the game does not have",
       note("self", gold + R"("bound": 0, "falls": false, "chest": "skeleton_fx/TreasureChest2"})"), false},
      {"a question that is none", note("self", gold + R"("bound": 0, "falls": false, "ask": "x"})"), false},
      {"a mark cut short", note("self", gold + R"("bound": 0})"), false},
      {"neither a mark nor what was held", note("self", R"({"rewards": [{"item": "1001", "count": 7}]})"),
       false},
      {"no spends", [](const PlayerProfile&) { return std::string(R"({"server": 1})"); }, false},
  };
  for (const auto& [name, text, shows, player, manyHeroes] : notes) {
    SCOPED_TRACE(name);
    Harness game({.player = player, .language = "en"});
    if (manyHeroes) {
      game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
        context.user.set_herolimit(500);
        sandbox::grant(context, game.data().QX_HEROLOOT.front().itemid, 60);
      });
    }
    ASSERT_TRUE(game.app().settings().saveSetting(setting::spendsInDoubt, text(game.session().myCommon)));
    game.restart();
    game.settle();
    game.wait(3);  // a chest opens first
    EXPECT_EQ(game.has("Layout_Lottery"), shows);
    EXPECT_FALSE(game.app().settings().loadSetting(setting::spendsInDoubt)) << "gone after the login";
  }
}

}  // namespace
}  // namespace dw
