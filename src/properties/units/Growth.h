#pragma once

// How heroes and the protagonist grow: attributes, caps and costs, for client and sandbox alike.

#include "properties/units/GrowthTables.h"
#include "properties/units/HeroTables.h"

namespace dw {

struct GameData;

/// Base attributes times their growth factors, without equipment.
struct UnitAttributes {
  double health = 0, arm = 0, mr = 0, ad = 0, ap = 0;
  double str = 0, inte = 0, vit = 0, spi = 0;
};

/// A level, star or rank beyond its table counts as the nearest row.
UnitAttributes heroAttributes(const GameData& data, const HeroBase& hero, int level, int star, int rank);
UnitAttributes talentAttributes(const GameData& data, const TalentBase& talent, int level);

/// The highest level that a hero of any class may have at a star.
int heroLevelCap(const GameData& data, int star);

struct LevelUpCost {
  int64_t exp = 0;
  int64_t chip = 0;  ///< shards of the hero
};

/// What all steps from one level to a higher one take together; nothing when there is no such level.
std::optional<LevelUpCost> heroLevelUpCost(const GameData& data, int from, int to);

/// The protagonist's experience from `level` to the next: the figure of the level that it reaches, as for
/// heroes. Nothing at the top level.
std::optional<int64_t> talentExpToNext(const GameData& data, int level);

/// The step that reaches `star` or `rank` in the hero's class; null when there is none.
const StarStep* starStep(const GameData& data, const HeroBase& hero, int star);
const RankStep* rankStep(const GameData& data, const HeroBase& hero, int rank);

/// The level that a skill slot or row may have at a level of its owner; 0 while it is closed.
int heroSkillCap(const GameData& data, int heroLevel, int slot);
int talentSkillCap(const GameData& data, int talentLevel, int row);

/// The owner's level that opens a skill level; the highest level when none does.
int getLevelBySkill(const GameData& data, int slot, int skillLevel);
int getTalentLevelBySkill(const GameData& data, int row, int skillLevel);

/// The step that reaches `skillLevel`; null beyond the slot's or row's final cap.
const SkillStep* heroSkillStep(const GameData& data, const HeroBase& hero, int slot, int skillLevel);
const SkillStep* talentSkillStep(const GameData& data, int row, int skillLevel);

/// The slot that the server means by `name`, which is a slot number or the skill's id; 0 when none.
int heroSkillSlot(const HeroBase& hero, const SkillId& name);

/// Whether there is such a card is for QX_HEROLOOT to say.
ItemId heroCardId(const HeroId& hero, int star);

/// The hero cards that campaign events "1012" to "1014" add to their loot for a player who began with
/// `firstTalent`; none for any other event.
std::vector<ItemId> startingCards(const GameData& data, const TalentId& firstTalent, const EventId& event);

}  // namespace dw
