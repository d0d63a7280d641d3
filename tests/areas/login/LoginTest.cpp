/*
 * Covers the way from the first screen into the game, the failures on that way, the account forms
 * and the settings screen. The client runs against a sandbox server inside the harness, and tests
 * replace, stall or hang the network between them to bring about faults. Most tests tap through
 * the guest login, then read the screen, the session, the sound or the requests that went out. The
 * helpers below stop short of the Go button, so that a test can set up its fault before the game
 * login starts.
 */
#include <gmock/gmock.h>

#include "core/Strings.h"
#include "platform/render/Device.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/Sound.h"
#include "shell/routes/LoginRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

void confirmAsGuest(Harness& game) {
  game.tap("Button_tourists");
  game.tap("AnnouncementScene/Button_Close");
}

// Files a veteran under this device's id, which is what a guest signs in with. Go then leads to
// the main scene instead of the first battle.
void addGuestPlayer(Harness& game) {
  game.server().addPlayer(game.session().context.device.deviceId, sandbox::Preset::Veteran);
}

// Replaces the reply to requests whose address ends in `path`; the empty result lets others
// through to the sandbox. The captures are copies because the handler outlives this call.
void answer(Harness& game, std::string path, HttpResponse response) {
  game.network().intercept = [=](const HttpRequest& request) {
    return request.url.ends_with(path) ? std::optional(response) : std::nullopt;
  };
}

// Posts a request with no command in it, which is enough to make the server check the session and
// answer.
void sendAnyRequest(Harness& game) {
  game.session().netcmd.postRequest(game.session().netcmd.reset());
  game.settle();
}

TEST(Login, AFirstRunIsThreeTapsFromTheFirstBattle) {
  Harness game;
  confirmAsGuest(game);
  // A device without a player has no last server to name.
  EXPECT_EQ(game.text("Text_Server"), "--");
  game.tap("Button_Go");
  EXPECT_TRUE(game.has("FirstFightScene"));
  EXPECT_FALSE(game.has("Toast"));
}

TEST(Login, TheShippedServerIsNamedInThePlayersLanguage) {
  for (const auto& [language, name] : {std::pair{"ch", "沙盒服"}, {"en", "Sandbox"}}) {
    Harness game({.language = language});
    confirmAsGuest(game);
    EXPECT_EQ(game.text("Text_Last"), name) << language;
  }
}

TEST(Login, TheFirstScreenShowsWholeOrNotAtAll) {
  // A density that no other test draws at, so that no picture is ready.
  Harness game({.size = {704, 1408}});
  director().draw();
  std::vector<Color> pixels = Device::offscreen().readPixels();
  // Makes sure pictures were still pending at the first draw. Had they all been ready, the
  // single-colour check below would say nothing about a partly drawn screen.
  ASSERT_TRUE(Device::offscreen().textures().hasWork());
  EXPECT_TRUE(std::ranges::all_of(pixels, [&](Color c) { return c == pixels.front(); })) << "drawn in part";

  // Once the pictures are ready, thirty frames give the screen time to appear, and the pixels must
  // then differ.
  Device::offscreen().textures().finishWork();
  for (int frame = 0; frame < 30; ++frame) {
    game.step();
    director().draw();
  }
  pixels = Device::offscreen().readPixels();
  EXPECT_FALSE(std::ranges::all_of(pixels, [&](Color c) { return c == pixels.front(); }));
}

