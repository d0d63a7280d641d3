#pragma once

#include <string>
#include <vector>

#include "core/Files.h"

namespace dw::test {

/// Checks every cell of every table by its type: an id names a row, a formula has a value, a text is
/// there in both languages. Gives one line for each fault, with file, row, column and value.
std::vector<std::string> crossCheck(const SearchPaths& paths);

}  // namespace dw::test
