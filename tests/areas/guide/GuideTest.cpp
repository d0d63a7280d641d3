#include <gmock/gmock.h>

#include "areas/guide/GuideTips.h"
#include "common/Settings.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/gear/SlotRules.h"
#include "platform/scene/Director.h"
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

namespace dw {
namespace {

using testing::ElementsAre;

/// Taps until the overlay has gone, and counts the taps.
int tapThrough(Harness& game) {
  int taps = 0;
  for (; game.has("GuideBg") && taps < 20; ++taps) game.tap("GuideBg");
  return taps;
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

bool isArmed(Harness& game) {
  return stateOf(game.session(), TalentSlot{game.session().myTalent.getmytalent(), 0}).infoId != 0;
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
               {3, 2, 9, "PVPFirstModeScene"}};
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
