#include "session/net/Requests.h"

#include "battle/FightBase.h"
#include "core/Strings.h"
#include "session/account/AdMediation.h"
#include "session/account/PayInfo.h"
#include "session/models/AdData.h"
#include "session/models/PvpState.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

using RequestsTest = SessionTest;

TEST_F(RequestsTest, EachSendsItsCommandAndItsHandlerHearsOfARefusalOnlyIfItAsks) {
  FightBase fight(data);
  int calls = 0;
  const auto count = [&] { ++calls; };
  const auto refused = [&](const char* commands) {
    EXPECT_EQ(sentCommands(), commands);
    answer("errorCommand { code: 5 }");
    return std::exchange(calls, 0);
  };

  requestLadderInfo(session, screen, onReply(count));
  EXPECT_EQ(refused("ladderInfoCommand { }"), 1);
  requestSubmitLadderResult(session, fight, 2, ContestResult::Won, ContestMode::Normal, screen,
                            onReply(count));
  EXPECT_EQ(refused("submitLadderResultCommand { position: 2 ret: 0 type: 0 }"), 1);
  requestBySavingBox(session, SavingBox::Gold, screen, {}, onSuccess(count));
  EXPECT_EQ(refused(R"(buySavingBoxCommand { type: "1001" })"), 0);
  requestEquipStrengthen(session, HeroSlot{HeroId("3"), 8}, screen, onSuccess(count));
  EXPECT_EQ(refused(R"(equipStrenthenCommand { infoId: 8 heroId: "3" })"), 0);
  requestEquipStrengthen(session, TalentSlot{TalentId("2"), 0}, screen, onSuccess(count));
  EXPECT_EQ(refused(R"(equipStrenthenCommand { talentId: "2" position: 0 })"), 0);
  changeTalentEquip(session, {TalentId("2"), 1}, 0, {}, screen, count);
  EXPECT_EQ(refused(R"(talentChangeEquipCommand { id: "2" position: 1 infoId: 0 itemId: "" })"), 0);

  requestRankList(session, RankKind::Contest, screen, {}, onSuccess(count));
  answer("head {}");
  changeTalentEquip(session, {TalentId("2"), 1}, 0, {}, screen, count);
  answer("userTalentCommand {}");
  EXPECT_EQ(calls, 2);
}

TEST_F(RequestsTest, ATalentsGearChangeEndsInItsCallbackOrInItsFailureOnce) {
  int done = 0, failed = 0;
  const auto change = [&] {
    changeTalentEquip(session, {TalentId("2"), 1}, 0, {}, screen, [&] { ++done; },
                      {.onFailure = [&] { ++failed; }});
  };
  change();
  answer("errorCommand { code: 5 }");
  EXPECT_EQ(std::pair(done, failed), std::pair(0, 1));
  change();
  answer("userTalentCommand {}");
  EXPECT_EQ(std::pair(done, failed), std::pair(1, 1));
  change();
  http.answer("", 500);
  EXPECT_EQ(std::pair(done, failed), std::pair(1, 2));
}

TEST_F(RequestsTest, OpponentsAreFiledUnderTheModeThatTheReplyNames) {
  requestGetLadderEnemy(session, ContestMode::Normal, screen, {});
  answer(
      "enemyLadderCommand { enemy { type: 1 position: 3 } } userLadderCommand { user {} user { type: 1 } }");
  requestRefreshLadderEnemy(session, ContestMode::Mix, screen, {}, {});
  answer("enemyLadderCommand {}");

  const LadderData& ladder = session.pvp.LADDER_DATA;
  ASSERT_THAT(ladder.LadderEnemy, ElementsAre(Key(ContestMode::Mix)));
  EXPECT_EQ(ladder.LadderEnemy.at(ContestMode::Mix).at(0).position(), 3);
  EXPECT_THAT(ladder.userLadderCommand, ElementsAre(Key(ContestMode::Normal), Key(ContestMode::Mix)));
}

TEST_F(RequestsTest, APurchaseIsDescribedAndLogged) {
  EXPECT_FALSE(getPurchaseInfo(session, "999"));
  sendRechargeLog(session, getPurchaseInfo(session, "1").value(), RechargeStep::Failed);
  EXPECT_EQ(
      sentCommands(),
      R"(logCommand { logtype: "recharge" version: "1.0.0" currency: 0 currencyamount: 6 itemid: "1" action: 3 })");
}

