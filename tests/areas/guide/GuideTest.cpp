#include <gmock/gmock.h>

#include <map>

#include "areas/guide/GuideBg.h"
#include "areas/guide/GuideTips.h"
#include "common/Settings.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/gear/SlotRules.h"
#include "platform/scene/Director.h"
#include "platform/skeleton/Skeleton.h"
#include "properties/GameData.h"
#include "properties/LineUpText.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "sandbox/state/lottery.pb.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/models/HeroRoster.h"
#include "session/models/TalentModel.h"
#include "session/models/TeamModel.h"
#include "session/rules/LineUps.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

using testing::ElementsAre;

/// Whether a tap would lead on: the overlay shows a line or a spotlight, rather than waiting for a target.
bool showsStep(Harness& game) {
  game.waitUntil([&] { return !game.has("GuideBg") || game.has("Finger") || game.has("Text_Main"); },
                 GuideBg::kPlacingSeconds + 3, "a step");
  return game.has("GuideBg");
}

/// Taps until the overlay has gone, and counts the taps.
int tapThrough(Harness& game) {
  int taps = 0;
  for (; showsStep(game) && taps < 20; ++taps) game.tap("GuideBg");
  return taps;
}

/// What a step's words are about, or without words what its tap closes: the spotlight holds it, and the hand
/// points at it. Elsewhere the hand points at the middle of the step's target.
const std::map<std::pair<int, int>, std::string> kNamedParts = {
    {{kFirstBattleTour, 4}, "Layout_Player/Layout_Gauges/Bar_speed"},  // the blue resource bars
    {{kFirstBattleTour, 8}, "Layout_Enemy/Layout_Gauges/Bar_down1"},   // the yellow bar below its health
    {{kFirstBattleTour, 9}, "the boss"},                               // the big one, fallen
    {{2, 3}, "MsgBox_NewHeroDetail/Image_rare_glow"},                  // the recruit
    {{2, 4}, "Layout_Lottery/Image_Continue"},
};

Rect partOf(Harness& game, const std::string& name) {
  if (name != "the boss") return game.node(name).worldBox();
  const std::vector<Node*> enemies = screen::findAll("Actor_enemy");
  if (enemies.empty()) throw DriveError("no enemy");
  // A figure has no size of its own: it is what it draws, lying down or not.
  const auto& boss = dynamic_cast<const Skeleton&>(
      **std::ranges::max_element(enemies, {}, [](const Node* figure) { return figure->scaleY(); }));
  return boss.worldTransform().bounds(boss.drawnBox());
}

/// Plays the tour on from the step that shows, as a player who reads each line, and checks that every
/// spotlight comes soon and points at what it is about once that has come to rest. Gives the number of
/// spotlights.
int playOnTarget(Harness& game, const GuideEntry& entry, int step) {
  const GuideRow& row = game.data().QX_XINSHOU.at(entry.idc);
  int spotlights = 0;
  double tapped = game.clock().now();
  const auto tap = [&] {
    game.tap("GuideBg");
    tapped = game.clock().now();
  };
  for (; step <= std::ssize(entry.orderlist) && showsStep(game); ++step) {
    SCOPED_TRACE(testing::Message() << "tour " << entry.idc << " step " << step);
    const GuideStep& script = entry.orderlist[static_cast<size_t>(step - 1)];
    const auto line = std::ranges::find(row.orderlist, step, &GuideLine::order);
    if (line != row.orderlist.end() && !line->des.str().empty()) {
      EXPECT_TRUE(game.has("Text_Main"));
      game.wait(script.duration);
      tap();
      if (script.mask.empty()) continue;
      showsStep(game);
    }
    if (script.mask.empty()) break;  // a step of neither ends the tour
    if (!game.has("Finger")) {
      ADD_FAILURE() << "no spotlight on " << script.mask;
      continue;
    }
    EXPECT_LT(game.clock().now() - tapped, script.duration + GuideBg::kPlacingSeconds)
        << script.mask << " never rests";
    game.wait(std::max(script.duration, 1.));
    const Node* target = game.app().guide().target(script.mask);
    EXPECT_TRUE(target) << script.mask;
    const Vec2 finger = game.node("Finger").position();
    if (const auto named = kNamedParts.find({entry.idc, step}); named != kNamedParts.end()) {
      const Rect part = partOf(game, named->second), spot = game.node("Image_Rim").worldBox();
      EXPECT_TRUE(spot.contains(part.origin()) && spot.contains({part.right(), part.top()})) << named->second;
      EXPECT_NEAR(finger.x, part.center().x, .5) << named->second;
      EXPECT_NEAR(finger.y, part.center().y, .5) << named->second;
    } else if (target) {
      EXPECT_NEAR(finger.x, target->worldBox().center().x, .5) << script.mask;
      EXPECT_NEAR(finger.y, target->worldBox().center().y, .5) << script.mask;
    }
    ++spotlights;
    tap();
  }
  return spotlights;
}

