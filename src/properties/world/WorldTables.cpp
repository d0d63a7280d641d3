#include "properties/world/WorldTables.h"

#include "properties/Loaders.h"

namespace dw {

void listTables(WorldTables&, TableList&) {}
void load_mission(GameData&) {}
void load_event(GameData&) {}
void load_raid(GameData&) {}

}  // namespace dw
