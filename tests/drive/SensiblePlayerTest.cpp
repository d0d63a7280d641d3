// The first half hour, as a player without summons, gear, ranks or skill-ups meets it.

#include "tools/drive/SensiblePlayer.h"

#include <gtest/gtest.h>

#include "tests/support/ShippedData.h"

namespace dw {
namespace {

using Kind = Moment::Kind;

constexpr double kMinute = 60;

TEST(SensiblePlayer, EveryStartingClassHasAGoodFirstHalfHour) {
  for (const StartingChoice& choice : test::shippedData().QX_CHOOSE) {
    const Playthrough story = playSensibly(test::shippedData(), {.talent = choice.id, .minutes = 30});
    SCOPED_TRACE("class " + choice.id.str() + "\n" + story.timeline());

    const auto loss = std::ranges::find(story.moments, Kind::Lost, &Moment::kind);
    ASSERT_GT(story.moments.end() - loss, 2);
    EXPECT_GT(loss->place, (CampaignProgress{1, 15}));
    EXPECT_LT(loss->seconds, 10 * kMinute);
    EXPECT_EQ(loss[1].kind, Kind::Trained);
    EXPECT_EQ(loss[2].kind, Kind::Cleared);

    EXPECT_LT(story.stageDoneAt(2).value_or(INFINITY), 30 * kMinute);
    EXPECT_LT(story.longestStall(30 * kMinute), 3 * kMinute);

    double lastRecruit = 0;
    for (const Moment& moment : story.moments) {
      EXPECT_LT(moment.seconds - lastRecruit, 10 * kMinute);
      if (moment.kind == Kind::Joined) lastRecruit = moment.seconds;
    }
    // The 35th is "reach stage 3": no task before it held the chain up.
    EXPECT_GE(story.tasksDone, 35);
  }
}

}  // namespace
}  // namespace dw
