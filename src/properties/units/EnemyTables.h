#pragma once

#include "properties/Formula.h"
#include "properties/table/Table.h"

namespace dw {

struct EnemySkill {
  DW_ROW;
  DW_COLUMN(SkillId, skillid);
  DW_COLUMN(int, skillcondition);  ///< the lowest enemy level that has it
  DW_COLUMN(Formula, skilllvUP);   ///< its level at enemy level `lv`, rounded down
  DW_DEFAULT(int, skillpri);
};

/// Whoever can stand on an enemy side, be summoned, or speak in an event.
struct EnemyRow {
  DW_ROW;
  DW_KEY(EnemyId, enemyid);
  DW_DEFAULT(LocalText, enemyname);
  DW_DEFAULT(SkillId, normal_attack, "1");
  DW_DEFAULT(int, is_boss);  ///< 0 normal size, 1 boss, any other big boss
  DW_DEFAULT(int, bullet_type);
  DW_DEFAULT(std::string, bullet, "bullet_0");
  DW_COLUMN(std::string, skeleton_model);
  DW_DEFAULT(std::string, skeleton_skin);
  DW_DEFAULT(std::string, img);
  DW_DEFAULT(int, lootweight);
  DW_DEFAULT(std::string, loot);
  DW_DEFAULT(double, ad);
  DW_DEFAULT(double, ap);
  // As a minion: what it adds to the pool, and to the summoning skill's level.
  DW_DEFAULT(double, health);
  DW_DEFAULT(int, enemylv);
  DW_COLUMN(std::vector<EnemySkill>, skill);
};

/// The attributes of an enemy side at a level.
struct LevelAttributeRow {
  DW_ROW;
  DW_KEY(int, lv);
  DW_COLUMN(double, health);
  DW_COLUMN(double, team_ad);
  DW_COLUMN(double, team_ap);
  DW_COLUMN(double, arm);
  DW_COLUMN(double, mr);
  DW_COLUMN(double, str);
  DW_COLUMN(double, inte);
  DW_COLUMN(double, vit);
  DW_COLUMN(double, spi);
  DW_COLUMN(double, atkspeed);
  DW_COLUMN(double, resourcespeed);
  DW_COLUMN(double, lucky);
  DW_DEFAULT(double, skillpower);
};

/// The battle level of a PvP field monster.
struct PvpLevelRow {
  DW_ROW;
  DW_KEY(int, enemylv);
  DW_COLUMN(int, level);
};

/// The attributes of a union-field enemy at a level.
struct RegionEnemyRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(double, zhanli);
  DW_COLUMN(double, ad);
  DW_COLUMN(double, ap);
  DW_COLUMN(double, arm);
  DW_COLUMN(double, mr);
  DW_COLUMN(double, adi);
  DW_COLUMN(double, api);
  DW_COLUMN(double, rating);
  DW_COLUMN(double, speed);
  DW_COLUMN(double, steal);
  DW_DEFAULT(int, lv);
};

struct MapItemPowerRow {
  DW_ROW;
  DW_KEY(int, maplevel);
  DW_COLUMN(int, ipower);
};

struct EnemyTables {
  DW_TABLES;
  DW_TABLE(EnemyRow, QX_ENEMY);
  DW_TABLE(LevelAttributeRow, QX_LVATTRIBUTE);
  DW_TABLE(PvpLevelRow, QX_PVPLEVEL);
  DW_TABLE(RegionEnemyRow, ZUB_REGIONENEMY);
  DW_TABLE(MapItemPowerRow, QX_MAPLEVEL_IPOWER);
};

}  // namespace dw