void recordProgressLogs(Harness& game, std::vector<std::string>& keys) {
  game.network().intercept = [&keys](const HttpRequest& http) -> std::optional<HttpResponse> {
    pb::RequestCommand request;
    if (request.ParseFromString(http.body) && request.greenhandcommand().result())
      keys.push_back(request.greenhandcommand().greenhand());
    return std::nullopt;
  };
}

void start(Harness& game, int index, int order) {
  SHOW_GUIDE(game.app(), index, order);
  game.settle();
}

TEST(FirstBattle, IsTappedThroughIntoCreation) {
  for (const uint64_t seed : {1, 2}) {
    Harness game({.seed = seed});
    game.app().enterScene("FirstFightScene");
    std::vector<int> taps;
    for (int piece = 0; piece < 4; ++piece) {
      game.waitFor("GuideBg", 60);
      game.wait(10);  // A slow reader misses nothing.
      taps.push_back(tapThrough(game));
    }
    // A line is one tap, and so is a spotlight.
    EXPECT_THAT(taps, ElementsAre(1, 6, 8, 1));
    EXPECT_TRUE(game.has("CreateHeroScene"));
    EXPECT_EQ(game.app().mainScene(), nullptr);
    EXPECT_TRUE(game.app().settings().loadSetting(setting::AUTO_SKILL));
  }
}

const GuideEntry& tourOf(Harness& game, int index, int order) {
  const GuideEntry* entry = MY_QX_XINSHOU(game.data(), index, order);
  if (!entry) throw std::logic_error("no tour there");
  return *entry;
}

TEST(Tours, EverySpotlightSitsOnItsTarget) {
  const struct {
    Player player;
    std::optional<std::pair<int, int>> progress;
    /// The keys of the tours, each with the spotlights that it shows.
    std::vector<std::tuple<int, int, int>> tours;
  } players[] = {
      {Player::New, {}, {{1, 1, 7}, {1, 15, 3}}},
      {Player::Veteran, {}, {{1, 4, 4}, {0, 2, 3}, {4, 20, 5}}},
      {Player::New, std::pair{6, 4}, {{0, 9, 3}, {2, 1, 1}, {6, 4, 2}, {0, 1, 1}, {3, 2, 3}}},
  };
  for (const auto& [player, progress, tours] : players) {
    Harness game({.player = player});
    if (progress) {
      game.server().setProgress(Harness::kGuest, progress->first, progress->second);
      game.relogin();
    }
    for (const auto& [index, order, spotlights] : tours) {
      start(game, index, order);
      EXPECT_EQ(playOnTarget(game, tourOf(game, index, order), 1), spotlights) << index << " " << order;
      EXPECT_FALSE(game.has("GuideBg")) << index << " " << order;
    }
  }
}

TEST(FirstBattle, EverySpotlightSitsOnItsTarget) {
  // The lines take their time to read, so the fight stands otherwise at each stop in each language.
  for (const std::string_view language : LOCALIZATION_LANGUAGES) {
    SCOPED_TRACE(language);
    Harness game({.language = std::string(language)});
    game.app().enterScene("FirstFightScene");
    std::vector<int> spotlights;
    for (const int piece : {1, 3, 8, 15}) {
      game.waitFor("GuideBg", 60);
      spotlights.push_back(playOnTarget(game, tourOf(game, 0, 0), piece));
    }
    EXPECT_THAT(spotlights, ElementsAre(0, 2, 2, 0));
  }
}