TEST(Login, EveryKindOfFailureShowsTheToastAndLeavesGoWorking) {
  // One case without a response, one error status, and three replies with status 200 whose body is
  // no usable answer.
  const HttpResponse faults[] = {
      {.error = "timed out"},
      {.status = 500},
      {.status = 200, .body = "\x0a\x7f\x08"},  // Ends inside its first field.
      {.status = 200, .body = "<html>\xff\xfe noise"},
      {.status = 200, .body = "\xf8\xff\x7f\x01"},  // Parses, as one unknown field.
  };
  Harness game;
  addGuestPlayer(game);
  confirmAsGuest(game);
  for (const HttpResponse& fault : faults) {
    answer(game, "/game", fault);
    // Holds the request open so that the second tap falls while the login is under way. The button
    // must refuse it, hence the DriveError; releasing the network then lets the fault arrive.
    game.network().stalled = true;
    game.tap("Button_Go");
    EXPECT_THROW(game.tap("Button_Go"), DriveError);
    game.network().stalled = false;
    game.settle();
    EXPECT_TRUE(game.sees(MY_STRING("network_error"))) << fault.body;
    game.wait(1.5);
  }
  game.network().intercept = nullptr;
  // The same button, with no restart, must still lead into the game after all five faults.
  game.tap("Button_Go");
  EXPECT_TRUE(game.has("MainFightScene"));
  EXPECT_NE(game.app().sound().playingMusic(), "");
}

// A log record goes out just before the login; with a server that never answers, the login must not wait
// behind it: it fails at its own deadline.
TEST(Login, AHungServerCostsTheLoginOneDeadline) {
  Harness game;
  addGuestPlayer(game);
  confirmAsGuest(game);
  game.network().hung = true;
  const double tapped = game.clock().now();
  game.tapAtOnce(game.pointOf("Button_Go"));
  // The limit is three deadlines, well above the one allowed below. A login that waited behind the
  // log record would take about two, so it would still end here and be caught by the measured
  // time.
  game.waitUntil([&] { return game.sees(MY_STRING("network_error")); }, 3 * Loopback::kDeadline,
                 "the login to fail");
  EXPECT_LT(game.clock().now() - tapped, Loopback::kDeadline + 1);
}

TEST(Login, EveryRequestNamesThePlayersLanguageAsItIsWhenItLeaves) {
  Harness game({.player = Player::Veteran});
  // Holds the language header of each request in the order sent, or "none" where it is missing.
  // Returning an empty result lets the request go on to the sandbox.
  std::vector<std::string> named;
  game.network().intercept = [&](const HttpRequest& request) {
    const auto header = request.headers.find(std::string(kLanguageHeader));
    named.push_back(header == request.headers.end() ? "none" : header->second);
    return std::nullopt;
  };
  sendAnyRequest(game);
  stringStore().nextLanguage();
  sendAnyRequest(game);
  ASSERT_FALSE(named.empty());
  // Looks at the first and last entries, so further requests in between do not matter.
  EXPECT_EQ(named.front(), "zh-CN");
  EXPECT_EQ(named.back(), "en");
}

TEST(Login, ALoginElsewhereReturnsToTheLoginScreenWithItsMessage) {
  Harness game({.player = Player::Veteran});
  // A second login for the same account, built by hand and given straight to the server. The
  // client learns of it with its next request.
  pb::RequestCommand elsewhere;
  elsewhere.mutable_head()->set_account(Harness::kGuest);
  elsewhere.mutable_logincommand();
  game.server().handle({.path = "/game", .body = elsewhere.SerializeAsString()});

  sendAnyRequest(game);
  EXPECT_TRUE(game.has("LoginScene"));
  EXPECT_EQ(screen::findAll("Toast").size(), 1u);
  EXPECT_EQ(game.text("Toast"), MY_STRING("sandboxLoggedInElsewhere"));
  EXPECT_EQ(game.app().mainScene(), nullptr);
  EXPECT_EQ(game.app().sound().playingMusic(), "");
}

TEST(Login, ANewerServerPutsOneBoxOnEachSceneWhoseButtonQuits) {
  Harness game({.player = Player::Veteran});
  pb::ResponseCommand reply;
  // One version above the client's own is the smallest step that counts as newer.
  reply.mutable_head()->set_gameversion(NetCmd::kGameVersion + 1);
  reply.mutable_head()->set_datetime(game.clock().seconds());
  answer(game, "/game", {.status = 200, .body = reply.SerializeAsString()});
  for (int scene = 0; scene < 2; ++scene) {
    // Each pass begins on a new login scene without a box. Two requests in a row must then leave
    // one box, not two.
    game.app().logout();
    game.settle();
    EXPECT_FALSE(game.has("VersionGate"));
    sendAnyRequest(game);
    sendAnyRequest(game);
    EXPECT_EQ(screen::findAll("VersionGate").size(), 1u);
  }
  game.tap("VersionGate/Button_Ok");
  EXPECT_TRUE(director().quitting());
}

