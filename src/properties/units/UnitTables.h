#pragma once

#include "properties/table/Table.h"

namespace dw {

struct UnitTables {};

}  // namespace dw
