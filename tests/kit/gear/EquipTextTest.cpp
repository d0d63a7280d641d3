/*
 * Checks the texts that describe equipment: its attribute lines, the affixes and skill of one
 * piece, and who may wear it. The attribute text reads its values through a callback, so a plain
 * map can stand behind it. The other tests use the game data of the harness.
 */
#include "kit/gear/EquipText.h"

#include <gmock/gmock.h>

#include "core/Format.h"
#include "properties/GameData.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

class EquipText : public testing::Test {
 protected:
  Harness game{{.language = "en"}};
  const GameData& data = game.data();
};

TEST_F(EquipText, AttributesFollowTheTypeAndCarryTheSlotsShare) {
  using enum Attr;
  // The number in brackets is the value times increase, rounded down: 9 at .1 gives 0 and -5 at .1
  // gives -1. Since 1.15 - 1 falls just under .15 in binary, 100 must still give 15, not 14. A
  // rating_per of 4 replaces the 2.50% that a rating of 250 gives.
  const struct {
    int type;
    double increase;
    std::map<Attr, double> values;
    const char* text;
  } cases[] = {
      {1, 0, {}, ""},
      {1, 0, {{ad, 120.9}}, "Attack +120+(0)"},
      {1, .1, {{ad, 120}, {ap, 80}, {arm, 9}}, "Attack +120+(12)\nEther +80+(8)\n\nArmor +9+(0)"},
      {11, 0, {{ad, 1}, {mr, 2}}, "Resist +2+(0)\n\nAttack +1+(0)"},
      {17, 0, {{arm, 1}, {team_ad, 2}}, "Team Attack +2+(0)\nArmor +1+(0)"},
      {1, 1.15 - 1, {{ad, 100}}, "Attack +100+(15)"},
      {1, .1, {{speed, -5}}, "Speed -5+(-1)"},
      {1, .1, {{rating, 250}}, "Crit Chance +2.50%+(0.25%)"},
      {1, 0, {{rating, 250}, {rating_per, 4}}, "Crit Chance +4.00%+(0.00%)"},
  };
  for (const auto& each : cases) {
    // An absent attribute reads as 0, and the expected texts have no line for it.
    const auto get = [&](Attr attr) { return each.values.contains(attr) ? each.values.at(attr) : 0; };
    EXPECT_EQ(attributeText(get, each.type, each.increase), each.text);
  }
  // A line without a text would log an error.
  attributeText([](Attr) { return 1; }, 1, 0);
}

TEST_F(EquipText, OnlyAnInstanceListsAffixesAndItsSkill) {
  Equipment piece;
  piece.type = 1;
  piece.affixes = {{"spi", 45}, {"no such attribute", 1}, {"duochong", 2.5}};
  piece.extra_affix = Affix{.skill = data.QX_CHARACTERISTIC_SKILL.front().skill};
  EXPECT_EQ(getEquipDes(data, piece, 10), "");

  // The number turns the definition into an owned piece. Its share of 10 is a percentage, so 45
  // gives 4, and the unknown attribute name yields no line.
  piece.infoId = 7;
  // The skill's line ends as the lines above it do, without a stop.
  EXPECT_THAT(split(getEquipDes(data, piece, 10), '\n'),
              testing::ElementsAre("Spirit +45+(4)", "Multistrike +2.50%+(0.25%)",
                                   testing::MatchesRegex("[^$]*[^$.]")));
}

TEST_F(EquipText, WearersAreTheOneHeroOrTheClasses) {
  EXPECT_EQ(wearersText(data, ItemId("10050"), 1), data.QX_M_HERO.at(HeroId("1")).name.str());
  EXPECT_EQ(wearersText(data, ItemId("10000"), 9), "Rocketeer, Specialist");
  EXPECT_EQ(wearersText(data, ItemId("10001"), 10), "All");
  EXPECT_EQ(wearersText(data, ItemId("15001"), 11), "");
}

}  // namespace
}  // namespace dw