// The servers stand in the config as 7, 8, 9 but the list shows 9, 8, 7, so "Summit" is in row 1
// and "Staff" in row 3. The closed notice stops the login to "Harbor". With "Staff" chosen, the
// login gets past the notice and fails on the network instead, as nothing answers at that address.
TEST(Login, TheServerListShowsTheNewestFirstAndAClosedListTurnsThePlayerAway) {
  const TemporaryDir dir;
  ASSERT_TRUE(writeFile(dir.path() / "config.json", R"({"DEBUG": 1,
    "VX_INIT": {"accessKeyId": "key", "platformUrl": "http://127.0.0.1:1/"},
    "SERVERLIST": {"status": 1, "content": "Back at noon", "server": [
      {"id": 7, "status": 100, "date": 0, "name": "Staff", "addr": "http://127.0.0.1:1/"},
      {"id": 8, "status": 0, "date": -1, "name": "Harbor", "addr": "http://127.0.0.1:1/"},
      {"id": 9, "status": 1, "date": -1, "name": "Summit", "addr": "http://127.0.0.1:1/"}]}})"));
  Harness game({.config = dir.path() / "config.json"});
  confirmAsGuest(game);
  EXPECT_EQ(game.text("Text_Last"), "Harbor");
  game.tap("Button_Go");
  EXPECT_EQ(game.text("Toast"), "Back at noon");

  game.tap("Layout_LastServer");
  EXPECT_EQ(game.text("Text_ServerName[1]"), "Summit");
  EXPECT_TRUE(game.has("Layout_MissionListItem[2]/Text_Recommend"));
  EXPECT_FALSE(game.has("Layout_MissionListItem[3]/Text_Recommend"));
  game.tap("Layout_MissionListItem[3]");
  EXPECT_EQ(game.text("Text_Last"), "Staff");
  EXPECT_EQ(game.session().netcmd.serverId(), 7);
  game.tap("Button_Go");
  EXPECT_EQ(game.text("Toast"), MY_STRING("network_error"));
}

TEST(AccountScreens, RegistrationHintsRefusesDifferentPasswordsAndCanEndInCertification) {
  Harness game;
  game.tap("Button_LoginGuest");
  game.tap("Text_Register");
  // The code field takes no input until a code has been asked for.
  EXPECT_THROW(game.type("TextField_VCode", "1"), DriveError);
  // Five characters are too few, six letters and digits will do, and an underscore brings the hint
  // back even at seven.
  for (const auto& [name, hinted] : {std::pair{"abc12", true}, {"abc123", false}, {"abc_123", true}}) {
    game.type("VXSDKRegisterScene/TextField_ID", name);
    EXPECT_EQ(game.has("Text_ID_Tips"), hinted) << name;
  }
  game.type("VXSDKRegisterScene/TextField_Password", "sunrise");
  game.type("TextField_Password2", "sunset");
  EXPECT_TRUE(game.has("Text_Password_Tips"));
  game.type("TextField_Mobile", "13800000001");
  game.tap("Text_Get_VCode");
  game.type("TextField_VCode", game.lastCode());
  game.tap("Text_Login");
  // The hint shown while typing does not block the form; the refusal comes when it is sent, and
  // the form stays open for a corrected password.
  EXPECT_EQ(game.text("Toast"), "两次密码不一致");

  // Set before the form is sent again, because the reply decides whether the certification scene
  // comes up.
  answer(game, "certification/fetch", {.status = 200, .body = R"({"code": 0, "antiIndulgence": true})"});
  game.type("TextField_Password2", "sunrise");
  game.tap("Text_Login");
  EXPECT_FALSE(game.has("VXSDKRegisterScene") || game.has("VXSDKLoginScene"));
  // The certification scene has to be finished before the announcement can be reached.
  EXPECT_THROW(game.tap("AnnouncementScene/Button_Close"), DriveError);
  game.tap("VXSDKAuthScene/Button_Login");
  game.tap("AnnouncementScene/Button_Close");
  EXPECT_TRUE(game.has("Button_Go"));
}

