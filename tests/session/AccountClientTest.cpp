/*
 * Drives an AccountClient through sign-in, token refresh, certification, password reset, start-up
 * and payment, with fakes in place of the network, the native SDK and the stores. A test calls a
 * client method, reads the request or SDK call that a fake recorded, then answers it by hand, so
 * the reply handlers run inside answer, succeed or fail. Their effects show in the tokens, scene
 * counters, toasts and stored values that the fixture gathers.
 */
#include "session/account/AccountClient.h"

#include <gmock/gmock.h>

#include "core/Log.h"
#include "core/Strings.h"
#include "session/account/PayInfo.h"
#include "tests/session/Fakes.h"
#include "version/BuildConfig.h"

namespace dw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Secret = CredentialStore::Secret;

struct MemoryStore : KeyValueStore {
  // The transparent comparator lets find take a string_view without building a string first.
  std::map<std::string, std::string, std::less<>> values;
  std::optional<std::string> get(std::string_view key) const override {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
  }
  void set(std::string_view key, std::string_view value) override { values[std::string(key)] = value; }
};

struct MemoryCredentials : CredentialStore {
  // Both entries exist from the start because get uses at, which throws for a key that is not in
  // the map.
  std::map<Secret, std::string> secrets{{Secret::Token, ""}, {Secret::Password, ""}};
  std::string get(Secret secret) const override { return secrets.at(secret); }
  void set(Secret secret, std::string_view value) override { secrets[secret] = value; }
};

class AccountClientTest : public testing::Test {
 protected:
  AccountClientTest() {
    // The client member is already built when this body runs, so these values reach it only
    // because it reads the config when it needs it. The first goes out as AccessKeyId, the second
    // precedes the request path and the third is handed to the SDK's init.
    config.VX_INIT = {"KEY", "http://accounts.test/", R"({"publishRegion":1})"};
    client.showLoginScene.connect(screen, [this](const auto&) { ++loginScenes; });
    client.showAuthScene.connect(screen, [this] { ++authScenes; });
  }

  // Answers only the login itself. The request that the client sends after a successful sign-in is
  // left waiting, and the caller has to answer it to keep the queue in step.
  void signIn() {
    client.login("ann", "pass word", screen, noteToken);
    http.answer(R"({"code":0,"token":"T1"})");
  }

  BuildConfig config;
  FakeHttp http;
  FakeSdk sdk;
  MemoryStore store;
  MemoryCredentials credentials;
  FakeFeedback feedback;
  // Declared after the config and the fakes it works with, so they are built before it and
  // destroyed after it.
  AccountClient client{{config, http, sdk, store, credentials, feedback}};
  Lifetime screen;

  std::vector<std::string> tokens;
  AccountClient::LoginCallback noteToken = [this](const std::string& token) { tokens.push_back(token); };
  int loginScenes = 0;
  int authScenes = 0;
};

TEST_F(AccountClientTest, SigningInKeepsSecretsOutOfThePlainStoreAndTheLog) {
  const log::Capture capture;
  client.login("ann", "pass word", screen, noteToken);
  EXPECT_EQ(http.oldest().url, "http://accounts.test/account/user/login");
  // The form values are percent-encoded: the plus of +86 becomes %2B and the space becomes %20,
  // not a plus sign.
  EXPECT_EQ(http.oldest().body, "countryCode=%2B86&identifier=ann&password=pass%20word");
  EXPECT_THAT(http.oldest().headers,
              ElementsAre(std::pair("AccessKeyId", "KEY"),
                          std::pair("Content-Type", "application/x-www-form-urlencoded")));
  http.answer(R"({"code":0,"token":"T1"})");

  EXPECT_THAT(tokens, ElementsAre("T1"));
  // The token reply made the client send a second request at once, which is now the oldest one and
  // carries the new token.
  EXPECT_EQ(http.oldest().headers.at("Authorization"), "T1");
  // ElementsAre matches the whole map, so a password or token written here under whatever key
  // would fail the test.
  EXPECT_THAT(store.values, ElementsAre(std::pair("vx.lastloginaccount", "ann")));
  EXPECT_EQ(capture.text(), "account/user/login 200\n");

  client.sdk_logout();
  // Answers the request still waiting from the sign-in. It comes back after the logout and must
  // open no certification scene.
  http.answer(R"({"code":1})");
  // The logout dropped the token, so there is nothing to refresh: no request goes out and the
  // login scene opens. The last account and password outlive the logout.
  client.sdk_login(screen, noteToken);
  EXPECT_THAT(http.calls, IsEmpty());
  EXPECT_EQ(loginScenes, 1);
  EXPECT_EQ(authScenes, 0);
  EXPECT_EQ(client.lastLoginAccount(), "ann");
  EXPECT_EQ(client.lastLoginPassword(), "pass word");
}

