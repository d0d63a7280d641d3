/*
 * Checks the growth rules of heroes and talents against the shipped tables: attributes by level,
 * star and rank, the costs of each step, skill caps and starting cards. Expected values are
 * written as base times factor, so a failure shows which table has moved. Questions beyond the
 * tables get the nearest row for attributes but no result for costs and steps.
 */
#include "properties/units/Growth.h"

#include <gtest/gtest.h>

#include "tests/support/ShippedData.h"

namespace dw {
namespace {

// Both members refer to the shared data, so a test that needs a different hero changes a copy.
class Growth : public testing::Test {
 protected:
  const GameData& data = test::shippedData();
  const HeroBase& hero = data.QX_M_HERO.at(HeroId("1"));
};

TEST_F(Growth, LevelGrowsSomeAttributesAndStarAndRankTheOthers) {
  const UnitAttributes grown = heroAttributes(data, hero, 13, 2, 5);
  // Health, arm and ap follow the level alone, while str takes one factor from the star and one
  // from the rank.
  EXPECT_DOUBLE_EQ(grown.health, 408 * 1.06);
  EXPECT_DOUBLE_EQ(grown.arm, 55 * 1.036);
  EXPECT_DOUBLE_EQ(grown.ap, 106 * 1.06);
  EXPECT_DOUBLE_EQ(grown.str, 24 * 1.5 * 1.2);

  HeroBase rifleman = hero;
  rifleman.position = 1;
  // Level 1 and rank 0 add nothing, so the star factor of this position stands alone.
  EXPECT_DOUBLE_EQ(heroAttributes(data, rifleman, 1, 2, 0).inte, 24 * 1.1);

  const UnitAttributes lead = talentAttributes(data, data.QX_TALENT.at(TalentId("1")), 9);
  EXPECT_DOUBLE_EQ(lead.ad, 76 * 1.49);
  EXPECT_DOUBLE_EQ(lead.vit, 33 * 1.56);
}

TEST_F(Growth, AValueBeyondItsTableCountsAsTheNearestRow) {
  const UnitAttributes beyond = heroAttributes(data, hero, 9999, 99, 99);
  EXPECT_DOUBLE_EQ(beyond.ad, 116 * 22.811);
  EXPECT_DOUBLE_EQ(beyond.spi, 20 * 8.98 * 6.6);
  // Values below the tables count as their first rows, which leave the base of 24 unchanged.
  EXPECT_DOUBLE_EQ(heroAttributes(data, hero, 0, 0, -1).str, 24);
  EXPECT_DOUBLE_EQ(talentAttributes(data, data.QX_TALENT.at(TalentId("1")), 120).health, 700 * 24.33);
}

TEST_F(Growth, EachStepCostsWhatTheRowItReachesSays) {
  // Going from 1 to 3 pays the rows of levels 2 and 3, not that of the level it starts from.
  EXPECT_EQ(heroLevelUpCost(data, 1, 3)->exp, 11 + data.QX_UPGRADE.at(3).exp);
  EXPECT_EQ(heroLevelUpCost(data, 599, 600)->exp, 483739);
  EXPECT_EQ(heroLevelUpCost(data, 599, 600)->chip, 5);
  EXPECT_FALSE(heroLevelUpCost(data, 600, 601));
  EXPECT_EQ(heroLevelCap(data, 4), 360);

  EXPECT_EQ(starStep(data, hero, 2)->cost,
            (std::vector<ItemCount>{{ItemId("26001"), 6}, {ItemId("1001"), 10000}}));
  // The number is the star to be reached, unlike nextEquipStep, which takes the present variant.
  EXPECT_EQ(starStep(data, hero, data.MAX_STAR + 1), nullptr);
  EXPECT_EQ(rankStep(data, hero, 5)->cost.back(), (ItemCount{ItemId("24001"), 10}));
  EXPECT_EQ(rankStep(data, hero, 20)->levelrequire, 500);
  EXPECT_EQ(rankStep(data, hero, 21), nullptr);
}

TEST_F(Growth, SkillsOpenWithTheirOwnersLevelAndStopAtTheirCap) {
  EXPECT_EQ(heroSkillCap(data, 1, 1), 1);
  EXPECT_EQ(heroSkillCap(data, 1, 2), 0);
  EXPECT_EQ(heroSkillCap(data, 600, 4), 0);
  EXPECT_EQ(heroSkillStep(data, hero, 3, 20)->skill_level, 20);
  EXPECT_EQ(heroSkillStep(data, hero, 3, 21), nullptr);

  EXPECT_EQ(talentSkillCap(data, 9, 1), 5);
  // The reverse of the cap: it gives the talent level at which skill 1 may reach level 3.
  EXPECT_EQ(getTalentLevelBySkill(data, 1, 3), 4);
  EXPECT_EQ(getTalentLevelBySkill(data, 6, 6), 60) << "no level opens it";
  EXPECT_EQ(talentSkillStep(data, 6, 5)->cost[0].count, 500);
  EXPECT_EQ(talentSkillStep(data, 6, 6), nullptr) << "the cap wins over the list of costs";
}

TEST_F(Growth, TheServerNamesASkillByItsSlotOrItsId) {
  // A slot number is taken as it is and 103 is found among the hero's own skills; a slot the hero
  // lacks, an id that is not his and an empty name give 0.
  const std::pair<const char*, int> cases[] = {{"2", 2}, {"103", 3}, {"4", 0}, {"201", 0}, {"", 0}};
  for (const auto& [name, slot] : cases) EXPECT_EQ(heroSkillSlot(hero, SkillId(name)), slot) << name;
}

TEST_F(Growth, TheFirstEventsGiveTheCardsOfTheStartingClass) {
  const auto cards = [&](const char* talent, const char* event) {
    std::string all;
    // Joining the ids compares their number and order as well.
    for (const ItemId& card : startingCards(data, TalentId(talent), EventId(event))) all += card.str() + " ";
    return all;
  };
  EXPECT_EQ(cards("2", "1013"), "51221 51222 ");
  EXPECT_EQ(cards("3", "1014"), "51213 51214 ");
  EXPECT_EQ(cards("", "1012"), "51004 ") << "no class means class 1";
  EXPECT_EQ(cards("9", "1012"), "51062 ") << "a class that is not on offer gets the first row";
  EXPECT_EQ(cards("2", "1015"), "");
}

}  // namespace
}  // namespace dw
