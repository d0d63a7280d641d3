#pragma once

#include "properties/table/Table.h"

namespace dw {

struct WorldTables {};

}  // namespace dw
