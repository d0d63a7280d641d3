/*
 * Drives the dialogs for renaming, gift codes and naming a referrer, from the button to the
 * changed profile. Each test types into the one text field and sends it, then compares messages
 * and balances. The fixture starts with a new player, whose balance is read or topped up rather
 * than assumed.
 */
#include "kit/players/AccountDialogs.h"

#include <gmock/gmock.h>

#include "properties/GameData.h"
#include "session/Session.h"
#include "shell/routes/LoginRoutes.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

class AccountDialogs : public testing::Test {
 protected:
  void openFromSettings(const char* button) {
    game.app().open(route::Settings{});
    game.settle();
    game.tap(button);
  }

  void send(std::string_view text) {
    game.type("TextField", text);
    game.tap("Button_Send");
  }

  // A refusal replaces the prompt of the dialog, so a prompt that still stands means that the code
  // was accepted.
  bool refusesCode() { return game.text("Text_Dialog") != MY_STRING("ciphertext"); }

  Harness game{{.player = Player::New, .language = "en"}};
  PlayerProfile& profile = game.session().myCommon;
};

TEST_F(AccountDialogs, ARenameCanBeTriedAgainAndIsPaidOnce) {
  // Brings the balance to exactly 199, one short of the price of 200.
  game.give(ItemId("1002"), 199 - profile._jewel);
  openFromSettings("Button_Rename");
  game.tap("Button_Send");
  EXPECT_TRUE(game.sees(MY_STRING("newname")));
  send("Rook");
  EXPECT_TRUE(game.sees("Not enough"));
  EXPECT_EQ(profile._name, Harness::kGuest);

  game.give(ItemId("1002"), 301);
  // The position is taken beforehand because the button is gone once the rename succeeds. The
  // first tap does not wait for the reply, so the second may arrive while the request is under
  // way. Paid once, 199 + 301 - 200 leaves 300.
  const Vec2 button = game.pointOf("Button_Send");
  game.tapAtOnce(button);
  game.tap(button);
  EXPECT_FALSE(game.sees(MY_STRING("sandboxNameTaken")));
  EXPECT_EQ(game.text("Text_Result"), "New name: Rook");
  EXPECT_EQ(profile._jewel, 300);
  EXPECT_FALSE(game.has("Button_Send"));
}

TEST_F(AccountDialogs, AFilteredNameIsNotSent) {
  game.give(ItemId("1002"), 200);
  openFromSettings("Button_Rename");
  send("buy gold");
  EXPECT_TRUE(game.sees(MY_STRING("sensitiveWords")));
  EXPECT_EQ(profile._name, Harness::kGuest);
}

TEST_F(AccountDialogs, AGiftCodeWorksOnce) {
  const int64_t diamonds = profile._jewel;
  openFromSettings("Button_Cdkey");
  send("DAWNWARD");
  EXPECT_FALSE(refusesCode());
  game.wait(3);
  ASSERT_TRUE(game.has("LotteryHeroScene"));
  // The reward scene covers the dialog and has to be dismissed before the code can be sent again.
  game.tap(Vec2{20, 20});

  send("DAWNWARD");
  EXPECT_TRUE(refusesCode());
  EXPECT_EQ(profile._jewel, diamonds + 300);
}

TEST_F(AccountDialogs, ACodeForLeaderExperienceAloneIsNoError) {
  openFromSettings("Button_Cdkey");
  send("BOOTCAMP");
  EXPECT_FALSE(refusesCode());
  send("BOOTCAMP");
  EXPECT_TRUE(refusesCode());
}

TEST_F(AccountDialogs, OnlyDigitsNameAReferrer) {
  showRecommend(game.app());
  game.settle();
  // Empty text, a fraction, a sign, an exponent and a number too large for 64 bits are all turned
  // down with the same message.
  for (const char* text : {"", "1.5", "-3", "1e99", "99999999999999999999"}) {
    send(text);
    EXPECT_TRUE(game.sees(MY_STRING("not_right_id"))) << text;
    // Gives the last message time to go, so that it is not taken for the answer to the next text.
    game.wait(4);
  }
  send("7");
  EXPECT_TRUE(game.sees("Invited by: "));
  EXPECT_TRUE(game.has("LotteryHeroScene"));

  // After a new login the referrer must still be known, and the dialog no longer offers to send
  // one.
  game.relogin();
  showRecommend(game.app());
  game.settle();
  EXPECT_TRUE(game.sees("Invited by: "));
  EXPECT_FALSE(game.has("Button_Send"));
}

}  // namespace
}  // namespace dw
