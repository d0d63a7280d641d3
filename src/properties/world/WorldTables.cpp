/*
 * Adds the eight table groups that WorldTables inherits to a list, one call for each base, all on
 * the same object.
 */
#include "properties/GameData.h"
#include "properties/Loaders.h"
#include "properties/table/TableList.h"

namespace dw {

void listTables(WorldTables& tables, TableList& list) {
  list.add<CampaignTables>(tables);
  list.add<EconomyTables>(tables);
  list.add<PvpTables>(tables);
  list.add<RaidTables>(tables);
  list.add<SummonTables>(tables);
  list.add<TaskTables>(tables);
  list.add<TextTables>(tables);
  list.add<UnionTables>(tables);
}

}  // namespace dw