TEST(SettingScene, SwitchesActAtOnceAndOutlastTheRun) {
  Harness game({.player = Player::Veteran});
  const auto open = [&] {
    game.app().open(route::Settings{});
    game.settle();
  };
  open();
  game.tap("Button_Music");
  EXPECT_EQ(game.app().sound().playingMusic(), "");
  game.tap("Button_Music");
  EXPECT_NE(game.app().sound().playingMusic(), "");
  game.tap("Button_Volumn");
  game.tap("Button_Language");
  // English text here shows that the language changed without reopening the screen.
  EXPECT_EQ(game.text("Text_volumntext"), "Sound: off");
  EXPECT_EQ(game.text("Button_Exit"), "Log out");

  game.restart();
  open();
  // Compared in the language now in force, after a restart that has to restore the sound switch.
  // The push switch was not touched and must still be on.
  EXPECT_EQ(game.text("Text_volumntext"), MY_STRING("soundOff"));
  EXPECT_EQ(game.text("Text_pushtext"), MY_STRING("pushOn"));
  game.tap("SettingScene/Button_Close");
  EXPECT_FALSE(game.has("SettingScene"));
}

/// The words on screen where they stand, apart from figures and times, which move on with the clock.
std::vector<std::string> wordsOnScreen() {
  std::vector<std::string> words;
  for (const Node* node : screen::shownNodes()) {
    const std::string text = node->shownText().value_or("");
    // One digit drops the whole text: "Left today: 2/3" would be left out, not shortened. The path
    // in front of the words makes the same text at another place count as different.
    if (!text.empty() && std::ranges::none_of(text, [](char c) { return c >= '0' && c <= '9'; }))
      words.push_back(screen::pathOf(*node) + ": " + text);
  }
  return words;
}

// Takes the words of a run that began in Chinese as the model, then switches an English run to
// Chinese and expects the same words in the same places.
TEST(SettingScene, AChangeOfLanguageReachesEveryOpenScreenAtOnce) {
  // Over the main screen alone, and over a tab's screen with pages.
  for (const std::optional<int> hub : {std::optional<int>(), std::optional(1), std::optional(3)}) {
    SCOPED_TRACE(hub.value_or(0));
    const auto settingsOnTheMainScreen = [hub](const char* language) {
      auto game = std::make_unique<Harness>(HarnessOptions{.player = Player::Veteran, .language = language});
      if (hub) {
        game->app().mainScene()->btnHeroMainCallback(*hub);
        game->settle();
      }
      game->app().open(route::Settings{});
      game->wait(1);
      return game;
    };
    std::vector<std::string> chinese;
    {
      // This harness lives in a block of its own so that it is gone before the next one starts;
      // the director, the string store and the screen are shared by the whole process.
      const auto game = settingsOnTheMainScreen("ch");
      chinese = wordsOnScreen();
    }
    const auto game = settingsOnTheMainScreen("en");
    game->tap("Button_Language");
    game->wait(1);  // for the screens that open again
    EXPECT_EQ(stringStore().getLanguage(), "ch");
    const std::vector<std::string> switched = wordsOnScreen();
    // Both directions are needed. The first loop finds words that stayed English or moved, the
    // second finds words that are missing after the change.
    for (const std::string& words : switched)
      EXPECT_NE(std::ranges::find(chinese, words), chinese.end()) << "after the change: " << words;
    for (const std::string& words : chinese)
      EXPECT_NE(std::ranges::find(switched, words), switched.end()) << "in a Chinese run: " << words;
  }
}

}  // namespace
}  // namespace dw
