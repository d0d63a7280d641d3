/*
 * Loads the shipped tables, both whole and deliberately damaged, and checks that faults are found
 * and named precisely. Damage goes into a temporary copy, so the shipped files stay as they are. A
 * cell of the wrong type or a missing file must stop the load with an error, while a dangling id
 * or a missing translation loads well and is left for the cross-check to report.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "core/Log.h"
#include "properties/AllProperties.h"
#include "properties/table/Cell.h"
#include "tests/properties/CrossCheck.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

using testing::ElementsAre;

/// A copy of the shipped tables that a test may damage.
class DamagedTables : public testing::Test {
 protected:
  DamagedTables() {
    std::filesystem::create_directory(dir_.path() / "properties");
    for (const Path& table : SearchPaths::shipped().list("properties", ".json")) {
      std::filesystem::copy(table, file(table.filename()));
    }
  }

  Path file(const Path& name) const { return dir_.path() / "properties" / name; }
  // Names the copy alone, so a removed table is not found among the shipped ones.
  SearchPaths paths() const { return SearchPaths({dir_.path()}); }

  // Changes the first occurrence only. If the old text is no longer in the table, find gives npos
  // and the string's replace throws, so the test fails instead of running on undamaged data.
  void replace(const char* name, std::string_view old, std::string_view with) const {
    std::string json = readFile(file(name)).value();
    ASSERT_TRUE(writeFile(file(name), json.replace(json.find(old), old.size(), with)));
  }

  void expectLoadError(const char* message) const {
    // The whole message is compared, since file, row and column are what lead to the cell.
    EXPECT_THAT([this] { loadGameData(paths()); },
                testing::ThrowsMessage<table::LoadError>(testing::StrEq(message)));
  }

 private:
  TemporaryDir dir_;
};

TEST_F(DamagedTables, ACorruptedCellStopsTheLoad) {
  replace("qx_engine.json", R"("startcd": 10)", R"("startcd": "ten")");
  expectLoadError(
      R"(properties/qx_engine.json, row 5 ("18005"), column startcd: expected a whole number, found "ten")");
}

TEST_F(DamagedTables, AMissingFileStopsTheLoad) {
  std::filesystem::remove(file("qx_suit.json"));
  expectLoadError("properties/qx_suit.json: no such file");
}

TEST_F(DamagedTables, TheCrossCheckFindsADanglingIdAndAMissingLanguage) {
  // Both changes keep the type of their cell, so the load inside crossCheck gets through. The
  // faults come in the order in which the tables are read.
  replace("qx_suit.json", R"("16005")", R"("16905")");
  replace("qx_title.json", R"("Survivor")", R"("")");
  EXPECT_THAT(
      test::crossCheck(paths()),
      ElementsAre(
          R"(properties/qx_suit.json, row 2 ("2"), column equips[2].equipid: no such item: "16905")",
          R"(properties/qx_title.json, row 20 (20), column name: a language is missing: ["幸存者", ""])"));
}

TEST(GameData, EveryIdTextAndFormulaOfTheShippedTablesHolds) {
  // Adds one failure per fault, so a single run lists them together.
  for (const std::string& fault : test::crossCheck(SearchPaths::shipped())) ADD_FAILURE() << fault;
}

TEST(GameData, TheShippedFilesAreExactlyTheListedTables) {
  std::vector<std::string> files;
  for (const Path& file : SearchPaths::shipped().list("properties", ".json")) files.push_back(file.stem());
  // Works in both directions: a listed table without a file fails, and so does a file that is not
  // listed.
  EXPECT_THAT(files, testing::UnorderedElementsAreArray(kAllProperties));
}

TEST(GameData, TheLoadPrintsItsPhasesInOrder) {
  const log::Capture log;
  loadGameData(SearchPaths::shipped());
  std::string pattern;
  for (const char* phase :
       {"LoadProperties", "LocalizeProperties", "chipLoader", "skillLoader", "missionLoader", "heroLoader",
        "allEquipLoader", "stateLoader", "materialLoader", "eventLoader", "raidLoader", "LoadLoaders"}) {
    pattern += std::string(phase) + ":[0-9.]+s\n";
  }
  // The pattern must match the whole log, so a warning printed while the shipped tables load fails
  // this test too.
  EXPECT_THAT(log.text(), testing::MatchesRegex(pattern));
}

}  // namespace
}  // namespace dw
