#include "properties/units/UnitTables.h"

#include "properties/Loaders.h"

namespace dw {

void listTables(UnitTables&, TableList&) {}
void deriveLimits(GameData&) {}
void load_skill(GameData&) {}
void load_hero(GameData&) {}
void load_state(GameData&) {}

}  // namespace dw
