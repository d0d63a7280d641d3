/*
 * Drives registration, sign-in, password reset and logout on the client's screens while a sandbox
 * server answers through a real HTTP listener on 127.0.0.1. The fixture starts the listener,
 * writes a config holding its port, and builds the client from that config. Tests tap and type by
 * node name, then check the screen, the session, the stored token, the log and the files on disk.
 * A listener that is stopped must come back on the same port, because the client goes on using the
 * address it was built with.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <nlohmann/json.hpp>

#include "core/Log.h"
#include "core/Strings.h"
#include "platform/services/Credentials.h"
#include "platform/widgets/TextField.h"
#include "properties/GameData.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "sandbox/HttpFront.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "shell/routes/LoginRoutes.h"
#include "tests/support/ShippedData.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Secret = CredentialStore::Secret;

struct Account {
  std::string name;
  std::string password;
  std::string mobile;
};

// The space, "&" and "=" in this password have a meaning of their own in form-encoded text, so
// they must survive the trip to the server intact.
const Account kRook = {"rook2049", "sunrise & coffee=1", "13800000001"};
const Account kWren = {"wren2050", "second-secret", "13800000002"};

/// The client and a sandbox with real HTTP between them, and every exchange printed.
class AccountOverHttp : public testing::Test {
 protected:
  // The client is built here and not in its member initializer because the config needs the
  // listener's port, which is known once `front` exists.
  AccountOverHttp() {
    game.emplace(HarnessOptions{.config = writeConfig(), .dataDir = dir.path() / "client"});
  }

  Path writeConfig() {
    const std::string url = fmt::format("http://127.0.0.1:{}/", front->port());
    auto config = nlohmann::json::parse(SearchPaths::shipped().read("config/config-develop.json").value());
    config["DEBUG"] = 2;
    config["VX_INIT"]["platformUrl"] = url;
    config["SERVERLIST"]["server"][0]["addr"] = url + "game";
    const Path file = dir.path() / "config.json";
    EXPECT_TRUE(writeFile(file, config.dump()));
    return file;
  }

  // Must follow the tap that asks for a code, since `code` is filled by the server's sendCode
  // callback. The lock pairs with the one in that callback.
  void typeCode() {
    const std::scoped_lock lock(codeMutex);
    game->type("TextField_VCode", code);
  }

  // The scene prefix picks the registration form's own fields; signIn() uses the same field names
  // without it.
  void createAccount(const Account& account) {
    game->tap("Button_LoginGuest");
    game->tap("Text_Register");
    game->type("VXSDKRegisterScene/TextField_ID", account.name);
    game->type("VXSDKRegisterScene/TextField_Password", account.password);
    game->type("TextField_Password2", account.password);
    game->type("TextField_Mobile", account.mobile);
    game->tap("Text_Get_VCode");
    typeCode();
    game->tap("Text_Login");
  }

  void signIn(const std::string& name, const std::string& password) {
    game->type("TextField_ID", name);
    game->type("TextField_Password", password);
    game->tap("Button_Login");
  }

  /// Skips the first battle and the creation screen.
  void createPlayer(const std::string& name) {
    Request request = game->session().netcmd.reset();
    request->mutable_registercommand()->set_username(name);
    request->mutable_registercommand()->set_heroid(game->data().QX_CHOOSE.front().id.str());
    game->session().netcmd.postRequest(std::move(request));
    game->settle();
  }

  void go() {
    game->tap("AnnouncementScene/Button_Close");
    game->tap("Button_Go");
  }

  // A failed ASSERT leaves this helper but not the calling test, which carries on with its next
  // line.
  void startPlaying(const Account& account) {
    createAccount(account);
    createPlayer(account.name);
    go();
    ASSERT_TRUE(game->has("MainFightScene"));
  }

  void logOut() {
    game->app().open(route::Settings{});
    game->settle();
    game->tap("Button_Exit");
  }

  // Opens the credential store afresh on the client's data directory, so the answer comes from
  // what was stored and not from the session.
  std::string storedToken() const { return FileCredentials(WritableDir(game->dataDir())).get(Secret::Token); }
  const PlayerProfile& player() { return game->session().myCommon; }

  // The order of these members matters. The server uses the directory, the clock, the mutex and
  // `code`, the listener uses the server, and the client needs the listener's port. Destruction
  // runs the other way, so the client goes first and the directory last.
  TemporaryDir dir;
  SystemClock clock;
  std::mutex codeMutex;
  std::string code;
  sandbox::Server server{
      test::shippedData(), clock, {.dataDir = dir.path() / "sandbox", .sendCode = [this](auto&, auto& sent) {
                                     const std::scoped_lock lock(codeMutex);
                                     code = sent;
                                   }}};
  // Optional so that a test can take the server off the network with reset() and bring it back
  // with emplace(), while `server` keeps its state.
  std::optional<sandbox::HttpFront> front{std::in_place, server, 0};
  std::optional<Harness> game;
};

TEST_F(AccountOverHttp, APlayerStaysSignedInResetsThePasswordAndLeavesNoSecretBehind) {
  const std::string newPassword = "a-brand-new-dawn";
  const log::Capture log;
  std::vector<std::string> keys;
  // Called after each sign-in, since a later one may bring a different token or session.
  const auto noteKeys = [&] { keys.insert(keys.end(), {storedToken(), player()._session}); };

  startPlaying(kRook);
  const int64_t id = player()._id;
  noteKeys();

  // The stored token alone has to sign the player in again, so the login form must not appear.
  game->restart();
  game->tap("Button_LoginGuest");
  ASSERT_FALSE(game->has("VXSDKLoginScene"));
  EXPECT_EQ(game->text("Text_Server"), "沙盒服");
  go();
  EXPECT_EQ(player()._id, id);
  noteKeys();

  logOut();
  EXPECT_EQ(storedToken(), "");
  game->tap("Button_LoginGuest");
  EXPECT_EQ(game->text("TextField_ID"), kRook.name);
  game->tap("Text_FindBack");
  game->type("TextField_Mobile", kRook.mobile);
  game->tap("Text_Get_VCode");
  typeCode();
  game->tap("Text_Next");
  game->type("VXSDKFindBackScene/TextField_Password", newPassword);
  game->type("TextField_Password2", newPassword);
  game->tap("Text_Login");
  EXPECT_TRUE(game->sees("密码修改成功"));

  signIn(kRook.name, kRook.password);
  EXPECT_TRUE(game->sees(MY_STRING("sandboxWrongPassword")));
  signIn(kRook.name, newPassword);
  go();
  EXPECT_EQ(player()._id, id);
  noteKeys();

  EXPECT_THAT(log.errors(), IsEmpty());
  // Proves that requests were logged with their token and session fields. Without this, the
  // absence checks below would also pass on an empty log.
  ASSERT_TRUE(log.contains("postRequest:") && log.contains("token=") && log.contains("session="));
  for (const std::string& key : keys) EXPECT_FALSE(log.contains(key)) << key;
  // The old password is cut to "sunrise", the part before its first space, so that it is found
  // even where the rest was escaped. The search covers the client's and the sandbox's files alike.
  for (const std::string& password : {newPassword, kRook.password.substr(0, 7)}) {
    EXPECT_FALSE(log.contains(password));
    for (const auto& file : std::filesystem::recursive_directory_iterator(dir.path())) {
      if (file.is_regular_file()) {
        EXPECT_THAT(readFile(file).value(), Not(HasSubstr(password))) << file;
      }
    }
  }
}

TEST_F(AccountOverHttp, TheNextAccountFindsNothingOfTheFirst) {
  const int port = front->port();
  // The listener is down while the player is added to the server directly, so no request is
  // handled in the meantime.
  front.reset();
  server.addPlayer(game->session().context.device.deviceId, sandbox::Preset::Veteran);
  front.emplace(server, port);
  game->tap("Button_tourists");
  go();
  // A copy, because player() refers to session state that the next account will overwrite.
  const PlayerProfile veteran = player();
  ASSERT_THAT(game->session().myHero.data, Not(IsEmpty()));

  logOut();
  EXPECT_EQ(game->session().netcmd.reset()->head().ShortDebugString().find(veteran._session),
            std::string::npos);
  startPlaying(kWren);
  EXPECT_EQ(player()._name, kWren.name);
  EXPECT_NE(player()._id, veteran._id);
  EXPECT_LT(player()._jewel, veteran._jewel);
  EXPECT_LT(player()._zhanli, veteran._zhanli);
  EXPECT_THAT(game->session().myHero.data, IsEmpty());
  EXPECT_FALSE(game->sees(veteran._name));
}

TEST_F(AccountOverHttp, AForgedTokenOpensNothing) {
  startPlaying(kRook);
  const WritableDir files(game->dataDir());
  FileCredentials(files).set(Secret::Token, "forged");
  game->restart();
  game->tap("Button_LoginGuest");
  ASSERT_TRUE(game->has("VXSDKLoginScene"));

  // Past the account service, the game server looks for itself.
  signIn(kRook.name, kRook.password);
  // The sign-in above succeeded, so the bad token is put in place afterwards to reach the game
  // server's own check.
  game->session().netcmd.setToken("forged");
  go();
  EXPECT_TRUE(game->sees(MY_STRING("sandboxSignInAgain")));
  EXPECT_EQ(player()._id, 0);
  game->tap("Button_Switch");
  EXPECT_TRUE(game->has("Button_LoginGuest"));
}

TEST_F(AccountOverHttp, AnotherPlayersUserIdEndsTheSession) {
  startPlaying(kRook);
  const int64_t rook = player()._id;
  logOut();
  startPlaying(kWren);

  // The head is filled in for the second player; replacing just the user id makes it disagree with
  // the session it travels with.
  Request request = game->session().netcmd.reset();
  request->mutable_head()->set_userid(rook);
  game->session().netcmd.postRequest(std::move(request));
  game->settle();
  EXPECT_TRUE(game->has("LoginScene"));
  EXPECT_TRUE(game->sees(MY_STRING("sandboxSignInAgain")));
  EXPECT_EQ(player()._id, 0);
}

TEST_F(AccountOverHttp, WhileTheServerIsDownThePlayerIsToldAndCanTryAgain) {
  createAccount(kRook);
  createPlayer(kRook.name);
  const int port = front->port();
  front.reset();
  go();
  EXPECT_TRUE(game->sees(MY_STRING("network_error")));

  front.emplace(server, port);
  // The announcement was closed by the first go(), so the retry taps the button directly.
  game->tap("Button_Go");
  EXPECT_TRUE(game->has("MainFightScene"));
}

}  // namespace
}  // namespace dw
