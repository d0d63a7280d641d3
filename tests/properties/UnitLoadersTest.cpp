/*
 * Checks what is derived from raw rows after loading: hero skills by slot, cleaned state lists,
 * numbers parsed from ids and chain groups. Most tests load one small JSON table through the same
 * helper, which also rebuilds the derived tables, and then read the results. Real data is not
 * involved, so each row can hold exactly the odd case that is meant.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "properties/propertiesLoader.h"

namespace dw {
namespace {

GameData withTable(std::string_view name, std::string_view json) {
  GameData data;
  // The order matters: this fills only the raw table, and the tables that the tests read, such as
  // QX_M_HERO for QX_HERO, are built from it by reindex.
  replaceTable(data, name, json);
  reindex(data);
  return data;
}

TEST(UnitLoaders, AHeroSkillFillsTheSlotThatItNames) {
  // The unlock number is the slot. Entries a and c both name slot 3, so c replaces a, and d names
  // slot 6, which gives no skill.
  const GameData data = withTable("QX_HERO", R"([{
    "id":"7","normal_attack":"1","skeleton_model":"ak","chip":"21007","quality":4,"position":0,
    "health":1,"str":1,"inte":1,"vit":1,"spi":1,"ad":1,"ap":1,"arm":1,"mr":1,
    "skill":[{"skillid":"a","unlock":3},{"skillid":"b","unlock":1},{"skillid":"c","unlock":3},
             {"skillid":"d","unlock":6}]}])");
  const HeroBase& hero = data.QX_M_HERO.at(HeroId("7"));

  EXPECT_EQ(hero.SKILL(1)->skillid, "b");
  EXPECT_EQ(hero.SKILL(3)->skillid, "c") << "the later entry wins";
  // Asking for an empty slot or for one outside the range returns null, so callers need no range
  // check of their own.
  for (const int slot : {0, 2, 5, 6}) EXPECT_EQ(hero.SKILL(slot), nullptr) << slot;
  // Left out of the row, handbook becomes -1, which differs from the 1 that marks a hero for the
  // handbook checks.
  EXPECT_EQ(hero.handbook, -1);
  EXPECT_EQ(getCharImgPath(hero), "avatar/ak.png");
}

TEST(UnitLoaders, ASkillDropsAStateEntryThatNamesNoState) {
  GameData data = withTable("QX_SKILL", R"([
    {"id":"5","rate":10,"rate_lv":2,"condition":4,"con1":"37","state":[
      {"staterate":"100","statetarget":0},
      {"addstate":"70","staterate":"5*lv","statelayer":"2","statetarget":0},
      {"addstate":"70","trigger":9,"staterate":"30","statelayer":"12","statetarget":0}]},
    {"id":"6","icon":"axe","special":"3","damage_function":"5001"}])");
  // The helper has already built the derived tables once. Building them again must give the same
  // result and not append the states a second time, which the size below would show.
  reindex(data);
  const SkillBase& skill = data.QX_M_SKILL.at(SkillId("5"));

  ASSERT_EQ(skill.STATE.size(), 2u);
  EXPECT_EQ(skill.STATE[0].staterate.evaluate({.lv = 4}), 20);
  EXPECT_EQ(skill.STATE[0].addstateNumber, 70) << "parsed once, for the battle";
  // An absent special or skillbenefit gives the number 0.
  EXPECT_EQ(std::tuple(skill.idNumber, skill.specialNumber, skill.skillbenefitNumber), std::tuple(5, 0, 0));
  // The value is the layer text of the entry with trigger 9, although another entry for the same
  // state comes before it. The summon below has no such entry and gives nothing.
  EXPECT_EQ(skill.knockDownValue(), "12");
  // The rate grows with the level: 10 plus 2 times 3 is 16.
  EXPECT_EQ(skill.get_rate(3), 16);
  EXPECT_EQ(skill.con1.state(), "37");
  EXPECT_EQ(skill.count, -1);
  EXPECT_EQ(skill.iconPath(), "skill/5.png");

  const SkillBase& summon = data.QX_M_SKILL.at(SkillId("6"));
  // For a skill with special 3 the damage column does not hold a formula but the id of the enemy
  // it summons.
  EXPECT_EQ(summon.minion(), "5001");
  EXPECT_EQ(summon.specialNumber, 3);
  EXPECT_EQ(summon.knockDownValue(), std::nullopt);
  EXPECT_EQ(summon.iconPath(), "skill/axe.png");
}

TEST(UnitLoaders, AStateLineHoldsAChanceForResourcesAndAFilterOtherwise) {
  // The meaning of para2 depends on the attribute: for rageup and manataken it is a chance, and an
  // empty one means 100; for the others it is a filter. The name must match as a whole, so
  // rageupper is a filter. The line without a stateid is dropped, which leaves four of five.
  const GameData data = withTable("QX_STATE", R"([{"id":"9","special":"40916","state":[
    {"stateid":"44","statename":"dotup","para1":"1","para2":"30"},
    {"stateid":"45","statename":"rageup","para1":"1","para2":"12.5"},
    {"stateid":"50","statename":"manataken","para1":"1","para2":""},
    {"statename":"ad","para1":"1"},
    {"stateid":"51","statename":"rageupper","para1":"1","para2":"101"}]}])");
  const StateBase& state = data.QX_M_STATE.at(StateId("9"));
  const std::vector<StateLine>& lines = state.STATE;

  const std::vector<std::tuple<std::optional<double>, std::string, int>> expected = {
      {std::nullopt, "30", 30}, {12.5, "", 0}, {100, "", 0}, {std::nullopt, "101", 101}};
  // Must stop the test when the sizes differ, since the loop indexes both lists.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(std::tuple(lines[i].rate, lines[i].skillbenefit.str(), lines[i].skillbenefitNumber),
              expected[i])
        << i;
  }
  EXPECT_EQ(std::pair(state.idNumber, state.specialNumber), std::pair(9, 40916));
}

TEST(UnitLoaders, AScriptedRowIsFoundByTheNumberOfItsId) {
  // An id counts as a number only if it is written plainly, so "08" is not found under 8. A failed
  // lookup yields a row with an empty formula instead of throwing.
  const GameData data = withTable("QX_SPECIALSTATE", R"([
    {"id":"40119","function1":"2"},{"id":"08","function1":"3"},{"id":"kindled","function1":"4"}])");
  EXPECT_EQ(data.specialState(40119).function1.text(), "2");
  EXPECT_TRUE(data.specialState(8).function1.empty()) << "the id is no plain number";
  EXPECT_TRUE(data.specialState(7).function1.empty());
  EXPECT_TRUE(data.specialSkill(40119).function1.empty()) << "skills have a table of their own";
}

TEST(UnitLoaders, StatesFallIntoChainGroupsById) {
  using enum SkillType;
  // Each group covers nine ids, and the multiples of ten between them belong to none. The cases
  // sit on both edges of each range.
  const std::pair<const char*, std::optional<SkillType>> cases[] = {{"1", ChainAilment},
                                                                    {"9", ChainAilment},
                                                                    {"10", {}},
                                                                    {"11", ChainWeakening},
                                                                    {"19", ChainWeakening},
                                                                    {"20", {}},
                                                                    {"21", ChainControl},
                                                                    {"29", ChainControl},
                                                                    {"30", {}},
                                                                    {"31", {}},
                                                                    {"", {}}};
  for (const auto& [id, group] : cases) EXPECT_EQ(CHECK_STATE_EFFECT(StateId(id)), group) << id;
}

}  // namespace
}  // namespace dw
