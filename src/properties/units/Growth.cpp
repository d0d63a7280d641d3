/*
 * Computes the attributes, caps and costs of growth, and the starting hero cards, from the tables
 * of a const GameData, and keeps no state of its own. Attributes and the caps by level or star go
 * through `nearest` and `nearestStar`, which clamp, and throw std::out_of_range when there is no
 * row to clamp to. Single steps go through exact lookups that give null instead.
 */
#include "properties/units/Growth.h"

#include "properties/GameData.h"

namespace dw {
namespace {

/// An entry of a list that the game counts from 1.
template <class T>
const T* entry(const std::vector<T>& list, int number) {
  return number >= 1 && number <= static_cast<int>(list.size()) ? &list[number - 1] : nullptr;
}

// The first and last row serve as the ends, so rows must ascend by key, and a gap between them
// throws. With levels 1 to 80, a key of 95 reads row 80. An empty table has no ends, so its key
// goes to `at` unchanged, which throws with the table's name.
template <class Row>
const Row& nearest(const Table<Row>& table, int key) {
  return table.at(table.empty() ? key : std::clamp(key, table.front().rowKey(), table.back().rowKey()));
}

const StarStep& nearestStar(const GameData& data, int position, int star) {
  const std::vector<StarStep>& stars = data.HERO_STAR.at(position).stars;
  // Star 0 reads index 0, and star 9 of six reads index 5. An empty list also ends at index 0,
  // where `at` throws.
  return stars.at(std::max(1, std::min(star, static_cast<int>(stars.size()))) - 1);
}

int capOf(const std::vector<SkillCap>& caps, int slot) {
  const SkillCap* cap = entry(caps, slot);
  return cap ? cap->level : 0;
}

// Takes the first row in file order whose cap suffices, so levels must ascend for it to be the
// lowest.
template <class Row>
int levelForSkill(const Table<Row>& levels, int slot, int skillLevel) {
  for (const Row& row : levels) {
    if (capOf(row.skilllevel, slot) >= skillLevel) return row.level;
  }
  // The row count equals the highest level only while levels run from 1 without gaps.
  return levels.count();
}

template <class Row>
const SkillStep* skillStep(const Row* costs, int finalCap, int skillLevel) {
  // A slot without a final cap arrives as 0, so no step from 1 up passes. The step is picked by
  // its place in the list, not by its `skill_level`.
  return costs && skillLevel <= finalCap ? entry(costs->skills, skillLevel) : nullptr;
}

template <class Base, class Level>
UnitAttributes grownByLevel(const Base& base, const Level& up) {
  // Filled by position, so the order of members in UnitAttributes matters; str, inte, vit and spi
  // stay 0 until the caller sets them.
  return {base.health * up.health, base.arm * up.arm, base.mr * up.mr, base.ad * up.ad, base.ap * up.ap};
}

}  // namespace

// Level scales health, arm, mr, ad and ap; rank and star together scale the other four, so str 10
// with factors 1.5 and 2 becomes 30.
UnitAttributes heroAttributes(const GameData& data, const HeroBase& hero, int level, int star, int rank) {
  const RankValueRow& byRank = nearest(data.QX_RANKVALUE, rank);
  const StarStep& byStar = nearestStar(data, hero.position, star);
  UnitAttributes grown = grownByLevel(hero, nearest(data.QX_UPGRADE, level));
  grown.str = hero.str * byRank.str * byStar.str;
  grown.inte = hero.inte * byRank.inte * byStar.inte;
  grown.vit = hero.vit * byRank.vit * byStar.vit;
  grown.spi = hero.spi * byRank.spi * byStar.spi;
  return grown;
}

UnitAttributes talentAttributes(const GameData& data, const TalentBase& talent, int level) {
  const TalentUpgradeRow& up = nearest(data.QX_TALENTUPGRADE, level);
  UnitAttributes grown = grownByLevel(talent, up);
  grown.str = talent.str * up.str;
  grown.inte = talent.inte * up.inte;
  grown.vit = talent.vit * up.vit;
  grown.spi = talent.spi * up.spi;
  return grown;
}

int heroLevelCap(const GameData& data, int star) {
  // Class 1 stands for all of them, so the classes must agree on `maxlevel` at each star.
  return nearestStar(data, 1, star).maxlevel;
}

std::optional<LevelUpCost> heroLevelUpCost(const GameData& data, int from, int to) {
  // Equal levels pass and cost zero.
  if (from < 1 || to < from || to > data.QX_UPGRADE.count()) return std::nullopt;
  LevelUpCost cost;
  // Each row holds the price of reaching it, so going from 1 to 3 adds rows 2 and 3.
  for (int level = from + 1; level <= to; ++level) {
    const UpgradeRow& row = data.QX_UPGRADE.at(level);
    cost.exp += row.exp;
    cost.chip += row.chip;
  }
  return cost;
}

const StarStep* starStep(const GameData& data, const HeroBase& hero, int star) {
  const HeroStarRow* row = data.HERO_STAR.find(hero.position);
  return row ? entry(row->stars, star) : nullptr;
}

const RankStep* rankStep(const GameData& data, const HeroBase& hero, int rank) {
  const HeroRankRow* row = data.HERO_RANK.find(hero.position);
  return row ? entry(row->ranklist, rank) : nullptr;
}

int heroSkillCap(const GameData& data, int heroLevel, int slot) {
  return capOf(nearest(data.QX_UPGRADE, heroLevel).skilllevel, slot);
}

std::optional<int64_t> talentExpToNext(const GameData& data, int level) {
  // Looking for the row above doubles as the test for the top level.
  const TalentUpgradeRow* next = data.QX_TALENTUPGRADE.find(level + 1);
  return next ? std::optional(next->talentexp) : std::nullopt;
}

int talentSkillCap(const GameData& data, int talentLevel, int row) {
  return capOf(nearest(data.QX_TALENTUPGRADE, talentLevel).skilllevel, row);
}

int getLevelBySkill(const GameData& data, int slot, int skillLevel) {
  return levelForSkill(data.QX_UPGRADE, slot, skillLevel);
}

int getTalentLevelBySkill(const GameData& data, int row, int skillLevel) {
  return levelForSkill(data.QX_TALENTUPGRADE, row, skillLevel);
}

const SkillStep* heroSkillStep(const GameData& data, const HeroBase& hero, int slot, int skillLevel) {
  // The cost list goes by the hero's quality; the slot only decides the cap.
  return skillStep(data.HERO_SKILL_UPGRADE.find(hero.quality), capOf(data.SKILL_MAXLEVEL, slot), skillLevel);
}

const SkillStep* talentSkillStep(const GameData& data, int row, int skillLevel) {
  return skillStep(data.TALENT_SKILL_UPGRADE.find(row), capOf(data.TALENTSKILL_MAXLEVEL, row), skillLevel);
}

// The lowest filled slot that matches either way wins, so an empty slot is not found by its
// number.
int heroSkillSlot(const HeroBase& hero, const SkillId& name) {
  for (int slot = 1; slot <= kHeroSkillSlots; ++slot) {
    const HeroSkill* skill = hero.SKILL(slot);
    if (skill && (name.number() == slot || name == skill->skillid)) return slot;
  }
  return 0;
}

ItemId heroCardId(const HeroId& hero, int star) {
  // Hero 12 at star 3 gives 53012. Hero numbers must stay below 1000: 1005 at star 1 would share
  // 52005 with hero 5 at star 2.
  return ItemId::fromNumber(50000 + 1000 * star + hero.number());
}

std::vector<ItemId> startingCards(const GameData& data, const TalentId& firstTalent, const EventId& event) {
  const TalentId wanted = firstTalent.empty() ? TalentId("1") : firstTalent;
  // Searched by class id because the table's key is `order`. A class that is not listed falls back
  // to the row of order 1.
  const auto match = std::ranges::find(data.QX_CHOOSE, wanted, &StartingChoice::id);
  const StartingChoice& choice = match != data.QX_CHOOSE.end() ? *match : data.QX_CHOOSE.at(1);
  if (event == "1012") return {choice.event1};
  if (event == "1013") return {choice.event2, choice.event3};
  if (event == "1014") return {choice.event4, choice.event5};
  return {};
}

}  // namespace dw
