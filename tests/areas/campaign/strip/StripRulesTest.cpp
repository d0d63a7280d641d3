/*
 * Checks the rules behind the strip as plain function calls, without a harness or a server.
 * Titles, next steps and rewards are worked out from the shipped game data, while the bag order
 * and the dealing of fire use small records made up here.
 */
#include <gmock/gmock.h>

#include "areas/campaign/hormones/Hormones.h"
#include "areas/campaign/idle/IdleRecord.h"
#include "core/Random.h"
#include "properties/units/Growth.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

TEST(StripRules, TitleProgressAndMainButton) {
  const GameData& data = test::shippedData();
  const int last = data.QX_DAGUAN.count();
  int gate = 1;
  while (fightLevelNeeded(data, gate + 1) < 2) ++gate;
  // A record holds the stage reached, the events cleared there and the stage now shown, so {5, 3,
  // 2} is titled "2." and has to catch up. The percentage runs from 0 at no events to 100 at 29
  // cleared, and is absent once all 30 are done. At the gate, the fight level alone turns Barred
  // into Advance.
  const struct {
    IdleRecord record;
    int fightLevel;
    std::string title;
    std::optional<double> percent;
    CampaignStep step;
  } cases[] = {
      {{1, 0, 1}, 1, "1-1.", 0, CampaignStep::Event},
      {{1, 29, 1}, 1, "1-30.", 100, CampaignStep::Event},
      {{1, 30, 1}, 1, "1.", {}, CampaignStep::Advance},
      {{5, 3, 2}, 1, "2.", {}, CampaignStep::CatchUp},
      {{gate, chainLength(data, gate), gate}, 1, std::to_string(gate) + ".", {}, CampaignStep::Barred},
      {{gate, chainLength(data, gate), gate}, 2, std::to_string(gate) + ".", {}, CampaignStep::Advance},
      {{last, chainLength(data, last), last}, 10, "80.", {}, CampaignStep::Finished},
      {{999, 0, 999}, 1, "999.", {}, CampaignStep::Finished},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.title);
    EXPECT_THAT(stageProgress(data, test.record).title, StartsWith(test.title));
    EXPECT_EQ(stageProgress(data, test.record).percent, test.percent);
    EXPECT_EQ(nextStep(data, test.record, test.fightLevel), test.step);
  }
}

TEST(StripRules, TheBagListsTheIdledStageFirst) {
  IdleRecord record{.lootDaguan = 3};
  // Stage 3 is the idled one, so 10002 and 10004 lead in rising order, ahead of 10001 although its
  // number is lower.
  for (const auto& [order, stage] : {std::pair{10004, 3}, {10003, 1}, {10001, 2}, {10002, 3}}) {
    record.events.push_back({.order = order, .daguan = stage});
  }
  sortBag(record);
  std::vector<int> orders;
  for (const EventRecord& event : record.events) orders.push_back(event.order);
  EXPECT_THAT(orders, ElementsAre(10002, 10004, 10001, 10003));
}

TEST(StripRules, RewardsAreTheEventsOwnAfterTheStartingHeroesOrElseTheStages) {
  const GameData& data = test::shippedData();
  const TalentId first("2");
  const EventRewards noodles = eventRewards(data, newEvent(data, EventId("1013"), 1), first);
  const std::vector<ItemId> cards = startingCards(data, first, EventId("1013"));
  EXPECT_TRUE(noodles.sure);
  // Taking the first two of a shorter list would be undefined, so this has to stop the test. The
  // third item shows that something follows the two cards.
  ASSERT_GE(noodles.items.size(), 3u);
  EXPECT_THAT(std::span(noodles.items).first(2), ElementsAre(ItemCount{cards[0], 1}, ItemCount{cards[1], 1}));

  const EventRewards plain = eventRewards(data, newEvent(data, EventId("1002"), 2), first);
  EXPECT_FALSE(plain.sure);
  EXPECT_EQ(plain.items.size(), data.QX_DAGUAN.at(2).lootlist.size());
}

TEST(StripRules, FireStaysWithItsMemberAndNeverExceedsTheDoses) {
  const std::vector<int64_t> members = {0, 7, 9};
  // The dealing is random, so the limits are tried over 30 seeds.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    Random random(seed);
    FireLevels levels = dealFire({{7, 2}, {8, 1}}, members, 6, random);
    // Member 7 keeps its 2 and 8, no longer a member, is dropped. With at most 3 on the others, 5
    // of the 6 doses burn at the most.
    EXPECT_EQ(levels[7], 2);
    EXPECT_FALSE(levels.contains(8));
    EXPECT_LE(levels[0] + levels[9], 3);
    // Without doses even a kept fire goes out, yet each member still has an entry, at zero.
    EXPECT_EQ(dealFire(levels, members, 0, random), (FireLevels{{0, 0}, {7, 0}, {9, 0}}));
  }
}

}  // namespace
}  // namespace dw
