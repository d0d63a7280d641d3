/*
 * Gathers the hero, growth, skill, enemy and pet tables into one struct, so that a function such
 * as `load_hero` can reach them all through a single object.
 */
#pragma once

#include "properties/units/EnemyTables.h"
#include "properties/units/GrowthTables.h"
#include "properties/units/HeroTables.h"
#include "properties/units/Look.h"
#include "properties/units/SkillTables.h"

namespace dw {

struct PetRow {
  struct Skill {
    DW_ROW;
    DW_COLUMN(std::string, skill);  ///< a skill id, or "0" for none
    DW_COLUMN(int, skilllevel);
  };
  struct Effect {
    DW_ROW;
    DW_COLUMN(std::string, stateid);
    DW_COLUMN(Attr, statename);
    DW_COLUMN(Formula, para1);
    DW_DEFAULT(int, para2);
  };

  DW_ROW;
  DW_KEY(ItemId, id);
  DW_COLUMN(int, level);
  DW_COLUMN(LocalText, name);
  DW_DEFAULT(LocalText, des);
  DW_COLUMN(int, handbook);
  DW_COLUMN(int, rare);
  DW_COLUMN(int64_t, hp);
  DW_COLUMN(std::string, img);
  DW_COLUMN(std::vector<Skill>, skills);
  DW_COLUMN(std::vector<Effect>, states);
};

struct PetTables {
  DW_TABLES;
  DW_TABLE(PetRow, QX_PET);
};

// `listTables` adds these bases to the list one by one, so a new base has to be named there too.
struct UnitTables : HeroTables, GrowthTables, SkillTables, EnemyTables, PetTables {};

}  // namespace dw
