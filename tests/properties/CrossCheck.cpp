/*
 * Loads the tables twice: the first load supplies the rows, and the second passes its cells to a
 * callback that checks them against those rows. The type of a cell picks the check from a map, and
 * a check answers with an empty string or with the fault. Ids are looked up, formulas are
 * evaluated, and texts are compared between the languages. Faults are gathered rather than thrown,
 * so one run shows them together.
 */
#include "tests/properties/CrossCheck.h"

#include <map>

#include "core/Random.h"
#include "core/Strings.h"
#include "properties/items/ItemInfo.h"
#include "properties/propertiesLoader.h"
#include "properties/table/Reader.h"

namespace dw::test {
namespace {

using table::Cell;

/// What is wrong with a cell; empty when nothing is.
using Check = std::function<std::string(const Cell&)>;

// Pairs a check with the id type it serves, ready for the map. An empty id passes, since it refers
// to nothing.
template <class IdType, class Exists>
std::pair<std::type_index, Check> idCheck(std::string what, Exists exists) {
  return {typeid(IdType), [=](const Cell& cell) {
            return cell.text().empty() || exists(IdType(cell.text())) ? "" : "no such " + what;
          }};
}

template <class Row>
auto rowCheck(std::string what, const Table<Row>& table) {
  using Key = typename Table<Row>::Key;
  // Keeps a reference to the table, so the game data must outlive the check.
  return idCheck<Key>(std::move(what), [&table](const Key& id) { return table.contains(id); });
}

// Currencies, pets and the clearfood table are asked separately, so an id found there counts even
// when itemKind gives None.
bool isItem(const GameData& data, const ItemId& id) {
  return itemKind(data, id) != ItemKind::None || data.QX_CURRENCY.contains(id) || data.QX_PET.contains(id) ||
         data.ZUB_CLEARFOOD.contains(id);
}

bool hasChinese(std::string_view text) {
  // The lead bytes of U+3000 to U+9FFF.
  return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xE3 && byte <= 0xE9; });
}

// Two empty texts pass as a text left out on purpose. The counts of filled formulas must agree, or
// a translation has lost or gained a number.
std::string checkWording(std::string_view chinese, std::string_view english) {
  if (chinese.empty() != english.empty()) return "a language is missing";
  if (hasChinese(english)) return "the English is not translated";
  const FilledText first = fillFormulas(chinese, {.lv = 1});
  const FilledText second = fillFormulas(english, {.lv = 1});
  if (first.failed + second.failed > 0) return "a formula in braces has no value";
  return first.replaced == second.replaced ? "" : "the languages hold different numbers of formulas";
}

std::string checkText(const Cell& cell) {
  // A list holds the Chinese and then the English in the cell itself; a plain text is a key into
  // the string store.
  if (cell.isList()) return checkWording((*cell.begin()).text(), (*++cell.begin()).text());
  if (cell.text().empty()) return "";
  const auto entry = stringStore().entries().find(cell.text());
  if (entry == stringStore().entries().end()) return "no such key in the string store";
  return checkWording(entry->second[0], entry->second[1]);
}

// Plain numbers and empty cells need no evaluation. The rest get level 1, 100 for each attribute
// and a generator, without which a formula that rolls would have no value.
std::string checkFormula(const Cell& cell) {
  if (cell.isNumber() || cell.text().empty()) return "";
  Random random;
  const auto side = [](Attr) { return 100.0; };
  return Formula(cell.text()).evaluate({.lv = 1, .a = side, .b = side, .random = &random}) ? "" : "no value";
}

}  // namespace

std::vector<std::string> crossCheck(const SearchPaths& paths) {
  // The first load gives the rows that the cells of the second are looked up in.
  const GameData data = loadGameData(paths);
  const std::map<std::type_index, Check> checks = {
      idCheck<ItemId>("item", [&data](const ItemId& id) { return isItem(data, id); }),
      rowCheck("hero", data.QX_HERO),
      rowCheck("class", data.QX_TALENT),
      rowCheck("skill", data.QX_SKILL),
      rowCheck("state", data.QX_STATE),
      rowCheck("enemy", data.QX_ENEMY),
      rowCheck("event", data.QX_EVENT),
      rowCheck("engine", data.QX_ENGINE),
      {typeid(LocalText), checkText},
      {typeid(Formula), checkFormula},
  };
  std::vector<std::string> faults;
  table::Reader reader([&](const Cell& cell, std::type_index type) {
    const auto check = checks.find(type);
    // An id type without an entry in the map is itself a fault, so a new kind of id cannot slip
    // through unchecked.
    const std::string fault = check != checks.end() ? check->second(cell) : "no check for this kind of id";
    if (!fault.empty()) faults.push_back(fmt::format("{}: {}: {}", cell.place(), fault, cell.shown()));
  });
  // Only the callback matters here; the loaded data is dropped.
  loadGameData(paths, reader);
  return faults;
}

}  // namespace dw::test