TEST(Tours, TheFreeRecruitSaysWhatItGives) {
  Harness game({.player = Player::New});
  const size_t heroes = game.session().myHero.data.size();
  const int64_t stones = game.session().myCommon._zhaohuanshi;
  start(game, 1, 1);
  game.tap("GuideBg");  // the line
  game.tap("GuideBg");  // the summon screen
  ASSERT_TRUE(showsStep(game));
  EXPECT_EQ(game.text("Layout_Stone/Button_Gacha_1"), MY_STRING("gachaFreeRecruit"));
  EXPECT_EQ(game.text("Layout_Stone/Cost_1/Text_cost"), MY_STRING("gachaFree"));
  game.tap("GuideBg");
  game.wait(3);
  EXPECT_EQ(game.session().myHero.data.size(), heroes + 1);
  EXPECT_EQ(game.session().myCommon._zhaohuanshi, stones);
  EXPECT_EQ(game.text("Layout_Stone/Button_Gacha_1"), game.data().LOTTERY_SUMMON.at(1).name.str());
}

/// Opens the recruit tour on its second step, the free draw.
void reachTheFreeRecruit(Harness& game) {
  start(game, 1, 1);
  game.tap("GuideBg");  // the line
  game.tap("GuideBg");  // the summon screen
  ASSERT_TRUE(showsStep(game));
}

size_t heroesOnServer(Harness& game) {
  size_t heroes = 0;
  game.server().edit(Harness::kGuest,
                     [&](sandbox::Context& context) { heroes = context.player.heroes().size(); });
  return heroes;
}

/// The client hears "connection reset" before the request reaches the sandbox.
void resetBefore(Harness& game, const char* command) {
  game.network().intercept = [command,
                              spent = false](const HttpRequest& http) mutable -> std::optional<HttpResponse> {
    if (spent || !Loopback::carrying(command)(http)) return std::nullopt;
    spent = true;
    return HttpResponse{.error = "connection reset"};
  };
}

