/*
 * Checks how JSON text becomes a typed table and how that table behaves afterwards. A small row
 * type stands in for the real ones, and the parse helper sends each text through the same reader
 * that reports errors. The remaining tests cover lookup, copying, texts that follow the language,
 * and the exact wording with which bad cells and bad files are reported.
 */
#include <gmock/gmock.h>

#include "core/Strings.h"
#include "properties/ItemCount.h"
#include "properties/table/Reader.h"

namespace dw {
namespace {

// Holds one column of each sort that the tests need. A plain column such as rare must be given,
// but optional and list columns may be left out, as the first row of the first test does with
// limit and holds.
struct CrateRow {
  DW_ROW;
  DW_KEY(ItemId, id);
  DW_COLUMN(int, rare);
  DW_DEFAULT(std::string, img, "plain");
  DW_DEFAULT(LocalText, name);
  DW_DEFAULT(Formula, bonus);
  DW_DEFAULT(Attr, raises);
  DW_COLUMN(std::optional<int>, limit);
  DW_COLUMN(std::vector<ItemCount>, holds);
};

template <class Row>
Table<Row> parse(std::string_view json) {
  // The two names serve different messages: failed lookups mention CRATES, while load errors
  // mention crates.json.
  Table<Row> table("CRATES");
  table::Reader reader;
  table::readTable(table, "crates.json", json, reader);
  return table;
}

TEST(Table, KeepsTheOrderOfTheFileAndFindsRowsByKey) {
  // The second row puts its key after another column, since the order within a record must not
  // matter. Its count does not fit in 32 bits.
  const auto crates = parse<CrateRow>(R"([
    {"id": "2", "rare": 1},
    {"holds": [{"itemid": "1001", "count": 5000000000}], "id": "10", "rare": 3, "img": "big", "limit": 0}])");
  EXPECT_EQ(crates.front().id, "2");
  EXPECT_EQ(crates.front().img, "plain");
  EXPECT_EQ(crates.front().limit, std::nullopt);
  const CrateRow& big = crates.at(ItemId("10"));
  // A limit of 0 is a value and must stay distinct from a limit that was left out.
  EXPECT_EQ(big.limit, 0);
  EXPECT_THAT(big.holds, testing::ElementsAre(ItemCount{ItemId("1001"), 5'000'000'000}));
  // Use find where a row may be missing and at where it must exist: the first returns null, the
  // second throws.
  EXPECT_EQ(crates.find(ItemId("3")), nullptr);
  EXPECT_THAT([&] { crates.at(ItemId("3")); },
              testing::ThrowsMessage<std::out_of_range>(testing::StrEq("CRATES has no row 3")));
}

TEST(Table, NumbersRowsWithoutAKeyFromOne) {
  const auto list = parse<ItemCount>(R"([{"itemid": "1001", "count": 7}])");
  EXPECT_EQ(list.at(1).count, 7);
  EXPECT_FALSE(list.contains(0));
  EXPECT_FALSE(list.contains(2));
}

TEST(Table, ChangingACopyLeavesTheOriginalAlone) {
  const auto original = parse<CrateRow>(R"([{"id": "2", "rare": 1}])");
  auto edited = original;
  // Editing goes by position in the table, not by key, so index 0 is the row with id 2.
  edited.edit()[0].rare = 6;
  auto extended = original;
  extended.put({.id = ItemId("1"), .rare = 2});
  // Putting a row whose key exists replaces that row, which is why the table ends with two rows
  // and not three.
  extended.put({.id = ItemId("2"), .rare = 4});
  EXPECT_EQ(original.at(ItemId("2")).rare, 1);
  EXPECT_EQ(edited.at(ItemId("2")).rare, 6);
  EXPECT_EQ(extended.at(ItemId("2")).rare, 4);
  EXPECT_EQ(extended.count(), 2);
}

TEST(Table, ATextFollowsTheLanguageAtEachRead) {
  const auto crates = parse<CrateRow>(R"([{"id": "1", "rare": 1, "name": ["木箱", "Crate"]},
                                          {"id": "2", "rare": 1, "name": "crate_key"}])");
  // The key is added after the table was loaded, so the text must be looked up when it is read and
  // not while parsing.
  stringStore().add("crate_key", {"铁箱", "Strongbox"});
  EXPECT_EQ(crates.front().name.str() + crates.back().name.str(), "木箱铁箱");
  stringStore().setLanguage("en");
  EXPECT_EQ(crates.front().name.str() + crates.back().name.str(), "CrateStrongbox");
}

TEST(Table, ABadCellIsNamedByFileRowColumnAndValue) {
  // Each fragment completes the second of two rows. The first row is sound, so a message that says
  // row 2 proves that rows are counted from one. The same goes for nested lists, where the second
  // entry is reported as holds[2].
  const std::pair<const char*, const char*> cases[] = {
      {R"("rare": "high")", R"(, column rare: expected a whole number, found "high")"},
      {R"("rare": 1.5)", ", column rare: expected a whole number, found 1.5"},
      {R"("rare": 3000000000)", ", column rare: expected a number from"},
      {R"("rare": 1, "rare": 2)", ", column rare: given twice (value 2)"},
      {R"("rare": 1, "rear": 2)", ", column rear: no such column (value 2)"},
      {R"("img": "big")", ": column rare is missing"},
      {R"("rare": 1, "name": ["木箱"])",
       R"(, column name: expected [Chinese, English] or a key, found ["木箱"])"},
      {R"("rare": 1, "bonus": "2*hp")", R"(, column bonus: bad formula "2*hp": unknown name hp)"},
      {R"("rare": 1, "raises": "luck")",
       R"(, column raises: expected the name of an attribute, found "luck")"},
      {R"("rare": 1, "holds": [{"itemid": "1", "count": 1}, {"itemid": 1001, "count": 1}])",
       ", column holds[2].itemid: expected a text, found 1001"},
  };
  for (const auto& [columns, message] : cases) {
    // Doubled braces are literal ones for the formatter; only the single pair is replaced by the
    // fragment. The id stands before it, so the message can already name the row by its key.
    const std::string json = fmt::format(R"([{{"id": "7", "rare": 1}}, {{"id": "9", {}}}])", columns);
    EXPECT_THAT([&] { parse<CrateRow>(json); }, testing::ThrowsMessage<table::LoadError>(testing::StartsWith(
                                                    std::string(R"(crates.json, row 2 ("9"))") + message)));
  }
}

TEST(Table, ABadFileIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {"[\n{\"id\": \"7\" \"rare\": 1}]", "crates.json: parse error at line 2"},
      {"", "crates.json: parse error"},
      {"{}", "crates.json: expected a list, found {}"},
      {"[4]", "crates.json, row 1: expected a record, found 4"},
      {R"([{"id": "7", "rare": 1}, {"id": "7", "rare": 2}])", R"(("7"): another row has the same key)"},
  };
  for (const auto& [json, message] : cases) {
    EXPECT_THAT([json = json] { parse<CrateRow>(json); },
                testing::ThrowsMessage<table::LoadError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace dw
