/*
 * Joins eight groups of tables into one struct by inheritance, so that a table is reached by its
 * bare name. Two groups must not declare the same name, or using it becomes ambiguous.
 */
#pragma once

#include "properties/world/CampaignTables.h"
#include "properties/world/EconomyTables.h"
#include "properties/world/PvpTables.h"
#include "properties/world/RaidTables.h"
#include "properties/world/SummonTables.h"
#include "properties/world/TaskTables.h"
#include "properties/world/TextTables.h"
#include "properties/world/UnionTables.h"

namespace dw {

struct WorldTables : CampaignTables,
                     EconomyTables,
                     PvpTables,
                     RaidTables,
                     SummonTables,
                     TaskTables,
                     TextTables,
                     UnionTables {};

}  // namespace dw