// The draw's step waits for its reply. When none comes, the step is offered again at once while the read of
// the player that follows tells: a recruit that the server gave shows its card and is placed, as after a
// reply; one that it did not give waits for a tap that draws it.
TEST(Tours, ARecruitWhoseReplyWasLostGoesOnAsTheReadTells) {
  using Fault = Loopback::Fault;
  const auto spoil = [](Fault fault) {
    return [fault](Harness& game) { game.network().spoil(fault, Loopback::carrying("lotteryCommand")); };
  };
  // The draw is given and its reply never comes; nor does any after it.
  const auto hangAfterGiving = [](Harness& game) {
    game.network().spoil(Fault::Late, Loopback::carrying("lotteryCommand"));
    game.network().intercept = [&game](const HttpRequest& http) -> std::optional<HttpResponse> {
      if (Loopback::carrying("lotteryCommand")(http)) game.network().hung = true;
      return std::nullopt;
    };
  };
  const struct {
    const char* what;
    std::function<void(Harness&)> fault;
    /// Taps on the recruit that the step takes again before the draw is known, while the server is away: once
    /// it is back, a tap waits for the read of the player, which carries it out.
    int offeredAgain;
    /// The draw's tap is taken here, and the server comes back while the step is offered again.
    bool hung = false;
  } cases[] = {
      {"reply dropped", spoil(Fault::Drop), 0},
      {"reply cut", spoil(Fault::Cut), 0},
      {"reply late", spoil(Fault::Late), 0},
      {"reply empty", spoil(Fault::Empty), 0},
      {"server gone after giving it", spoil(Fault::Kill), 1},
      {"reset before it reached the server", [](Harness& game) { resetBefore(game, "lotteryCommand"); }, 1},
      {"server away", [](Harness& game) { game.network().down = true; }, 1},
      {"server hung after giving it", hangAfterGiving, 0, true},
  };
  for (const auto& [what, fault, offeredAgain, hung] : cases) {
    SCOPED_TRACE(what);
    Harness game({.player = Player::New, .language = "en"});
    const size_t heroes = heroesOnServer(game);
    reachTheFreeRecruit(game);
    fault(game);
    if (hung) {
      int draws = 0;
      game.network().watch = [&draws, carries = Loopback::carrying("lotteryCommand")](
                                 const HttpRequest& http) { draws += carries(http); };
      const double tapped = game.clock().now();
      game.tapAtOnce(game.pointOf("GuideBg"));
      game.waitUntil([&] { return game.sees(MY_STRING("network_error")); }, 3 * Loopback::kDeadline + 1,
                     "the draw to fail");
      EXPECT_LT(game.clock().now() - tapped, Loopback::kDeadline + 1);
      // One deadline: the step is back while the read waits out its own.
      EXPECT_TRUE(showsStep(game));
      EXPECT_TRUE(game.session().netcmd.reading());
      const char* team = "NavigationBottumLayerS/Button_Team";
      EXPECT_TRUE(game.has(team));
      EXPECT_THROW(game.pointOf(team), DriveError) << "no walking off";
      ASSERT_TRUE(game.has("Finger"));
      EXPECT_EQ(game.node("Finger").position(), game.node("Layout_Stone/Button_Gacha_1").worldBox().center());
      EXPECT_EQ(game.text("Layout_Stone/Cost_1/Text_cost"), MY_STRING("gachaFree"));
      // The read tells whether the server gave it: the tap waits for it, with no word to tap again.
      game.tapAtOnce(game.pointOf("GuideBg"));
      game.step();
      EXPECT_FALSE(game.sees(MY_STRING("network_rereading")));
      EXPECT_EQ(draws, 1) << "a tap while the player is read sends nothing";
      game.network().hung = false;
      game.network().watch = nullptr;
      // Nothing more is tapped: the read after the server came back takes the tour on.
      game.waitFor("MsgBox_NewHeroDetail", 2 * Loopback::kDeadline);
    }
    for (int tap = 0; tap < offeredAgain; ++tap) {
      game.tap("GuideBg");
      ASSERT_TRUE(showsStep(game));
      EXPECT_EQ(game.node("Finger").position(), game.node("Layout_Stone/Button_Gacha_1").worldBox().center());
      EXPECT_EQ(game.text("Layout_Stone/Button_Gacha_1"), MY_STRING("gachaFreeRecruit"));
      game.network().down = false;
    }

    // The card, the reveal, the summon screen closed, the line about the new member, and the placing; after
    // the draw's step, unless that was taken already.
    const int step = hung ? 3 : 2;
    EXPECT_EQ(playOnTarget(game, tourOf(game, 1, 1), step), 8 - step);
    EXPECT_FALSE(game.has("GuideBg"));
    EXPECT_EQ(heroesOnServer(game), heroes + 1);
    EXPECT_EQ(game.session().myHero.data.size(), heroes + 1);
    EXPECT_EQ(getUsingTeam(game.session()).size(), 2u);
    game.tap("NavigationBottumLayerS/Button_Shop");
    EXPECT_EQ(game.text("Layout_Stone/Button_Gacha_1"), game.data().LOTTERY_SUMMON.at(1).name.str());
  }
}

bool isArmed(Harness& game) {
  return stateOf(game.session(), TalentSlot{game.session().myTalent.getmytalent(), 0}).infoId != 0;
}

