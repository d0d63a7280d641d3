#pragma once

// Turns cells into rows. A cell type of your own needs one function beside it:
//
//   void readCell(const table::Cell& cell, table::Reader& reader, MyType& out);

#include <functional>
#include <limits>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "properties/Attributes.h"
#include "properties/Formula.h"
#include "properties/table/Cell.h"
#include "properties/table/Table.h"

namespace dw::table {

/// What the tables of one load share.
class Reader {
 public:
  /// Sees every id, text and formula that is read, with its C++ type: the cross-reference check.
  using Observer = std::function<void(const Cell& cell, std::type_index type)>;

  explicit Reader(Observer observer = {}) : observer_(std::move(observer)) {}

  void observe(const Cell& cell, std::type_index type) const {
    if (observer_) observer_(cell, type);
  }

  /// Equal texts share one compiled formula.
  Formula formula(const Cell& cell);
  LocalText localText(const Cell& cell);

  /// Every pair of a Chinese and an English text read so far.
  std::vector<LocalText> takeTranslations() { return std::move(translations_); }

 private:
  Observer observer_;
  std::unordered_map<std::string, Formula> formulas_;
  std::vector<LocalText> translations_;
};

template <class T>
concept Record = requires {
  T::fieldsSoFar(Rank<0>{});
};

/// Calls `visitor(name, member, presence)` for each declared field.
template <Record T, class Visitor>
void forEachField(T& record, Visitor& visitor) {
  [&]<int... I>(std::integer_sequence<int, I...>) {
    (T::visitField(Index<I>{}, record, visitor), ...);
  }
  (std::make_integer_sequence<int, DW_FIELD_COUNT(T::)>{});
}

void readCell(const Cell& cell, Reader& reader, bool& out);
void readCell(const Cell& cell, Reader& reader, double& out);
void readCell(const Cell& cell, Reader& reader, std::string& out);
void readCell(const Cell& cell, Reader& reader, LocalText& out);
void readCell(const Cell& cell, Reader& reader, Formula& out);
void readCell(const Cell& cell, Reader& reader, Attr& out);

template <std::integral T>
void readCell(const Cell& cell, Reader&, T& out) {
  constexpr auto kHighest = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
  out = static_cast<T>(cell.integer(std::numeric_limits<T>::min(), kHighest));
}

template <class T>
requires std::is_enum_v<T>
void readCell(const Cell& cell, Reader& reader, T& out) {
  std::underlying_type_t<T> code{};
  readCell(cell, reader, code);
  out = static_cast<T>(code);
}

template <class Tag>
void readCell(const Cell& cell, Reader& reader, Id<Tag>& out) {
  out = Id<Tag>(cell.text());
  reader.observe(cell, typeid(Id<Tag>));
}

template <class T>
void readCell(const Cell& cell, Reader& reader, std::optional<T>& out) {
  if (cell.isNull()) return out.reset();
  T value{};
  readCell(cell, reader, value);
  out = std::move(value);
}

template <class T>
void readCell(const Cell& cell, Reader& reader, std::vector<T>& out) {
  if (!cell.isList()) cell.expected("a list");
  out = std::vector<T>(cell.size());
  T* next = out.data();
  for (const Cell entry : cell) readCell(entry, reader, *next++);
}

template <class T, size_t N>
void readCell(const Cell& cell, Reader& reader, std::array<T, N>& out) {
  if (!cell.isList() || cell.size() != N) cell.expected("a list of " + std::to_string(N));
  T* next = out.data();
  for (const Cell entry : cell) readCell(entry, reader, *next++);
}

template <class T>
inline constexpr bool kMayBeAbsent = false;
template <class T>
inline constexpr bool kMayBeAbsent<std::optional<T>> = true;
template <class T>
inline constexpr bool kMayBeAbsent<std::vector<T>> = true;

/// The columns of one record, bound to its members.
class Columns {
 public:
  template <class T>
  void operator()(std::string_view name, T& member, Presence presence) {
    columns_[size_++] = {name, &member, &readMember<T>, presence == Presence::Required && !kMayBeAbsent<T>};
  }

  void read(const Cell& record, Reader& reader);

 private:
  template <class T>
  static void readMember(const Cell& cell, Reader& reader, void* member) {
    readCell(cell, reader, *static_cast<T*>(member));
  }

  struct Column {
    std::string_view name;
    void* member;
    void (*read)(const Cell&, Reader&, void*);
    bool required;
  };
  std::array<Column, kMaxFields> columns_;
  size_t size_ = 0;
};

template <Record T>
void readCell(const Cell& cell, Reader& reader, T& out) {
  Columns columns;
  forEachField(out, columns);
  columns.read(cell, reader);
}

/// Replaces the rows of `table` by those of a JSON array. Throws LoadError.
template <class Row>
void readTable(Table<Row>& table, std::string file, std::string_view json, Reader& reader) {
  std::string_view keyColumn;
  if constexpr (Keyed<Row>) keyColumn = Row::kKeyColumn;
  const Document document(std::move(file), json, keyColumn);
  std::vector<Row> rows;
  readCell(document.root(), reader, rows);
  table.assign(std::move(rows));
  if constexpr (Keyed<Row>) {
    const Row* row = table.begin();
    for (const Cell cell : document.root()) {
      if (table.find(row->rowKey()) != row) cell.fail("another row has the same key");
      ++row;
    }
  }
}

}  // namespace dw::table
