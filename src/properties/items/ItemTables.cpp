/*
 * Registers the item table groups in one TableList, each through the base class of ItemTables that
 * holds it.
 */
#include "properties/items/ItemTables.h"

#include "properties/Loaders.h"
#include "properties/table/TableList.h"

namespace dw {

void listTables(ItemTables& tables, TableList& list) {
  list.add<EquipmentTables>(tables);
  list.add<ForgeTables>(tables);
  list.add<GoodsTables>(tables);
  list.add<TrainingTables>(tables);
}

}  // namespace dw