TEST_F(AccountClientTest, ARefusalOrNoiseShowsAToastAndStoresNothing) {
  const std::string network = MY_STRING("network_error");
  // A login counts only with status 200, a JSON object, a code of 0 and a token that is a string
  // without line breaks, since the token later becomes a header value. A refusal with a code shows
  // the server's own message, even when a token comes with it; the other replies show the general
  // network text.
  const std::tuple<int, const char*, std::string> cases[] = {
      {200, R"({"code":7,"message":"wrong password","token":"T"})", "wrong password"},
      {500, R"({"code":0,"token":"T"})", network},
      {200, "[1]", network},
      {200, "<html>", network},
      {200, R"({"token":"T"})", network},
      {200, R"({"code":0,"token":5})", network},
      {200, R"({"code":0,"token":"T\r\nInjected: 1"})", network},
  };
  for (const auto& [status, body, toast] : cases) {
    // The fixture lives through the whole loop, and the check below wants exactly one toast for
    // each reply.
    feedback.toasts.clear();
    client.login("ann", "secret", screen, noteToken);
    http.answer(body, status);
    EXPECT_THAT(feedback.toasts, ElementsAre(toast)) << body;
  }
  EXPECT_THAT(tokens, IsEmpty());
  EXPECT_EQ(client.lastLoginAccount() + client.lastLoginPassword() + credentials.get(Secret::Token), "");
}

TEST_F(AccountClientTest, AStoredTokenIsRefreshedOrElseTheScreenOpens) {
  credentials.set(Secret::Token, "old");
  // A refresh fails on a bad status, on a set error field or on a missing token, even if the reply
  // holds a token beside the error.
  const std::pair<int, const char*> refusals[] = {
      {401, "{}"}, {200, R"({"error":"x","token":"T"})"}, {200, "{}"}};
  for (const auto& [status, body] : refusals) {
    client.sdk_login(screen, noteToken);
    // The old token goes out again in each round, so a refused refresh must not erase it.
    EXPECT_EQ(http.oldest().headers.at("Authorization"), "old");
    http.answer(body, status);
  }
  EXPECT_EQ(loginScenes, 3);

  client.sdk_login(screen, noteToken);
  // Unlike a login, a refresh is judged by its error field: false together with a token is a
  // success, and the new token replaces the old one.
  http.answer(R"({"error":false,"token":"new"})");
  EXPECT_THAT(tokens, ElementsAre("new"));
  EXPECT_EQ(credentials.get(Secret::Token), "new");
}

TEST_F(AccountClientTest, CertificationFollowsEverySignIn) {
  // Each row gives the reply, the certification scenes it opens and the resulting age. The
  // antiIndulgence flag outweighs a stated age of 30 and yields 18; an unreadable reply also
  // yields 18 but opens no scene.
  const std::tuple<const char*, int, int> cases[] = {
      {R"({"code":0,"age":30})", 0, 30},
      {R"({"code":0,"age":30,"antiIndulgence":true})", 1, 18},
      {R"({"code":2})", 1, 18},
      {"", 0, 18},
  };
  for (const auto& [body, screens, age] : cases) {
    authScenes = 0;
    signIn();
    // signIn has used up the login reply, so this one answers the certification request that
    // followed it.
    http.answer(body);
    EXPECT_EQ(authScenes, screens) << body;
    EXPECT_EQ(client.age(), age) << body;
  }
}

TEST_F(AccountClientTest, APasswordResetHandsOnItsTicket) {
  bool changed = false;
  client.validateResetCode("139", "1234", screen, [&](const std::string& ticket) {
    // Runs inside the first answer, so the reset request is already waiting when that call
    // returns.
    client.resetPassword("139", "新-pw", ticket, screen, [&] { changed = true; });
  });
  EXPECT_EQ(http.oldest().body, "countryCode=%2B86&mobile=139&usage=reset%5Fpassword&vacode=1234");
  http.answer(R"({"code":0,"tempTicket":"tt"})");
  // Encoding works on UTF-8 bytes, so the one Chinese character becomes three escapes, and the
  // hyphen is escaped as well.
  EXPECT_EQ(http.oldest().body, "countryCode=%2B86&mobile=139&newPassword=%E6%96%B0%2Dpw&tempTicket=tt");
  http.answer(R"({"code":0})");
  EXPECT_TRUE(changed);
}

TEST_F(AccountClientTest, AFailedStartStopsThere) {
  // The callback must not run when init fails; FAIL turns such a call into a test failure.
  client.create([] { FAIL(); });
  sdk.fail("no service");
  EXPECT_THAT(sdk.calls, ElementsAre(R"(init {"publishRegion":1})"));
  EXPECT_THAT(feedback.toasts, ElementsAre("no service"));
}

TEST_F(AccountClientTest, APaymentReportsEitherOutcome) {
  std::vector<std::pair<int, std::string>> results;
  const auto pay = [&](const char* price) {
    client.sdk_pay({.product_id = "3", .price = price, .name = "Chest"}, screen,
                   [&](int result, const std::string& order) { results.emplace_back(result, order); });
  };
  pay("6");
  // The loading layer has to be up while the SDK still holds the payment.
  EXPECT_TRUE(feedback.loading);
  sdk.succeed();
  pay("0.99");
  sdk.fail("declined");

  const log::Capture capture;
  // A price that is not a number stops before the SDK: it is logged, adds no call and reports no
  // result, which is why the lists below hold two entries after three payments.
  pay("abc");
  EXPECT_TRUE(capture.contains("abcis invaild price for pay."));

  // The price arrives as text and leaves as a JSON number, so "0.99" is sent as 0.99 without
  // quotes.
  EXPECT_THAT(sdk.calls, ElementsAre(R"(pay {"price":6,"productId":"3","productName":"Chest"})",
                                     R"(pay {"price":0.99,"productId":"3","productName":"Chest"})"));
  EXPECT_THAT(results, ElementsAre(std::pair(0, "ok"), std::pair(1, "")));
  EXPECT_THAT(feedback.toasts, ElementsAre("declined"));
  EXPECT_FALSE(feedback.loading);
}

}  // namespace
}  // namespace dw::test
