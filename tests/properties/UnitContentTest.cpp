// What the battle and the screens take for granted about heroes, skills and enemies.

#include <gtest/gtest.h>

#include <set>

#include "properties/units/Growth.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

class UnitContent : public testing::Test {
 protected:
  // Gathers the ids of the states that some skill applies, so that tests can ask whether a state
  // can occur through a skill at all.
  std::set<std::string> appliedStates() const {
    std::set<std::string> ids;
    for (const SkillBase& skill : data.QX_M_SKILL) {
      for (const SkillState& entry : skill.STATE) ids.insert(entry.addstate.str());
    }
    return ids;
  }

  const GameData& data = test::shippedData();
};

// Reports the first place where a column gets smaller. All columns of one call must have the same
// type, because Value is deduced once for the whole list.
template <class Row, class Value>
void expectNeverFalls(const Table<Row>& table, std::initializer_list<Value Row::*> columns) {
  for (const auto column : columns) {
    // Finds the first row that is greater than the one after it, so equal neighbours pass. For the
    // values 3, 5, 4 it stops at the 5, and the message says row 2.
    const auto fall = std::ranges::adjacent_find(table, std::greater(), column);
    EXPECT_EQ(fall, table.end()) << table.name() << " falls after row " << fall - table.begin() + 1;
  }
}

TEST_F(UnitContent, EveryHeroIsSomebodyWithCardsAndShards) {
  std::set<std::string> names, looks;
  for (const HeroBase& hero : data.QX_M_HERO) {
    SCOPED_TRACE(hero.id.str());
    // Both languages share one set, so a name may not return in the other language either, not
    // even for the same hero.
    EXPECT_TRUE(names.insert(hero.name.source()).second && names.insert(hero.name.english()).second);
    EXPECT_TRUE(looks.insert(getCharImgPath(hero)).second);
    EXPECT_FALSE(data.QX_ENEMY.contains(EnemyId(hero.id.str())))
        << "the battle screen tells them apart by id";
    EXPECT_EQ(hero.buffskill.size(), 5u);
    for (int star = 1; star <= 7; ++star)
      EXPECT_EQ(data.QX_HEROLOOT.at(heroCardId(hero.id, star)).heroid, hero.id);
    if (hero.handbook == 1) {
      // The shard id is computed from the hero id, so hero 7 must have shard 21007.
      EXPECT_EQ(hero.chip.number(), 21000 + hero.id.number()) << "what a hero-choice prop sends";
    }
    // The battle never reads `branchskill`; it acts because the first skill brings it.
    if (const HeroSkill* first = hero.SKILL(1)) {
      // Heroes without a skill in slot 1 are left out. For the others the first unlock must exist,
      // since at throws on an empty list.
      EXPECT_EQ(data.QX_M_SKILL.at(first->skillid).UNLOCK.at(0).sk_add, hero.branchskill);
    }
  }
}

TEST_F(UnitContent, NoSkillCanStallOrWasteItself) {
  for (const SkillBase& skill : data.QX_M_SKILL) {
    SCOPED_TRACE(skill.id.str());
    // Only skills that are drawn or chained are held to the rules below; other types may break
    // them.
    const bool drawn = skill.skilltype == SkillType::Ordinary || skill.skilltype == SkillType::Super;
    if (drawn || isChain(skill.skilltype)) {
      EXPECT_GT(skill.power, 0);
      EXPECT_NE(skill.special, "3") << "it would deal its minion's id as damage";
      // A skill counts as limited by a positive count or by this special, whatever its count says.
      const bool limited = skill.count > 0 || skill.special == "1103";
      EXPECT_FALSE(limited && !skill.STATE.empty()) << "its last use would apply no states";
    }
    if (skill.special == "3") {
      // This holds for summoning skills of every type: the minion must be a known enemy and must
      // start with health.
      EXPECT_GT(data.QX_ENEMY.at(skill.minion()).health, 0);
    }
  }
  // Only level 40 is evaluated. It covers the lower levels as long as the formula does not fall
  // with the level, so a new formula of another shape needs more samples.
  EXPECT_LT(data.QX_SPECIALSKILL.at("40316").function1.evaluate({.lv = 40}), 100) << "chains would never end";
}

