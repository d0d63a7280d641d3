#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/FightBase.h"
#include "common/Settings.h"
#include "core/Files.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Outfit.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/SceneManager.h"
#include "shell/routes/BattleRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

// A fight won while the server applies each request but answers past the deadline: the fight's record times
// out, and the result behind it waits for a read. It reaches the server once, with no tap, when the server
// answers again or after a restart.

constexpr double kSlow = 20;

/// A fight of one mode: what the mode needs, the way to its last button, and what its result carries.
struct FightKind {
  const char* name;
  Player player;
  std::function<void(Harness&)> open;
  /// Starts the battle.
  const char* button;
  bool (pb::RequestCommand::*result)() const;
  /// What the player sees once it counted.
  std::function<void(Harness&)> counted = [](Harness&) {};
};

void PrintTo(const FightKind& kind, std::ostream* out) {
  *out << kind.name;
}

/// The strip stands on the event after the one won, what it gave shows, and then the tour, if one follows.
std::function<void(Harness&)> standsOn(const char* event, bool toured) {
  return [event, toured](Harness& game) {
    EXPECT_TRUE(game.text("Text_levelname").starts_with(event)) << game.text("Text_levelname");
    EXPECT_NO_THROW(game.waitFor("Layout_Lottery")) << "what it gave shows";
    if (!toured) return;
    game.waitUntil(
        [&] {
          if (!game.has("Layout_Lottery")) return true;
          game.tap(Vec2{20, 200});
          return false;
        },
        20, "the chest to close");
    EXPECT_NO_THROW(game.waitFor("GuideBg"));
  };
}

/// What it gave shows over whatever screen is up, once.
void showsItsReward(Harness& game) {
  EXPECT_TRUE(game.has("Layout_Lottery")) << "what it gave shows";
  for (int taps = 0; taps < 5 && game.has("Layout_Lottery"); ++taps) game.tap("Layout_Lottery");
  game.settle();
  EXPECT_FALSE(game.has("Layout_Lottery")) << "once";
}

void openRaidTab(Harness& game) {
  game.edit([](sandbox::Context& context) { sandbox::outfit(context, 10); });
  game.give(ItemId("28001"), 15);
  game.tap("Button_Raid");
}

const FightKind kKinds[] = {
    {"a new player's first fight", Player::New, [](Harness&) {}, "Button_Battle",
     &pb::RequestCommand::has_eventresultcommand, standsOn("1-2.", true)},
    {"a strip fight", Player::New,
     [](Harness& game) {
       game.server().setProgress(Harness::kGuest, 1, 5);
       game.relogin();
     },
     "Button_Battle", &pb::RequestCommand::has_eventresultcommand, standsOn("1-7.", false)},
    {"a raid floor", Player::New,
     [](Harness& game) {
       openRaidTab(game);
       game.tap("Layout_Raid/Button_go");
       game.tap("Button_Start");
     },
     "Msg_Raid/Button_start", &pb::RequestCommand::has_startraidcommand},
    {"a bounty", Player::New,
     [](Harness& game) {
       openRaidTab(game);
       game.tap("Layout_RewardBattle/Button_go");
     },
     "Button_Start", &pb::RequestCommand::has_submitrewardtaskscorecommand, showsItsReward},
    {"a union boss", Player::Veteran,
     [](Harness& game) {
       game.tap("layout_top/Button_menu");
       game.tap("Button_Union");
       game.settle();
       game.tap("Button_Boss");
       game.tap("Boss200005/Button_Challenge");
     },
     "Button_Begin", &pb::RequestCommand::has_unionbossfightcommand, showsItsReward},
    {"a contest fight", Player::Veteran,
     [](Harness& game) {
       game.tap("Button_PVP");
       game.tap("Layout_Jinjichang/Button_go");
       game.waitFor("Rival_3");
     },
     "Rival_3/Button_Challenge", &pb::RequestCommand::has_submitladderresultcommand, showsItsReward},
    {"a ladder fight", Player::Veteran,
     [](Harness& game) {
       game.tap("Button_PVP");
       game.tap("Layout_Tianti/Button_go");
       game.waitFor("ListView/Button_Challenge");
     },
     "ListView/Button_Challenge", &pb::RequestCommand::has_attackladdermodecommand, showsItsReward},
    {"a field monster", Player::Veteran,
     [](Harness& game) {
       game.tap("Button_PVP");
       game.tap("Layout_Zhengzhan/Button_go");
       game.waitFor("Button_Map1");
       game.tap("Button_Map1");
       game.tap(game.node("Layer_Monsters").children().at(0)->worldBox().center());
     },
     "Button_Begin", &pb::RequestCommand::has_attackpvpmonstercommand, showsItsReward},
};

/// Every battle is won at once, as the battle screen ends one: its record goes, on a server that has just
/// turned slow, and then the mode's result.
void winOnASlowServer(Harness& game) {
  game.app().routes().add<route::Battle>([&game](const route::Battle& battle) {
    if (game.session().netcmd.readIfStale()) return;
    game.network().slow = kSlow;
    NetCmd& netcmd = game.session().netcmd;
    netcmd.postRequest(netcmd.reset(), {.kind = PostKind::Result});  // stands for the record
    if (battle.back)
      battle.back({.won = true, .turns = 7, .fight = std::make_shared<FightBase>(game.data())});
  });
}