// A fight's tour comes with its reply. When the reply is lost and the read shows the fight won, the tour
// comes all the same, with no reward to show first; so it does after a restart before any read told. So for
// every tour that follows an event.
TEST(Tours, AFightWhoseReplyWasLostStillLeadsToItsTour) {
  using Fault = Loopback::Fault;
  const struct {
    const char* what;
    Player player;
    int stage, cleared;
    Fault fault;
    /// The client is ended while the server is away, and started again once it is back.
    bool restart = false;
    /// The tour, and the spotlights that it shows.
    int order, spotlights;
  } cases[] = {
      {"the first fight, reply dropped", Player::New, 1, 0, Fault::Drop, false, 1, 7},
      {"the first fight, reply late", Player::New, 1, 0, Fault::Late, false, 1, 7},
      {"the first fight, server gone, restarted", Player::New, 1, 0, Fault::Kill, true, 1, 7},
      {"the fifteenth, reply late", Player::New, 1, 14, Fault::Late, false, 15, 3},
      {"the fifteenth, server gone, restarted", Player::New, 1, 14, Fault::Kill, true, 15, 3},
      {"the levels", Player::Veteran, 1, 3, Fault::Late, false, 4, 4},
      {"the event book", Player::New, 2, 0, Fault::Late, false, 1, 1},
      {"conquest", Player::New, 3, 1, Fault::Late, false, 2, 3},
      {"engines", Player::Veteran, 4, 19, Fault::Late, false, 20, 5},
      {"the raid", Player::New, 6, 3, Fault::Late, false, 4, 2},
  };
  for (const auto& [what, player, stage, cleared, fault, restart, order, spotlights] : cases) {
    SCOPED_TRACE(what);
    Harness game({.player = player, .language = "en"});
    if (cleared > 0 || stage > 1) {
      game.server().setProgress(Harness::kGuest, stage, cleared);
      game.relogin();
    }
    game.decideBattles({.won = true, .turns = 7, .fight = nullptr});
    game.network().spoil(fault, Loopback::carrying("eventResultCommand"));
    game.tap("Button_Battle");
    if (restart) {
      game.waitUntil([&] { return game.network().idle() && !game.session().netcmd.reading(); },
                     4 * Loopback::kDeadline, "the reads to give up");
      EXPECT_FALSE(game.has("GuideBg"));
      game.restart(5);
    }
    // What it gave shows first, as its reply would have shown it, and then the tour.
    game.waitUntil([&] { return game.has("GuideBg") || game.has("Layout_Lottery"); }, 3 * Loopback::kDeadline,
                   "the reward or the tour");
    const bool rewarded = game.has("Layout_Lottery");
    game.waitUntil(
        [&] {
          if (game.has("DIALOG/Flash")) return false;  // a flash covers the popups while it plays
          if (game.has("MsgBox_NewHeroDetail")) {
            game.tap(Vec2{320, 20});
          } else if (game.has("Msg_EquipCompared")) {
            game.tap("Msg_EquipCompared/Button_Close");
          } else if (game.has("Layout_Lottery")) {
            game.tap(Vec2{20, 200});
          }
          return game.has("GuideBg");
        },
        20, "the tour");
    if (stage == 1 && order == 1) {
      EXPECT_TRUE(rewarded) << "the fight's gold, stone and experience";
    }
    EXPECT_THAT(game.text("Text_levelname"), testing::StartsWith(fmt::format("{}-{}.", stage, cleared + 2)));
    EXPECT_EQ(playOnTarget(game, tourOf(game, stage, order), 1), spotlights);
    EXPECT_FALSE(game.has("GuideBg"));
    if (stage == 1 && order == 1) {
      EXPECT_EQ(getUsingTeam(game.session()).size(), 2u);
    }
    if (stage == 1 && order == 15) {
      EXPECT_TRUE(isArmed(game));
    }
    // Once only: a later login asks for nothing.
    game.relogin();
    game.settle();
    EXPECT_FALSE(game.has("GuideBg"));
  }
}

// The read knows the hero, not the card that brought it: the card shown is the one of the hero's star, as
// the reply's would be, neither the first nor the last of that hero's cards.
TEST(Tours, ARecruitWhoseReplyWasLostShowsTheCardOfItsStar) {
  constexpr int kStar = 3;
  Harness game({.player = Player::New, .language = "en"});
  reachTheFreeRecruit(game);
  game.network().intercept = [&game,
                              spent = false](const HttpRequest& http) mutable -> std::optional<HttpResponse> {
    if (spent || !Loopback::carrying("lotteryCommand")(http)) return std::nullopt;
    spent = true;
    std::vector<int64_t> before;
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      for (const auto& [number, hero] : context.player.heroes()) before.push_back(number);
    });
    game.network().forward(http);
    game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
      for (auto& [number, hero] : *context.player.mutable_heroes()) {
        if (std::ranges::find(before, number) == before.end()) hero.set_star(kStar);
      }
    });
    return HttpResponse{.error = "connection reset"};
  };
  game.tap("GuideBg");
  game.waitFor("LotteryHeroScene/ScrollView/item/Stars");
  EXPECT_EQ(game.node("LotteryHeroScene/ScrollView/item/Stars").childCount(), size_t{kStar});
}

