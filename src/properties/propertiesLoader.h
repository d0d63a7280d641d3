#pragma once

#include "core/Files.h"
#include "properties/GameData.h"

namespace dw {

namespace table {
class Reader;
}

/// Reads every table from "properties/", publishes its texts, derives the limits and runs the loaders,
/// printing the time that each phase took. Throws table::LoadError, naming file, row, column and value.
GameData loadGameData(const SearchPaths& paths);
GameData loadGameData(const SearchPaths& paths, table::Reader& reader);

/// Teaches the string store the English of each Chinese text of the tables, so that `getString` can
/// translate what a server quotes from them. Needed again whenever the store is reloaded.
void publishTexts(const GameData& data);

/// Builds the limits and indexes again, without a word, for a test that has changed a table.
void reindex(GameData& data);

/// Replaces the rows of one table, called as its member is ("QX_HERO"), by those of a JSON array.
void replaceTable(GameData& data, std::string_view name, std::string_view json);

}  // namespace dw
