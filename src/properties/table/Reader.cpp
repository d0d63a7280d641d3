/*
 * Converts cells to typed values and fills records from them. Columns::read finds the member bound
 * to each JSON column and calls its reader, which for a nested record leads back into
 * Columns::read. The Reader carries what the tables of a load share: compiled formulas, gathered
 * texts and the observer.
 */
#include "properties/table/Reader.h"

#include <fmt/format.h>

#include <bitset>

namespace dw::table {

void throwMissingRow(std::string_view table, std::string_view key) {
  throw std::out_of_range(fmt::format("{} has no row {}", table, key));
}

Formula Reader::formula(const Cell& cell) {
  // A bare number is a formula too; its printed form is both the source and the cache key.
  const std::string text = cell.isNumber() ? cell.shown() : std::string(cell.text());
  // try_emplace compiles only a text that is not in the cache yet.
  const Formula& formula = formulas_.try_emplace(text, text).first->second;
  if (!formula.error().empty()) cell.fail(fmt::format("bad formula {}: {}", cell.shown(), formula.error()));
  observe(cell, typeid(Formula));
  return formula;
}

LocalText Reader::localText(const Cell& cell) {
  // The size is checked first, because the code below reads both entries without looking for the
  // end.
  if (!cell.isText() && !(cell.isList() && cell.size() == 2)) cell.expected("[Chinese, English] or a key");
  LocalText text =
      cell.isText() ? LocalText(std::string(cell.text()))
                    : LocalText(std::string((*cell.begin()).text()), std::string((*++cell.begin()).text()));
  // A key has no English to publish; a pair with empty English is left out as well.
  if (!text.english().empty()) translations_.push_back(text);
  observe(cell, typeid(LocalText));
  return text;
}

void readCell(const Cell& cell, Reader&, bool& out) {
  // Flags may be written as 0 and 1; any other number throws.
  out = cell.isNumber() ? cell.integer(0, 1) == 1 : cell.boolean();
}

void readCell(const Cell& cell, Reader&, double& out) {
  out = cell.number();
}

void readCell(const Cell& cell, Reader&, std::string& out) {
  out = cell.text();
}

void readCell(const Cell& cell, Reader& reader, LocalText& out) {
  out = reader.localText(cell);
}

void readCell(const Cell& cell, Reader& reader, Formula& out) {
  out = reader.formula(cell);
}

void readCell(const Cell& cell, Reader&, Attr& out) {
  const std::optional<Attr> attr = parseAttr(cell.text());
  if (!attr) cell.expected("the name of an attribute");
  out = *attr;
}

// Members are written as their cells come, so a throw leaves the record half filled. readTable
// therefore reads into a vector of its own and assigns it to the table only after the last row.
void Columns::read(const Cell& record, Reader& reader) {
  if (!record.isRecord()) record.expected("a record");
  std::bitset<kMaxFields> seen;
  for (const Cell cell : record) {
    size_t i = 0;
    while (i < size_ && columns_[i].name != cell.name()) ++i;
    if (i == size_) cell.fail(fmt::format("no such column (value {})", cell.shown()));
    if (seen[i]) cell.fail(fmt::format("given twice (value {})", cell.shown()));
    seen[i] = true;
    columns_[i].read(cell, reader, columns_[i].member);
  }
  for (size_t i = 0; i < size_; ++i) {
    // Optional and list members are never required, whatever their declaration says; see
    // kMayBeAbsent.
    if (columns_[i].required && !seen[i]) record.fail(fmt::format("column {} is missing", columns_[i].name));
  }
}

}  // namespace dw::table