// A tap on the recruit while a slow read tells whether the server gave it: no word to tap again but that the
// data is being checked, and the card shows as the read tells, given already or drawn by that tap once the
// read has shown it not given.
TEST(Tours, ATapOnTheRecruitDuringTheReadIsCarriedOutByIt) {
  const struct {
    const char* what;
    std::function<void(Harness&)> fault;
    int draws;
  } cases[] = {
      {"given, its reply lost",
       [](Harness& game) {
         game.network().spoil(Loopback::Fault::Drop, Loopback::carrying("lotteryCommand"));
       },
       1},
      {"reset before it reached the server", [](Harness& game) { resetBefore(game, "lotteryCommand"); }, 2},
  };
  for (const auto& [what, fault, draws] : cases) {
    SCOPED_TRACE(what);
    Harness game({.player = Player::New, .language = "en"});
    const size_t heroes = heroesOnServer(game);
    reachTheFreeRecruit(game);
    int sent = 0;
    game.network().watch = [&sent, carries = Loopback::carrying("lotteryCommand")](const HttpRequest& http) {
      sent += carries(http);
    };
    fault(game);
    game.network().slow = 3;
    game.tapAtOnce(game.pointOf("GuideBg"));
    game.waitUntil([&] { return game.session().netcmd.reading(); }, 4, "the read");
    game.wait(.5);
    ASSERT_TRUE(showsStep(game)) << "offered again at once";
    game.tapAtOnce(game.pointOf("GuideBg"));
    bool toldToTapAgain = false;
    bool toldToWait = false;
    for (const double end = game.clock().now() + 8;
         game.clock().now() < end && !game.has("MsgBox_NewHeroDetail"); game.step()) {
      toldToTapAgain |= game.sees(MY_STRING("network_rereading"));
      toldToWait |= game.sees(MY_STRING("network_checking"));
    }
    EXPECT_FALSE(toldToTapAgain);
    EXPECT_TRUE(toldToWait) << "the read takes seconds, which the tap waits for";
    EXPECT_TRUE(game.has("MsgBox_NewHeroDetail")) << "the card, with no other tap";
    game.network().slow = 0;
    game.settle();
    EXPECT_EQ(sent, draws);
    EXPECT_EQ(heroesOnServer(game), heroes + 1);
  }
}

// A change of language builds the summon screen anew under the tour's hand: the offer is still free.
TEST(Tours, TheFreeRecruitOutlivesAChangeOfLanguage) {
  Harness game({.player = Player::New, .language = "en"});
  const int64_t stones = game.session().myCommon._zhaohuanshi;
  const size_t heroes = game.session().myHero.data.size();
  reachTheFreeRecruit(game);
  stringStore().setLanguage("ch");
  game.settle();
  EXPECT_EQ(game.text("Layout_Stone/Button_Gacha_1"), MY_STRING("gachaFreeRecruit"));
  EXPECT_EQ(game.text("Layout_Stone/Cost_1/Text_cost"), MY_STRING("gachaFree"));
  EXPECT_EQ(tapThrough(game), 7);
  EXPECT_EQ(game.session().myHero.data.size(), heroes + 1);
  EXPECT_EQ(game.session().myCommon._zhaohuanshi, stones);
  EXPECT_EQ(getUsingTeam(game.session()).size(), 2u);
}

TEST(Tours, TheFreeGearDrawSaysWhatItGives) {
  Harness game({.player = Player::New, .language = "en"});
  const ItemId tickets("28203");
  const int64_t held = game.session().getCount(tickets);
  start(game, 1, 15);
  game.tap("GuideBg");  // the line
  game.tap("GuideBg");  // the summon screen
  ASSERT_TRUE(showsStep(game));
  EXPECT_EQ(game.text("Layout_Equip/Button_Gacha_1"), "Draw x1");
  EXPECT_EQ(game.text("Layout_Equip/Cost_1/Text_cost"), "Free");
  EXPECT_FALSE(game.has("Layout_Equip/Cost_1/Image_cost"));
  game.tap("GuideBg");
  game.wait(3);
  EXPECT_EQ(game.session().getCount(tickets), held);
  EXPECT_EQ(game.text("Layout_Equip/Button_Gacha_1"), "Draw");
  EXPECT_EQ(game.text("Layout_Equip/Cost_1/Text_cost"), "x10");
  EXPECT_TRUE(game.has("Layout_Equip/Cost_1/Image_cost"));
}

