/*
 * Checks the player-versus-player screens and the rules behind them: mine fields, arena, ladder
 * and leaderboards. The rule tests call plain functions with fixed numbers. The screen tests share
 * a fixture with a veteran player in English, tap their way in from the main screen, and compare
 * what is shown with the session and the game data. Several change the sandbox's state or its
 * replies behind the client's back, to see how a screen copes with data that is out of date,
 * missing or unusual.
 */
#include <gmock/gmock.h>

#include "areas/pvp/ContestScene.h"
#include "areas/pvp/PVPFirstModeScene.h"
#include "areas/pvp/PVPSecondModeScene.h"
#include "areas/pvp/PVPSelectMapScene.h"
#include "areas/pvp/RankListScene.h"
#include "core/Calendar.h"
#include "core/Services.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/world/Ladder.h"
#include "protocol/envelope.proto.h"
#include "protocol/ladder.proto.h"
#include "protocol/pvp_map.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "sandbox/state/pvp.pb.h"
#include "session/Session.h"
#include "session/models/PvpState.h"
#include "session/models/UnionList.h"
#include "shell/routes/BattleRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {
namespace {

TEST(MineAnimation, PlaysFramesTwoToTheLastThenRestsThreeSecondsOnTheFirst) {
  // A stop time of -10 puts the last rest well in the past, so the animation starts on the first
  // call at time 0.
  PVPFirstModeScene::MineButton mine{.frameNum = 6, .index = 0, .stopStarttime = -10};
  std::vector<int> shown;
  double now = 0;
  for (int tick = 0; tick < 6; ++tick, now += 0.1) shown.push_back(advanceMine(mine, 1, now));
  EXPECT_EQ(shown, (std::vector<int>{2, 3, 4, 5, 6, 0}));
  // The loop steps `now` once more after its last call, so taking 0.1 off gives the time of the
  // call that ended the run. The rest holds at 2.9 seconds and is over at 3.1.
  const double rest = now - 0.1;
  EXPECT_EQ(advanceMine(mine, 1, rest + 2.9), 1);
  EXPECT_EQ(advanceMine(mine, 1, rest + 3.1), 2);
}

TEST(MineAnimation, FewerThanTwoFramesIsAStillPicture) {
  for (const int frames : {0, 1}) {
    // Forty ticks reach 3.9 seconds, past the three-second rest, so a picture that began to move
    // after the rest would be noticed.
    PVPFirstModeScene::MineButton mine{.frameNum = frames, .stopStarttime = -10};
    for (int tick = 0; tick < 40; ++tick) EXPECT_EQ(advanceMine(mine, 1, tick * 0.1), 1) << frames;
  }
}

TEST(FieldRules, TheDefenceLevelRaisesHealthByFivePercentALevel) {
  // Three levels add 15 percent: 10,000 becomes 11,500. For 999 at level 1 the result is 1048.95,
  // and the fraction is dropped, not rounded.
  EXPECT_EQ(defendedHealth(10'000, 3), 11'500);
  EXPECT_EQ(defendedHealth(999, 1), 1048);
  EXPECT_EQ(defendedHealth(10'000, 0), 10'000);
}

TEST(FieldRules, TheRefreshCountsDownToElevenSeventeenAndMidnight) {
  // The cases are seconds after the server's midnight. At a refresh time itself the count runs to
  // the next one: 11:00 gives the six hours to 17:00, not 0. One second before 11:00 or midnight
  // gives 1.
  const int64_t midnight = serverMidnight(1'799'028'000);
  const std::pair<int64_t, int64_t> cases[] = {{10 * 3600 + 3599, 1},
                                               {11 * 3600, 6 * 3600},
                                               {17 * 3600, 7 * 3600},
                                               {0, 11 * 3600},
                                               {23 * 3600 + 3599, 1}};
  for (const auto& [time, left] : cases) EXPECT_EQ(secondsToRefresh(midnight + time), left) << time;
}

TEST(LeaderboardRules, TopUpsShowAFractionOnlyWhenThereIsOne) {
  // Amounts are held in tenths, so 125 reads as 12.5 and 120 loses its empty fraction.
  EXPECT_EQ(topUpText(125), "12.5");
  EXPECT_EQ(topUpText(120), "12");
  EXPECT_EQ(topUpText(0), "0");
}

class Pvp : public testing::Test {
 protected:
  void openFields() {
    game.tap("Button_PVP");
    game.tap("Layout_Zhengzhan/Button_go");
    game.waitFor("Button_Map1");
  }

  Harness game{{.player = Player::Veteran, .language = "en"}};
  // Declared after `game`, which has to exist before this reference can be bound.
  const GameData& data = game.data();
};

TEST_F(Pvp, TheYieldCountsOpenedFieldsAndTheMinesWithoutAHolder) {
  pb::ResponsePVPMapListCommand list;
  pb::PVPMap& old = *list.add_field();
  old.set_fieldid(1);
  old.set_opened(true);
  // Four mines without a holder yield 40, so each is worth 10.
  for (const int id : {101, 102, 103, 104}) old.add_kuangdian()->set_id(id);
  EXPECT_EQ(totalYield(data, list), 40);
  // The index counts from 0, so this gives mine 104 a holder and takes its 10 away.
  old.mutable_kuangdian(3)->mutable_owner()->set_id(7);
  EXPECT_EQ(totalYield(data, list), 30);
  pb::PVPMap& closed = *list.add_field();
  // This field is not marked as opened, so its free mine adds nothing.
  closed.set_fieldid(2);
  closed.add_kuangdian()->set_id(201);
  EXPECT_EQ(totalYield(data, list), 30);
}

TEST_F(Pvp, TheArenaTargetsTheNextEquipmentStep) {
  // The steps stand at grades 2, 4 and 6. A grade that sits on a step aims at the following one,
  // as 2 aims at 4, while 6 and above stay at 6 and count as reached.
  const std::pair<int, int> cases[] = {{1, 2}, {2, 4}, {3, 4}, {4, 6}, {5, 6}, {6, 6}, {8, 6}};
  for (const auto& [grade, target] : cases) {
    const auto [step, reached] = getTargetGrade(data, grade);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->ladder, target) << grade;
    EXPECT_EQ(reached, grade >= 6) << grade;
  }
}

TEST_F(Pvp, TheHubOpensEachModeOnceUnlocked) {
  game.tap("Button_PVP");
  EXPECT_FALSE(game.has("Layout_Zhengzhan/Layout_lock"));
  game.tap("Layout_Tianti/Button_go");
  EXPECT_TRUE(game.has("PVPSecondModeScene"));
}

TEST_F(Pvp, ALockedFieldTellsWhereItOpensAndAnUnlockableOneOpens) {
  openFields();
  game.tap("Button_Map5");
  // The locked field only shows a message, which has to be closed before another field can be
  // tapped.
  EXPECT_TRUE(game.sees("Clear 50-10 to unlock"));
  EXPECT_FALSE(game.has("PVPFirstModeScene"));
  game.tap("Button_Ok");
  game.tap("Button_Map1");
  EXPECT_TRUE(game.has("PVPFirstModeScene"));
  EXPECT_TRUE(game.session().pvp._pvpData.field(0).opened());
}

TEST_F(Pvp, AnAttackOnAMineWhoseHolderChangedReloadsTheMapAndFightsNobody) {
  // Battles are settled as wins without being played, and the opponents are recorded, so an empty
  // list proves that no fight began.
  game.decideBattles({.won = true, .fight = nullptr});
  openFields();
  game.tap("Button_Map1");
  game.tap("Mine_102");
  EXPECT_TRUE(game.has("Button_Attack"));
  // Another bot has taken the mine since the map came.
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    // Both indexes count from 0: this is field 1 and its second mine, 102. The client still shows
    // the earlier holder.
    context.state<sandbox::state::Fields>().mutable_fields(0)->mutable_mines(1)->set_holder(3);
  });
  game.tap("Button_Attack");
  EXPECT_EQ(game.decidedFoes().size(), 0u);
  EXPECT_FALSE(game.has("Button_Attack"));
  EXPECT_EQ(game.session().pvp._pvpData.field(0).kuangdian(1).owner().id(), 3);
  // The reloaded map knows the new holder, so the same attack now goes through.
  game.tap("Mine_102");
  game.tap("Button_Attack");
  EXPECT_EQ(game.decidedFoes().size(), 1u);
}

TEST_F(Pvp, AHeadInAReloadedRobListOpensItsHoldersProfile) {
  openFields();
  game.tap("Button_Map1");
  game.tap("PVPMode1Scene/Button_Exchange");
  // Reloads the list, so the heads tapped below belong to rows built from the second reply.
  game.tap("Layout_Detail/Button_Attack");
  game.settle();
  ASSERT_FALSE(screen::findAll("Layout_Detail/ListView/Image_Icon").empty()) << "other players hold mines";
  game.tap("Layout_Detail/ListView/Image_Icon[1]");
  game.settle();
  EXPECT_EQ(screen::findAll("UserDetailDialog").size(), 1u);
}

TEST_F(Pvp, AFailedMapListSaysWhyAndATapAsksAgain) {
  bool cut = true;
  // Reads the command inside each request and cuts off just the map list, leaving the rest of the
  // game connected. `cut` is held by reference, so clearing it later lets the retry through
  // without touching the handler.
  game.network().intercept = [&cut](const HttpRequest& http) -> std::optional<HttpResponse> {
    pb::RequestCommand request;
    if (!cut || !request.ParseFromString(http.body) || !request.has_pvpmaplistcommand()) return std::nullopt;
    return HttpResponse{.error = "cut short"};
  };
  game.tap("Button_PVP");
  game.tap("Layout_Zhengzhan/Button_go");
  game.settle();
  EXPECT_EQ(game.text("Text_LoadFailed"), MY_STRING("network_error"));
  EXPECT_FALSE(game.has("Button_Map1"));
  cut = false;
  game.tap("Button_Retry");
  game.waitFor("Button_Map1");
  EXPECT_FALSE(game.has("Button_Retry"));
  EXPECT_FALSE(game.has("Text_LoadFailed"));
}

TEST_F(Pvp, ADoubleTapOnTheTryPurchaseBuysOnce) {
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.tap("Button_Add");
  // Shows that the purchase box is open, so that both taps fall on its pay button.
  EXPECT_EQ(game.text("Text_Pay"), "100");
  game.doubleTap("Button_Pay");
  EXPECT_EQ(game.session().myCommon._ladderPurchaseTimes, 1);
  EXPECT_FALSE(game.has("Button_Pay"));
}

TEST_F(Pvp, ADoubleTapOnTheDefenderSwapSpendsOneSwap) {
  openFields();
  game.tap("Button_Map1");
  game.tap("Mine_101");
  const int swaps = game.session().myCommon._PVPMineLeftTime;
  game.doubleTap("Button_Refresh");
  EXPECT_EQ(game.session().myCommon._PVPMineLeftTime, swaps - 1);
  // A later single tap must spend another swap: the button blocks the second half of a double tap,
  // not further use.
  game.tap("Button_Refresh");
  EXPECT_EQ(game.session().myCommon._PVPMineLeftTime, swaps - 2);
}

TEST_F(Pvp, TheFifthPurchaseIsRefusedBeforeAnyBoxOpens) {
  // Four purchases are already on record, so this one would be the fifth. It must end in a
  // message, with no box to pay in.
  game.edit([](sandbox::Context& context) { context.user.set_ladderpurchasetimes(4); });
  game.tap("Button_PVP");
  game.tap("Layout_Tianti/Button_go");
  game.tap("Button_Add");
  EXPECT_FALSE(game.has("Button_Pay"));
  EXPECT_TRUE(game.sees("You can't buy more tries today."));
}

TEST_F(Pvp, AWonArenaFightMovesTheScoreAndTheSeasonTask) {
  game.tap("Button_PVP");
  game.tap("Layout_Jinjichang/Button_go");
  game.waitFor("Rival_3");
  EXPECT_EQ(game.text("Text_Score"), "Score: 0");
  EXPECT_EQ(dynamic_cast<LoadingBar&>(game.node("LoadingBar")).percent(), 0);
  game.tap("Rival_3/Button_Challenge");
  game.wait(1);
  game.tap("Button_Skips");
  game.waitFor("Layout_Lottery", 30);
  // Closing the result returns to the arena, which has to show the new score and task progress
  // without being opened again.
  game.tap("Layout_Lottery");
  EXPECT_EQ(game.text("Text_Score"), "Score: 50");
  EXPECT_EQ(dynamic_cast<LoadingBar&>(game.node("LoadingBar")).percent(), 10);
}

TEST_F(Pvp, TheSeasonRewardIsThatOfTheBestRecordInTheRunningSeason) {
  const SeasonRow* running = getCurrentSeason(data, static_cast<int64_t>(game.clock().now()));
  ASSERT_NE(running, nullptr);
  const auto equipOf = [](const SeasonRow& season) { return season.qx.front().equipid; };
  // Picks a season whose equipment differs from the running one. With the same equipment in both,
  // the last two checks could not tell which season the screen had used.
  const auto other = std::ranges::find_if(
      data.QX_LADDERSEASON, [&](const SeasonRow& season) { return equipOf(season) != equipOf(*running); });
  ASSERT_NE(other, data.QX_LADDERSEASON.end());
  game.tap("Button_PVP");
  game.tap("Layout_Jinjichang/Button_go");
  game.waitFor("Rival_3");
  // Left and entered again below, so that the screen asks for its data after the changes.
  game.tap("ContestScene/Button_Close");
  // The record names a season other than the calendar's, and a mixed record holds the best score.
  game.server().edit(Harness::kGuest, [&](sandbox::Context& context) {
    auto& record = *context.state<sandbox::state::Contest>().mutable_record();
    record.set_season(other->season);
    record.set_score(100);
  });
  // Lets the sandbox answer first and then adds a second record with 3000 points to its reply. The
  // stored record has 100, so a screen that read just that one would show a lower reward.
  game.network().intercept = [this](const HttpRequest& http) -> std::optional<HttpResponse> {
    pb::RequestCommand request;
    if (!request.ParseFromString(http.body) || !request.has_ladderenemycommand()) return std::nullopt;
    HttpResponse answer = game.network().forward(http);
    pb::ResponseCommand reply;
    reply.ParseFromString(answer.body);
    pb::UserLadder& mixed = *reply.mutable_userladdercommand()->add_user();
    mixed.set_type(1);
    mixed.set_score(3000);
    answer.body = reply.SerializeAsString();
    return answer;
  };
  game.tap("Layout_Jinjichang/Button_go");
  game.waitFor("Rival_3");

  // The 3000 points of the added record correspond to ladder 8 in the running season's rewards.
  const ItemCount& reward = std::ranges::find(running->ladder, 8, &SeasonReward::ladder)->reward.front();
  const std::string rule = game.text("Text_Rule");
  EXPECT_THAT(
      rule, testing::HasSubstr(fmt::format("{} {}", reward.count, getInfoByItem(data, reward.itemid).name)));
  // Gives the equipment step that the rule text should name. The item must be the running
  // season's, not that of the season written in the record.
  const auto [step, reached] = getTargetGrade(data, 1);
  EXPECT_THAT(rule, testing::HasSubstr(getInfoByItem(data, equipOf(*running), step->grade).name));
  EXPECT_THAT(rule, testing::Not(testing::HasSubstr(getInfoByItem(data, equipOf(*other), step->grade).name)));
}

TEST(ContestRules, TheSeasonRewardReadsTheBestScoreOfAllRecords) {
  std::map<ContestMode, pb::UserLadder> records;
  // Without records there is no best score, and -1 keeps that apart from a score of 0.
  EXPECT_EQ(getSeasonRewardInfo(records, &pb::UserLadder::score), -1);
  records[ContestMode::Normal].set_score(400);
  // Adds a record that still has its default score of 0, which must not replace the 400.
  records[ContestMode::Mix];
  EXPECT_EQ(getSeasonRewardInfo(records, &pb::UserLadder::score), 400);
  records[ContestMode::Mix].set_score(900);
  EXPECT_EQ(getSeasonRewardInfo(records, &pb::UserLadder::score), 900);
}

TEST_F(Pvp, TheUnionTabListsTheStrongestUnionFirst) {
  game.tap("Button_menu");
  game.tap("Button_Rank");
  game.tap("Button_Help");
  const auto& unions = game.session().unions.data;
  ASSERT_GE(unions.size(), 2u);
  EXPECT_GE(unions[0].zhanli(), unions[1].zhanli());
  EXPECT_EQ(game.text("Place_1/Text_Zhanli"), std::to_string(unions[0].zhanli()));
  // The tab that is open can't be tapped, while the other one can.
  EXPECT_FALSE(game.node("Button_Help").touchEnabled());
  EXPECT_TRUE(game.node("Button_ZhanLi").touchEnabled());
}

TEST_F(Pvp, ADoubleTappedLeaderboardRowOpensOneProfile) {
  game.tap("Button_menu");
  game.tap("Button_Rank");
  game.doubleTap("Place_4");
  EXPECT_EQ(screen::findAll("UserDetailDialog").size(), 1u);
}

TEST_F(Pvp, TheTopUpTabShowsOnlyForAPlayerWhoHasPaid) {
  game.tap("Button_menu");
  game.tap("Button_Rank");
  EXPECT_FALSE(game.has("Button_Pay"));
  // Shows that the list has loaded, so the missing top-up tab is not just a screen that is still
  // empty.
  EXPECT_TRUE(game.has("Place_3"));
  game.tap("RankListScene/Button_Return");
  // Changed while the leaderboard is closed; the tab is looked for after opening it again.
  game.edit([](sandbox::Context& context) { context.user.set_rechargerecord(60); });
  game.tap("Button_menu");
  game.tap("Button_Rank");
  game.tap("Button_Pay");
  EXPECT_THAT(game.text("Place_1/Text_Zhanli"), testing::StartsWith("Top-ups: "));
}

}  // namespace
}  // namespace dw