TEST_F(UnitContent, DescriptionsHaveValuesAndEndTheirColours) {
  for (const SkillBase& skill : data.QX_M_SKILL) {
    for (const std::string& text : {skill.des.source(), skill.des.english()}) {
      SCOPED_TRACE(text);
      // The values themselves do not matter here, only that no formula in the text fails to
      // evaluate.
      EXPECT_EQ(fillFormulas(text, {.lv = 7}).failed, 0);
      // The last colour tag must be the one that ends with w, otherwise the colour would run on. A
      // text that ends in a bare dollar sign fails too, since the character read after it is the
      // terminating null.
      const size_t lastTag = text.rfind('$');
      EXPECT_TRUE(lastTag == std::string::npos || text[lastTag + 1] == 'w');
    }
  }
}

TEST_F(UnitContent, EveryCodedBehaviourIsInPlay) {
  std::set<std::string> specials;
  std::set<int> types;
  std::set<std::pair<int, int>> conditions;
  for (const SkillBase& skill : data.QX_M_SKILL) {
    specials.insert(skill.special);
    types.insert(static_cast<int>(skill.skilltype));
    // The number of con1 is only kept for conditions up to OwnHp. For the later ones it is
    // recorded as 0, so that all their uses fall together into one pair such as 4 and 0.
    const bool compares = skill.condition <= SkillCondition::OwnHp;
    conditions.emplace(static_cast<int>(skill.condition), compares ? skill.con1.number : 0);
  }
  for (const char* code : {"3", "4", "1103", "3005", "4302", "40316", "4108", "20155"}) {
    EXPECT_TRUE(specials.contains(code)) << "special " << code;
  }
  for (const int type : {0, 1, 2, 3, 4, 5, 8, 11, 12}) EXPECT_TRUE(types.contains(type)) << "type " << type;
  const std::set<std::pair<int, int>> coded = {{1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1},
                                               {3, 0}, {3, 1}, {4, 0}, {5, 0}};
  // This is a subset test: the tables may hold further pairs, but each listed one must occur. It
  // needs sorted input, which both sets provide.
  EXPECT_TRUE(std::ranges::includes(conditions, coded));

  const std::set<std::string> applied = appliedStates();
  for (const int id :
       {23,    50,    61,    70,    81,    82,    93,    100,   1107,  20156, 20158,  30008, 30009,
        30038, 30047, 40119, 40120, 40516, 40519, 40916, 40917, 40918, 41044, 100000, 100010}) {
    EXPECT_TRUE(applied.contains(std::to_string(id))) << "state " << id;
  }
  for (const StateBase& state : data.QX_M_STATE) {
    // Applies only to states numbered up to 100 that have a picture; others may exist without a
    // skill that applies them.
    const bool shown = state.id.number() <= 100 && !state.img.empty();
    EXPECT_TRUE(!shown || applied.contains(state.id.str())) << "nothing applies state " << state.id.str();
  }
}

TEST_F(UnitContent, AStateLineNamesItsAttributeTwiceAlike) {
  for (const StateBase& state : data.QX_M_STATE) {
    for (const StateLine& line : state.STATE) {
      // The attribute is written in the line and again in the table behind its stateid. The line
      // may use the listed attribute or its percent form, and an unknown stateid throws.
      const Attr listed = data.QX_COMMON_STATE.at(line.stateid).name;
      EXPECT_TRUE(line.statename == listed || line.statename == percentOf(listed)) << state.id.str();
    }
  }
}

TEST_F(UnitContent, CurvesHaveTheirLengthAndNeverFall) {
  EXPECT_EQ(data.QX_UPGRADE.count(), 600);
  EXPECT_EQ(data.QX_TALENTUPGRADE.count(), 60);
  EXPECT_EQ(data.QX_LVATTRIBUTE.count(), 800);
  EXPECT_EQ(data.MAX_STAR, 9);

  // The experience column is checked in a call of its own, because a call accepts columns of one
  // type only.
  expectNeverFalls(data.QX_UPGRADE, {&UpgradeRow::exp});
  expectNeverFalls(data.QX_UPGRADE, {&UpgradeRow::health, &UpgradeRow::arm, &UpgradeRow::ad});
  expectNeverFalls(data.QX_TALENTUPGRADE, {&TalentUpgradeRow::talentexp});
  using Level = LevelAttributeRow;
  expectNeverFalls(data.QX_LVATTRIBUTE,
                   {&Level::health, &Level::team_ad, &Level::arm, &Level::str, &Level::vit});
  expectNeverFalls(data.QX_PVPLEVEL, {&PvpLevelRow::level});
  expectNeverFalls(data.QX_MAPLEVEL_IPOWER, {&MapItemPowerRow::ipower});
}

}  // namespace
}  // namespace dw