// The same holds for the free gear: the read tells that it was given, and the comparison comes to be worn.
TEST(Tours, FreeGearWhoseReplyWasLostIsComparedAndWorn) {
  Harness game({.player = Player::New, .language = "en"});
  game.server().setProgress(Harness::kGuest, 1, 15);
  game.relogin();
  start(game, 1, 15);
  game.tap("GuideBg");  // the line
  game.tap("GuideBg");  // the summon screen
  ASSERT_TRUE(showsStep(game));
  game.network().spoil(Loopback::Fault::Drop, Loopback::carrying("lotteryCommand"));
  EXPECT_EQ(playOnTarget(game, tourOf(game, 1, 15), 2), 2);
  EXPECT_TRUE(isArmed(game));
  EXPECT_FALSE(game.has("GuideBg"));
}

TEST(Tours, OneThatDoesNotApplyIsOnlyLoggedAndOneThatIsNotThereIsNot) {
  Harness game({.player = Player::New});
  std::vector<std::string> logged;
  recordProgressLogs(game, logged);
  const NodeRef<> box = showMsgBoxOk(game.app(), "stays");
  for (const auto& [index, order] : {std::pair{1, 4}, {0, 2}, {2, 1}, {5, 5}}) {
    start(game, index, order);
    EXPECT_FALSE(game.has("GuideBg")) << index << " " << order;
  }
  EXPECT_TRUE(box);
  EXPECT_THAT(logged, ElementsAre("1004", "2", "2001"));
}

TEST(Tours, ThoseThatDoNotApplyOrLoseTheirTargetStopAndAreLogged) {
  const struct {
    const char* what;
    Player player;
    std::function<void(sandbox::Context&)> change;
    int index, order;
    /// Taps until the overlay goes; 0 when it never shows.
    int taps;
    std::function<void(Harness&)> check;
  } cases[] = {
      {"a recruit with company", Player::Veteran, {}, 1, 1, 0, {}},
      {"an engine in the first cell", Player::Veteran,
       [](sandbox::Context& context) {
         ComposeSkillSet set;
         set.icon = context.data.QX_ENGINE.begin()->id;
         for (auto& team : *context.player.mutable_teams())
           team.mutable_teamengine(0)->set_composeskill(encodeComposeSkill(set));
       },
       4, 20, 0,
       [](Harness& game) {
         EXPECT_EQ(game.session().myTeam.usingSkill[0].icon, game.data().QX_ENGINE.begin()->id);
       }},
      {"gear for an armed leader",
       Player::Veteran,
       {},
       1,
       15,
       0,
       [](Harness& game) { EXPECT_TRUE(isArmed(game)); }},
      // The line of step 3 waits for a comparison that never comes: the step after it ends the tour.
      {"gear whose draw was taken", Player::New,
       [](sandbox::Context& context) { context.state<sandbox::state::FreeDraws>().set_weapon(true); }, 1, 15,
       4,
       [](Harness& game) {
         EXPECT_FALSE(isArmed(game));
         EXPECT_TRUE(game.has("GachaScene/Layout_Equip"));
       }},
      {"the third defeat", Player::New, {}, 0, 3, 0, {}},
  };
  for (const auto& tour : cases) {
    SCOPED_TRACE(tour.what);
    Harness game({.player = tour.player});
    if (tour.change) {
      game.edit(tour.change);
    }
    std::vector<std::string> logged;
    recordProgressLogs(game, logged);
    start(game, tour.index, tour.order);
    EXPECT_EQ(game.has("GuideBg"), tour.taps > 0);
    int taps = 0;
    for (; game.has("GuideBg") && taps < 20; ++taps) {
      game.tap("GuideBg");
      game.wait(2);
    }
    EXPECT_EQ(taps, tour.taps);
    EXPECT_THAT(logged, ElementsAre(std::to_string(tour.index * 1000 + tour.order)));
    if (tour.check) tour.check(game);
  }
}

