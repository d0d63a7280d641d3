#include "properties/units/UnitTables.h"

#include "properties/GameData.h"
#include "properties/Loaders.h"
#include "properties/table/TableList.h"

namespace dw {

void listTables(UnitTables& tables, TableList& list) {
  list.add<HeroTables>(tables);
  list.add<GrowthTables>(tables);
  list.add<SkillTables>(tables);
  list.add<EnemyTables>(tables);
  list.add<PetTables>(tables);
}

void deriveLimits(GameData& data) {
  // Every class has the same number of stars.
  if (const HeroStarRow* row = data.HERO_STAR.find(1)) data.MAX_STAR = static_cast<int>(row->stars.size());
  if (!data.QX_UPGRADE.empty()) data.SKILL_MAXLEVEL = data.QX_UPGRADE.back().skilllevel;
  if (!data.QX_TALENTUPGRADE.empty()) data.TALENTSKILL_MAXLEVEL = data.QX_TALENTUPGRADE.back().skilllevel;
}

void load_hero(GameData& data) {
  data.QX_M_HERO = {};  // or editing would copy the rows that it shares
  for (HeroBase& hero : data.QX_HERO.edit()) {
    hero.slots = {};
    for (HeroSkill& skill : hero.skill) {
      // Every set-up of a side adds the skills of its heroes.
      skill.definition = data.QX_M_SKILL.find(skill.skillid);
      if (skill.unlock >= 1 && skill.unlock <= kHeroSkillSlots) hero.slots[skill.unlock - 1] = skill;
    }
    // A hero's fetters are mostly its own buff skills.
    for (HeroBuffSkill& fetter : hero.buffskill) fetter.definition = data.QX_M_SKILL.find(fetter.skillid);
  }
  data.QX_M_HERO = data.QX_HERO;
}

}  // namespace dw
