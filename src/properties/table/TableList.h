#pragma once

#include "properties/table/Reader.h"

namespace dw {

/// The tables of a GameData by name, each with the way to read it.
class TableList {
 public:
  struct Entry {
    std::string_view name;  ///< in upper case, like the member
    void* table;
    void (*read)(void* table, std::string file, std::string_view json, table::Reader& reader);
  };

  /// Adds every DW_TABLE of a group.
  template <class Group>
  void add(Group& group) {
    table::forEachField(group, *this);
  }

  template <class Row>
  void operator()(std::string_view name, Table<Row>& table, table::Presence) {
    entries_.push_back({name, &table, &read<Row>});
  }

  const std::vector<Entry>& entries() const { return entries_; }

 private:
  template <class Row>
  static void read(void* table, std::string file, std::string_view json, table::Reader& reader) {
    table::readTable(*static_cast<Table<Row>*>(table), std::move(file), json, reader);
  }

  std::vector<Entry> entries_;
};

}  // namespace dw