class AdsTest : public SessionTest {
 protected:
  void play() {
    mediation.playAd(session, "ad_daily_mail", "12", screen, [this](const auto&) { ++replies; });
  }

  FakeSdk sdk;
  AdMediation mediation{config, sdk, feedback};
  int replies = 0;
};

TEST_F(AdsTest, AWatchedVideoIsReportedEvenWhenItsButtonIsGone) {
  config.AD_PLACEMENT_ID = "p";
  mediation.create([] {});
  sdk.succeed();
  for (const bool buttonGone : {false, true}) {
    play();
    sdk.succeed();
    EXPECT_TRUE(feedback.loading);
    if (buttonGone) screen.endLifetime();
    sdk.succeed();
    EXPECT_EQ(sentCommands(), R"(adResultCommand { id: "ad_daily_mail" param: "12" })");
    answer("head {}");
  }
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(sdk.calls.at(2), R"(showRewardVideoAd {"placementId":"p"})");
}

TEST_F(AdsTest, AVideoThatWasNotWatchedIsNotReported) {
  mediation.create([] {});
  sdk.succeed();
  play();
  sdk.fail("no fill");
  for (const char* message : {"broken", "did not finish the steps"}) {
    play();
    sdk.succeed();
    sdk.fail(message);
  }
  EXPECT_THAT(feedback.toasts, ElementsAre(MY_STRING("adLoadFail"), MY_STRING("adPlayFail")));
  EXPECT_THAT(http.calls, IsEmpty());
  EXPECT_FALSE(feedback.loading);
}

TEST_F(AdsTest, TheGameGoesOnWhenTheSdkDoesNotStart) {
  bool done = false;
  mediation.create([&] { done = true; });
  sdk.fail("no");
  play();
  EXPECT_TRUE(done);
  EXPECT_EQ(sdk.calls.size(), 1u);
  EXPECT_THAT(feedback.toasts, ElementsAre(MY_STRING("adLoadFail")));
}

TEST_F(AdsTest, TheCoolDownRunsOnTheServersClock) {
  const AdRow& ad = data.QX_AD.at("ad_summon_hero");
  EXPECT_EQ(session.ads.minutesLeft(ad), 8);
  EXPECT_EQ(session.ads.getRemainingCount(ad), 3);

  receive(R"(head { datetime: 1800000100 }
             adConfigCommand { ad { id: "ad_summon_hero" cd_sec: 1800000000 daily_limit: 2 } })");
  EXPECT_EQ(session.ads.minutesLeft(ad), 7);
  EXPECT_EQ(session.ads.getRemainingCount(ad), 2);
  clock.advance(380);
  EXPECT_EQ(session.ads.minutesLeft(ad), 0);
}

TEST_F(AdsTest, EachPlacementHasItsRule) {
  data.QX_TASK3.put({.order = 1, .view_ad = "ad_daily_task"});
  data.QX_TASK3.put({.order = 2});
  receive("userInfoCommand { user { PVPInbreakTime: 1 PVPMineLeftTime: 0 } }");
  const struct {
    const char* id;
    std::optional<std::string> param;
    std::optional<int64_t> count;
    bool visible;
  } cases[] = {
      {"ad_skip_battle", "1", 0, false}, {"ad_pvpfield_2", {}, {}, false}, {"ad_pvpfield_3", {}, {}, true},
      {"ad_raid", {}, {}, false},        {"ad_raid", {}, 0, true},         {"ad_rewardtask", {}, 1, false},
      {"ad_daily_mail", {}, {}, false},  {"ad_daily_mail", "9", {}, true}, {"ad_free_libao", "25", {}, true},
      {"ad_free_libao", "1", {}, false}, {"ad_daily_task", "1", {}, true}, {"ad_daily_task", "2", {}, false},
      {"unknown", {}, {}, true},
  };
  for (const auto& [id, param, count, visible] : cases) {
    EXPECT_EQ(session.ads.rootVisible(id, param, count), visible) << id << " " << param.value_or("");
  }
}

}  // namespace
}  // namespace dw::test
