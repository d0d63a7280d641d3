/*
 * Joins the item table groups by inheritance, so that their tables are direct members of one
 * object.
 */
#pragma once

#include "properties/items/EquipmentTables.h"
#include "properties/items/ForgeTables.h"
#include "properties/items/GoodsTables.h"
#include "properties/items/TrainingTables.h"

namespace dw {

struct ItemTables : EquipmentTables, ForgeTables, GoodsTables, TrainingTables {};

}  // namespace dw