/// Wins the fight; its result waits, and the reads after the record have given up.
const std::vector<pb::RequestCommand>& winBehindALostRecord(Harness& game, const FightKind& kind) {
  kind.open(game);
  const std::vector<pb::RequestCommand>& sent = game.requestsWith(kind.result);
  winOnASlowServer(game);
  game.tap(kind.button);
  EXPECT_TRUE(game.session().netcmd.stale());
  EXPECT_TRUE(sent.empty()) << "the result waits for a read";
  return sent;
}

class ResultsWaiting : public testing::TestWithParam<FightKind> {
 protected:
  const std::vector<pb::RequestCommand>& winBehindALostRecord(Harness& game) {
    return dw::winBehindALostRecord(game, GetParam());
  }
};

TEST_P(ResultsWaiting, AResultReachesTheServerOnceAcrossARestart) {
  Harness game{{.player = GetParam().player, .language = "en"}};
  const std::vector<pb::RequestCommand>& sent = winBehindALostRecord(game);
  game.restart();
  game.settle();
  EXPECT_EQ(sent.size(), 1u);
  GetParam().counted(game);
  game.restart();
  game.settle();
  EXPECT_EQ(sent.size(), 1u) << "sent once";
  EXPECT_FALSE(game.has("Layout_Lottery")) << "shown once";
}

TEST_P(ResultsWaiting, AResultGoesOnceTheServerIsBackWithNoTap) {
  Harness game{{.player = GetParam().player, .language = "en"}};
  const std::vector<pb::RequestCommand>& sent = winBehindALostRecord(game);
  game.network().slow = 0;
  EXPECT_NO_THROW(game.waitUntil([&] { return !sent.empty(); },
                                 NetCmd::kResultReread + NetCmd::kFullReadAttempts * Loopback::kDeadline + 1,
                                 "the result"));
  game.settle();
  EXPECT_FALSE(game.session().netcmd.stale());
  GetParam().counted(game);
  game.restart();
  game.settle();
  EXPECT_EQ(sent.size(), 1u) << "sent once";
}

// The device notes a result that waits without what the login holds, and the next run sends it only when
// the note reads whole and the login shows the squad where the strip's fight was won.
TEST(ResultNote, AResultWaitingIsNotedWithNoSecretAndSentOnlyWhereItStillApplies) {
  const auto withRequest = [](Harness& game, const std::function<void(std::string&)>& change) {
    Settings& settings = game.app().settings();
    nlohmann::json noted = nlohmann::json::parse(settings.loadSetting(setting::spendsInDoubt).value());
    std::string request = noted["results"][0]["request"];
    change(request);
    noted["results"][0]["request"] = request;
    ASSERT_TRUE(settings.saveSetting(setting::spendsInDoubt, noted.dump()));
  };
  const struct {
    const char* what;
    std::function<void(Harness&)> meanwhile;
    size_t sent;
  } cases[] = {
      {"where the squad stands", [](Harness&) {}, 1},
      {"the squad played on elsewhere",
       [](Harness& game) { game.server().setProgress(Harness::kGuest, 1, 9); }, 0},
      {"a note cut short",
       [&](Harness& game) { withRequest(game, [](std::string& hex) { hex.pop_back(); }); }, 0},
      {"a note that brings a head of its own",
       [&](Harness& game) {
         withRequest(game, [&](std::string& hex) {
           pb::RequestCommand headed;
           headed.mutable_head()->set_session("another");
           headed.mutable_eventresultcommand()->set_order(6);
           hex.clear();
           for (const unsigned char byte : headed.SerializeAsString()) hex += fmt::format("{:02x}", byte);
         });
       },
       0},
  };
  for (const auto& [what, meanwhile, expected] : cases) {
    SCOPED_TRACE(what);
    Harness game{{.player = Player::New, .language = "en"}};
    const std::vector<pb::RequestCommand>& sent = winBehindALostRecord(game, kKinds[1]);
    const std::string file = readFile(game.dataDir() / "local_config").value();
    EXPECT_THAT(file, testing::HasSubstr("results"));
    EXPECT_THAT(file, testing::Not(testing::HasSubstr(game.session().myCommon._session)));
    meanwhile(game);
    game.restart();
    game.settle();
    EXPECT_EQ(sent.size(), expected);
    EXPECT_EQ(game.app().settings().loadSetting(setting::spendsInDoubt), std::nullopt);
  }
}

// A raid floor that counts once the server answers again shows the run's next floor only where the raid tab
// still is: not over the heroes that the player went to meanwhile.
TEST(RaidFloorWaiting, TheRunShowsAgainOnlyOnTheRaidTab) {
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "gone to the heroes" : "still on the raid tab");
    Harness game{{.player = Player::New, .language = "en"}};
    const std::vector<pb::RequestCommand>& sent = winBehindALostRecord(game, kKinds[2]);
    ASSERT_FALSE(game.has("Msg_Raid"));
    if (left) game.tap("NavigationBottumLayerS/Button_Team");
    game.network().slow = 0;
    game.waitUntil([&] { return !sent.empty(); }, NetCmd::kResultReread + 2 * Loopback::kDeadline,
                   "the result");
    game.settle();
    EXPECT_EQ(game.app().sceneManager().get("HeroMainScene") != nullptr, left);
    EXPECT_EQ(game.has("Msg_Raid"), !left);
  }
}

INSTANTIATE_TEST_SUITE_P(, ResultsWaiting, testing::ValuesIn(kKinds), [](const auto& info) {
  std::string name;
  for (const char c : std::string(info.param.name)) {
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  }
  return name;
});

}  // namespace
}  // namespace dw
