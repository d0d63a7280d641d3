/*
 * Fills GameData from JSON files and then builds what is derived from the rows. tablesByFile maps
 * file names to the tables of one GameData, and readTables reads each listed file into its table.
 * One Reader serves the whole load, so it gathers the texts of all tables before they are handed
 * over. Limits and loaders come last because they work on filled tables; reindex repeats that part
 * without reading files.
 */
#include "properties/propertiesLoader.h"

#include <chrono>

#include "core/Log.h"
#include "core/Strings.h"
#include "properties/AllProperties.h"
#include "properties/Loaders.h"
#include "properties/table/TableList.h"

namespace dw {
namespace {

struct Loader {
  std::string_view label;
  void (*run)(GameData&);
};

constexpr Loader kLoaders[] = {
    {"chipLoader", load_chip},         {"skillLoader", load_skill},       {"missionLoader", load_mission},
    {"heroLoader", load_hero},         {"allEquipLoader", load_allEquip}, {"stateLoader", load_state},
    {"materialLoader", load_material}, {"eventLoader", load_event},       {"raidLoader", load_raid},
};

// Phases may nest: the lines of the single loaders appear before the total of "LoadLoaders". A
// phase that throws logs no time.
void timed(std::string_view label, const std::function<void()>& phase) {
  const auto start = std::chrono::steady_clock::now();
  phase();
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  log::info("{}:{:.4f}s", label, elapsed.count());
}

// For example, "QX_HERO" becomes "properties/qx_hero.json".
std::string fileOf(std::string_view table) {
  std::string name(table);
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return fmt::format("properties/{}.json", name);
}

using Tables = std::map<std::string, TableList::Entry>;

// The entries lead to the tables inside `data`, so a map serves only the object it was made from.
Tables tablesByFile(GameData& data) {
  TableList list;
  // Each cast selects one overload; a plain GameData would fit all three bases and make the call
  // ambiguous.
  listTables(static_cast<ItemTables&>(data), list);
  listTables(static_cast<UnitTables&>(data), list);
  listTables(static_cast<WorldTables&>(data), list);
  Tables tables;
  for (const TableList::Entry& entry : list.entries()) tables.emplace(fileOf(entry.name), entry);
  return tables;
}

void readTable(const Tables& tables, const std::string& file, std::string_view json, table::Reader& reader) {
  const auto entry = tables.find(file);
  if (entry == tables.end()) throw table::LoadError(fmt::format("{}: GameData has no such table", file));
  entry->second.read(entry->second.table, file, json, reader);
}

void readTables(GameData& data, const SearchPaths& paths, table::Reader& reader) {
  const auto tables = tablesByFile(data);
  // This list decides what is loaded. A listed name without a table or file throws, whereas a
  // registered table that is not listed is simply not read.
  for (const std::string_view name : kAllProperties) {
    const std::string file = fileOf(name);
    const std::optional<std::string> json = paths.read(file);
    if (!json) throw table::LoadError(fmt::format("{}: no such file", file));
    readTable(tables, file, *json, reader);
  }
  // Moves the texts out of the reader, so it has to wait until the last table is read.
  data.translations.assign(reader.takeTranslations());
  indexCommonStates(data);
  indexLadder(data);
}

}  // namespace

GameData loadGameData(const SearchPaths& paths) {
  table::Reader reader;
  return loadGameData(paths, reader);
}

GameData loadGameData(const SearchPaths& paths, table::Reader& reader) {
  GameData data;
  timed("LoadProperties", [&] { readTables(data, paths, reader); });
  timed("LocalizeProperties", [&] { publishTexts(data); });
  deriveLimits(data);
  timed("LoadLoaders", [&] {
    for (const Loader& loader : kLoaders) timed(loader.label, [&] { loader.run(data); });
  });
  return data;
}

void publishTexts(const GameData& data) {
  StringStore& store = stringStore();
  for (const LocalText& text : data.translations) {
    // An entry that the store already has is kept, so publishing again adds only what is absent.
    if (!store.find(text.source())) store.add(text.source(), {text.source(), text.english()});
  }
}

void reindex(GameData& data) {
  indexCommonStates(data);
  indexLadder(data);
  deriveLimits(data);
  for (const Loader& loader : kLoaders) loader.run(data);
}

// Changes the rows alone: limits and indexes stay as they were until reindex runs, and texts
// gathered by this local reader do not reach `data.translations`.
void replaceTable(GameData& data, std::string_view name, std::string_view json) {
  table::Reader reader;
  readTable(tablesByFile(data), fileOf(name), json, reader);
}

}  // namespace dw
