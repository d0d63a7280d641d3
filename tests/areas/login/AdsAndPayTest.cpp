/*
 * Checks when a rewarded video and a payment count, by driving their screens and reading the
 * outcome from callbacks and the player's balance. The ad tests put a button on the dialog layer,
 * tap through the video and count the played events. The payment test looks at both the result
 * code and the diamonds that a later query delivers, since a code alone would not show that the
 * order reached the sandbox.
 */
#include <gmock/gmock.h>

#include "kit/dialogs/Dialog.h"
#include "kit/rewards/AdButton.h"
#include "protocol/envelope.proto.h"
#include "protocol/recharge.proto.h"
#include "session/Session.h"
#include "session/account/AccountClient.h"
#include "session/account/PayInfo.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"

namespace dw {
namespace {

class Ads : public testing::Test {
 protected:
  // The layer takes over the button and the caller gets a reference for further set-up. Tests
  // reach it by the name "Offer", and each played event raises `played`.
  AdButton& addButton(const char* adId) {
    auto button = std::make_unique<AdButton>(game.app());
    button->setName("Offer").setStyle("ad").setCustomProperty(adId).setPosition(320, 640);
    button->addPlayedEventListener([this](const auto&) { ++played; });
    return dialogLayer(game.app()).add(std::move(button));
  }

  // Waits for the claim button, which is there once the video has run to its end.
  void watch(const char* button = "Offer/ADInnerButton") {
    game.tap(button);
    game.waitFor("AdVideo/Button_Claim");
    game.tap("AdVideo/Button_Claim");
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  int played = 0;
};

TEST_F(Ads, OnlyAVideoWatchedToItsEndAndAcceptedCounts) {
  AdButton& button = addButton("ad_summon_hero");
  button.setPreCheck([] { return false; });
  game.tap("Offer/ADInnerButton");
  EXPECT_FALSE(game.has("AdVideo"));
  button.setPreCheck([] { return true; });

  game.tap("Offer/ADInnerButton");
  // Closed before the end: no message and no played event.
  game.tap("AdVideo/Button_Close");
  EXPECT_FALSE(game.has("Toast"));
  EXPECT_EQ(played, 0);

  watch();
  EXPECT_EQ(played, 1);
  EXPECT_EQ(game.text("Offer/AdTimesText"), "Left today: 2/3");
  EXPECT_EQ(game.text("Offer/ADCDText"), "8 min");

  watch();  // The server refuses it during the cool-down.
  EXPECT_TRUE(game.has("Toast"));
  EXPECT_EQ(played, 1);

  // Skips the eight minutes shown above, 8 * 60 = 480 seconds.
  game.skip(480);
  game.wait(10.1);
  EXPECT_FALSE(game.has("Offer/ADCDGroup"));
  watch();
  game.skip(480);
  watch();
  // Four videos were watched but the refused one did not use up a try, so the third success is
  // what reaches the limit of three and disables the button.
  EXPECT_EQ(played, 3);
  EXPECT_FALSE(game.node("Offer/ADInnerButton").enabled());
}

TEST_F(Ads, AnAdThatAsksFirstIsPaidEvenWhenItsButtonHasGone) {
  const ItemId tickets("28002");
  const int64_t before = game.session().getCount(tickets);
  AdButton& button = addButton("ad_skip_battle");
  EXPECT_FALSE(button.visible());
  button.show();
  game.tap("Offer/ADInnerButton");
  game.tap("CancelButton");
  EXPECT_FALSE(game.has("AdVideo"));

  game.tap("Offer/ADInnerButton");
  game.tap("Layout_MsgBox/ADInnerButton");
  // The button goes away while its video is still to come. The tickets must arrive all the same,
  // but its listener is not called, so `played` stays 0.
  button.remove();
  game.waitFor("AdVideo/Button_Claim");
  // Unlike the early close in the test above, this one comes after the video has ended, so the
  // reward is paid without a claim.
  game.tap("AdVideo/Button_Close");
  EXPECT_EQ(game.session().getCount(tickets), before + 30);
  EXPECT_EQ(played, 0);
}

TEST(Pay, OnlyAnOrderThatReachedTheSandboxSucceeds) {
  Harness game({.player = Player::Veteran});
  Session& session = game.session();
  const auto buy = [&](const char* button) {
    // Stays -1 if the callback never runs, which keeps a missing answer apart from 0 for success
    // and 1 for a cancelled or failed payment.
    int result = -1;
    game.app().account().sdk_pay(getPurchaseInfo(session, "1").value(), session,
                                 [&](int code, const std::string&) { result = code; });
    game.settle();
    game.tap(button);
    EXPECT_FALSE(game.has("PaySheet") || game.has("Loading"));
    return result;
  };
  // Asks the server about the order and returns how far the balance moved.
  const auto diamondsDelivered = [&] {
    const int64_t before = session.myCommon._jewel;
    Request request = session.netcmd.reset();
    request->mutable_queryrechargecommand()->set_orderid("ok");
    session.netcmd.postRequest(std::move(request));
    game.settle();
    return session.myCommon._jewel - before;
  };

  EXPECT_EQ(buy("Button_Cancel"), 1);
  game.network().intercept = [](const auto&) { return HttpResponse{.status = 200, .body = "[noise"}; };
  EXPECT_EQ(buy("Button_Pay"), 1);
  // Cleared before the query, which would otherwise get the same unreadable body and prove nothing
  // about the order.
  game.network().intercept = nullptr;
  EXPECT_EQ(diamondsDelivered(), 0);

  EXPECT_EQ(buy("Button_Pay"), 0);
  EXPECT_GE(diamondsDelivered(), 60);
}

}  // namespace
}  // namespace dw
