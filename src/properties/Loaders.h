#pragma once

namespace dw {

struct GameData;
struct ItemTables;
struct UnitTables;
struct WorldTables;
class TableList;

void listTables(ItemTables& tables, TableList& list);
void listTables(UnitTables& tables, TableList& list);
void listTables(WorldTables& tables, TableList& list);

/// Builds MY_COMMON_STATE.
void indexCommonStates(GameData& data);
/// Builds MY_SEASON and MY_QX_LADDEREQUIP.
void indexLadder(GameData& data);
/// Sets MAX_STAR, SKILL_MAXLEVEL and TALENTSKILL_MAXLEVEL.
void deriveLimits(GameData& data);

// The loaders, in the order in which they run. Each builds its indexes afresh from the tables, empty ones
// included, so that a test can change a table and run them again.
void load_chip(GameData& data);
void load_skill(GameData& data);
void load_mission(GameData& data);
void load_hero(GameData& data);
void load_allEquip(GameData& data);
void load_state(GameData& data);
void load_material(GameData& data);
void load_event(GameData& data);
void load_raid(GameData& data);

}  // namespace dw
