/*
 * Counts idle income over a chosen stretch of time and checks the gold, the experience and the
 * time mark that are left. The fixture sets the mark back from the harness clock, so no test has
 * to wait.
 */
#include "areas/campaign/hub/IdleIncome.h"

#include <gtest/gtest.h>

#include "core/Calendar.h"
#include "session/Session.h"
#include "session/models/CampaignState.h"
#include "session/models/ShopCache.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

struct IdleIncome : testing::Test {
  /// The gold and experience of the frame that comes `seconds` after the mark.
  std::pair<int64_t, int64_t> earned(double seconds) {
    // Both balances start from zero, so what is returned is the gain of this one count.
    profile._coin = profile._exp = 0;
    profile._GE_updateTime = game.clock().now() - seconds;
    countIdleIncome(session);
    return {profile._coin, profile._exp};
  }

  Harness game{{.player = Player::New}};
  Session& session = game.session();
  PlayerProfile& profile = session.myCommon;
};

TEST_F(IdleIncome, CountsWholeSecondsAndKeepsTheFraction) {
  session.campaign.userLevel.lootDaguan = 2;
  // Exactly one second still counts as none, and a mark in the future earns nothing.
  const std::pair<double, int64_t> cases[] = {
      {-5, 0}, {1, 0}, {1.01, 1}, {10.5, 10}, {1e9 + .5, 1'000'000'000}};
  for (const auto& [passed, counted] : cases) {
    EXPECT_EQ(earned(passed), std::pair(2 * counted, 3 * counted)) << passed;
    // The mark moves on by the counted seconds only: after 10.5 seconds, 10 are paid and 0.5 is
    // left for the next count.
    EXPECT_NEAR(game.clock().now() - *profile._GE_updateTime, passed - counted, 1e-4);
  }
  session.campaign.userLevel.lootDaguan = 999;
  EXPECT_EQ(earned(3.5).first, 0);
}

TEST_F(IdleIncome, OnlyALiveSeniorCardAndTheOwnUnionRaiseExperience) {
  struct Case {
    int cardDays;
    const char* unionId;
    int unionLevel;
    int64_t exp;
  };
  session.campaign.userLevel.lootDaguan = 2;
  for (const Case& c :
       {Case{1, "7", 10, 4}, {1, "7", 5, 3}, {0, "7", 10, 3}, {1, "", 10, 3}, {1, "7", 999, 3}}) {
    session.shops.monthCardSenior = {
        .validtime = dateText(session.getCurrentServerTime() + c.cardDays * kSecondsPerDay)};
    profile._unionId = c.unionId;
    profile.unionlevel = c.unionLevel;
    // One of the 1.5 seconds counts, which gives 2 gold and 3 experience. Only a live card
    // together with a union at level 10 makes it 4.
    EXPECT_EQ(earned(1.5), std::pair(int64_t{2}, c.exp))
        << c.cardDays << " " << c.unionId << " " << c.unionLevel;
  }
  game.step();
  game.tap("Image_Bonus");
  EXPECT_TRUE(game.sees("+10%"));
}

}  // namespace
}  // namespace dw
