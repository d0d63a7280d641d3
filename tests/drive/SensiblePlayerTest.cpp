// The first hours, as a player who also summons, wears gear, ranks, learns and fights in PvP meets them.

#include "tools/drive/SensiblePlayer.h"

#include <gtest/gtest.h>

#include "tests/support/ShippedData.h"

namespace dw {
namespace {

using Kind = Moment::Kind;

constexpr double kMinute = 60;

TEST(SensiblePlayer, EveryStartingClassHasAGoodFirstHour) {
  for (const StartingChoice& choice : test::shippedData().QX_CHOOSE) {
    const Playthrough story = playSensibly(test::shippedData(), {.talent = choice.id, .minutes = 75});
    SCOPED_TRACE("class " + choice.id.str() + "\n" + story.timeline());

    const auto loss = std::ranges::find(story.moments, Kind::Lost, &Moment::kind);
    ASSERT_GT(story.moments.end() - loss, 2);
    EXPECT_GT(loss->place, (CampaignProgress{1, 15}));
    EXPECT_LT(loss->seconds, 60 * kMinute);
    // Each of the first five stages stops the squad once, until it has trained.
    for (int stage = 1; stage <= 5; ++stage) EXPECT_TRUE(story.lossOvercome(stage)) << "stage " << stage;

    // The tours' free summons come in the first minutes, and the gear is worn; the side systems follow.
    for (const auto& [feature, by] :
         std::initializer_list<std::pair<const char*, double>>{{"first summon", 10},
                                                               {"first gear summon", 10},
                                                               {"first weapon", 10},
                                                               {"first armour", 10},
                                                               {"first side mission", 20},
                                                               {"first field", 30},
                                                               {"first rank-up", 40},
                                                               {"first ladder", 75}}) {
      const auto used = std::ranges::find(story.moments, std::string_view(feature), &Moment::text);
      ASSERT_NE(used, story.moments.end()) << feature;
      EXPECT_LT(used->seconds, by * kMinute) << feature;
    }

    EXPECT_LT(story.stageDoneAt(2).value_or(INFINITY), 30 * kMinute);
    EXPECT_LT(story.longestStall(60 * kMinute), 3 * kMinute);

    double lastRecruit = 0;
    for (const Moment& moment : story.moments) {
      if (moment.seconds > 30 * kMinute) break;
      EXPECT_LT(moment.seconds - lastRecruit, 10 * kMinute);
      if (moment.kind == Kind::Joined) lastRecruit = moment.seconds;
    }
    // The 35th is "reach stage 3": no task before it held the chain up.
    EXPECT_GE(story.tasksDone, 35);
  }
}

TEST(SensiblePlayer, EveryDayOfTheFirstWeekMovesTheMainLineAndThePower) {
  // A week takes many minutes under the sanitizers: there, the first two days, each a whole login and
  // sitting.
#ifdef __SANITIZE_ADDRESS__
  constexpr int kDays = 2;
#else
  constexpr int kDays = 7;
#endif
  const Playthrough story = playSensibly(test::shippedData(), {.days = kDays});
  SCOPED_TRACE(story.timeline());
  ASSERT_EQ(story.days.size(), size_t{kDays});
  // The chores of coming back leave the campaign most of each visit.
  if (kDays >= 3) {
    EXPECT_GE(story.reachedBy(3).value_or(CampaignProgress{}), (CampaignProgress{25, 1}));
  }
  for (std::size_t day = 1; day < story.days.size(); ++day) {
    EXPECT_GT(story.days[day].tasksDone, story.days[day - 1].tasksDone) << "day " << day + 2;
    EXPECT_GT(story.days[day].power, story.days[day - 1].power) << "day " << day + 2;
  }
}

}  // namespace
}  // namespace dw