TEST(Tours, AStartClearsTheScreenWithoutCloseActionsAndReplacesTheTourBefore) {
  Harness game({.player = Player::Veteran});
  bool closed = false;
  const NodeRef<> box = showMsgBoxOk(game.app(), "goes").onClose([&] { closed = true; });
  const auto secondLevel = [&] {
    const TeamMember member = getUsingTeam(game.session()).at(1);
    return game.session().myHero.find(member.heroId, member.infoId)->heroLv;
  };
  const int level = secondLevel();

  start(game, 1, 4);
  EXPECT_FALSE(box || closed);
  game.tap("GuideBg");
  EXPECT_EQ(game.node("Finger").position(), game.node("Row2/Button_Levelup").worldBox().center());
  EXPECT_THROW(game.tap("Row2/Button_Levelup"), DriveError);

  start(game, 0, 2);
  EXPECT_EQ(tapThrough(game), 4);
  EXPECT_EQ(secondLevel(), level + 3);
}

TEST(Tours, EachDoesWhatItTeaches) {
  Harness game({.player = Player::New});
  game.server().setProgress(Harness::kGuest, 6, 4);
  game.relogin();

  start(game, 0, 9);
  EXPECT_EQ(tapThrough(game), 4);
  EXPECT_EQ(game.session().campaign.userLevel.hormoneTotalCount, 3);

  const struct {
    int index, order, taps;
    const char* opens;
  } tours[] = {{2, 1, 2, "EventBook"},
               {6, 4, 5, "Msg_raid_difficult"},
               {0, 1, 2, "HeroListScene"},
               {3, 2, 10, "PVPFirstModeScene"}};
  for (const auto& tour : tours) {
    start(game, tour.index, tour.order);
    EXPECT_EQ(tapThrough(game), tour.taps) << tour.opens;
    EXPECT_TRUE(game.has(tour.opens)) << tour.opens;
  }
}

TEST(Tours, ATargetOrAScreenThatIsMissingNeverTrapsThePlayer) {
  Harness game({.player = Player::Veteran});
  game.app().guide().publishAction("btnPVECallback", game.session(),
                                   [&] { game.app().sceneManager().open("None"); });
  start(game, 6, 4);
  game.tap("GuideBg");
  EXPECT_TRUE(game.sees(MY_STRING("notopenyet")));
  EXPECT_EQ(tapThrough(game), 3);

  // Without a line, the step ends the tour and its action is not run.
  bool acted = false;
  game.app().guide().publishAction("act", game.session(), [&] { acted = true; });
  const GuideEntry entry{3, {{"btnHero"}, {"gone", {"act"}}, {"btnHero", {"act"}}}};
  EXPECT_TRUE(SHOW_GUIDE_CONTENT(game.app(), entry, 1));
  EXPECT_EQ(tapThrough(game), 2);
  EXPECT_FALSE(acted || SHOW_GUIDE_CONTENT(game.app(), entry, 4));
}

TEST(Tours, AStepWithADurationIgnoresEarlyTaps) {
  Harness game({.player = Player::New});
  const GuideEntry entry{3, {{.mask = "btnHero", .duration = 2}}};
  SHOW_GUIDE_CONTENT(game.app(), entry, 1);
  game.tap("GuideBg");
  EXPECT_FALSE(game.has("Finger"));
  game.wait(2);
  EXPECT_EQ(tapThrough(game), 2);
}

TEST(Tours, AFirstDefeatLeadsToTheBench) {
  Harness game({.player = Player::New});
  game.server().setProgress(Harness::kGuest, 5, 0);
  game.relogin();
  game.tap("Button_Battle");
  game.waitUntil([&] { return !game.app().mainScene()->inBattle(); }, 90);
  game.settle();
  EXPECT_EQ(tapThrough(game), 2);
  EXPECT_TRUE(game.has("HeroListScene"));
}

}  // namespace
}  // namespace dw
