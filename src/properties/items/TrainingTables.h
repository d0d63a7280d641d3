/*
 * Declares the row types of hero training and groups their tables in TrainingTables. The fields of
 * a row are its JSON columns, matched by name: an unknown or repeated column is an error, as is a
 * missing required one.
 */
#pragma once

#include "properties/table/Table.h"

namespace dw {

/// An attribute that a training slot can roll.
struct TrainingAttributeRow {
  DW_ROW;
  DW_KEY(int, order);
  DW_COLUMN(int, type);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(int, position);
  DW_COLUMN(int, counta);
  DW_COLUMN(int, countb);
};

struct FoodRow {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_COLUMN(LocalText, name);
  DW_COLUMN(LocalText, des);
  DW_COLUMN(int, count);  ///< training points
  DW_COLUMN(std::string, img);
  DW_COLUMN(int, rare);
  DW_COLUMN(int, cost);
};

// canEat accepts a food from any of these columns and makes no difference between the grades.
struct HeroTasteRow {
  DW_ROW;
  DW_KEY(HeroId, id);
  DW_COLUMN(ItemId, verylove1);
  DW_COLUMN(ItemId, love1);
  DW_COLUMN(ItemId, love2);
  DW_COLUMN(ItemId, normal1);
  DW_COLUMN(ItemId, normal2);
  DW_COLUMN(ItemId, normal3);
};

// Levels must follow each other without a gap, because trainingAfterMeal takes a missing level + 1
// as the end of training.
struct TrainingLevelRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(int, zhanli);
  DW_COLUMN(int, count);  ///< training points needed
};

// Has no key, as it is read only as an entry of the list in TrainingSkillsRow.
struct TrainingSkill {
  DW_ROW;
  DW_COLUMN(int, qianghualevel);
  DW_COLUMN(SkillId, qianghuaskillid);
};

struct TrainingSkillsRow {
  DW_ROW;
  DW_KEY(HeroId, id);
  DW_COLUMN(std::vector<TrainingSkill>, order);
};

struct StrengthenRow {
  DW_ROW;
  DW_KEY(int, level);
  DW_COLUMN(int, zhanli_per);
  DW_COLUMN(ItemId, itemid);
  DW_COLUMN(int, count);
  DW_COLUMN(int, success);  ///< percent
};

/// Hero training. These rules are the server's; no screen of the client reads them.
struct TrainingTables {
  DW_TABLES;
  DW_TABLE(TrainingAttributeRow, ZUB_CLEARATTRIBUTE);
  DW_TABLE(FoodRow, ZUB_CLEARFOOD);
  DW_TABLE(HeroTasteRow, ZUB_CLEARHERO);
  DW_TABLE(TrainingLevelRow, ZUB_CLEARLEVEL);
  DW_TABLE(TrainingSkillsRow, ZUB_QIANGHUASKILL);
  DW_TABLE(StrengthenRow, ZUB_STRENGTHEN);
};

}  // namespace dw
