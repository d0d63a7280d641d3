#pragma once

#include <algorithm>
#include <bit>
#include <memory>
#include <span>
#include <string_view>

#include "properties/table/Row.h"

namespace dw {
namespace table {

template <class Row>
concept Keyed = requires(const Row& row) {
  row.rowKey();
};

template <class Row>
struct KeyOf {
  using type = int;
};
template <Keyed Row>
struct KeyOf<Row> {
  using type = std::remove_cvref_t<decltype(std::declval<Row>().rowKey())>;
};

[[noreturn]] void throwMissingRow(std::string_view table, std::string_view key);

template <class Key>
std::string keyText(const Key& key) {
  if constexpr (std::is_arithmetic_v<Key> || std::is_enum_v<Key>) {
    return std::to_string(static_cast<int64_t>(key));
  } else if constexpr (std::is_same_v<Key, std::string>) {
    return key;
  } else {
    return std::string(key.str());
  }
}

/// Keys are short texts and small numbers, looked up thousands of times in a battle: a byte-wise hash is
/// cheaper for them than the library's, and the table mixes its bits anyway.
inline uint64_t hashText(std::string_view text) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
  return hash;
}

template <class Key>
uint64_t hashKey(const Key& key) {
  if constexpr (std::is_arithmetic_v<Key> || std::is_enum_v<Key>) {
    return static_cast<uint64_t>(key);
  } else if constexpr (std::is_same_v<Key, std::string>) {
    return hashText(key);
  } else {
    return hashText(key.str());
  }
}

}  // namespace table

/// The rows of one table, in the order of their file. Copies share the rows until one of them is edited.
template <class Row>
class Table {
 public:
  using Key = typename table::KeyOf<Row>::type;

  Table() = default;
  explicit Table(const char* name) : name_(name) {}

  /// Null when there is no such row.
  const Row* find(const Key& key) const {
    if constexpr (table::Keyed<Row>) {
      const uint32_t number = empty() ? 0 : byKey_[placeOf(key)];
      return number > 0 ? rows_ + (number - 1) : nullptr;
    } else {
      return key >= 1 && key <= count() ? rows_ + (key - 1) : nullptr;
    }
  }
  bool contains(const Key& key) const { return find(key) != nullptr; }

  /// For keys that the shipped data guarantees; throws std::out_of_range naming table and key.
  const Row& at(const Key& key) const {
    if (const Row* row = find(key)) return *row;
    table::throwMissingRow(name_, table::keyText(key));
  }

  const Row* begin() const { return rows_; }
  const Row* end() const { return rows_ + size_; }
  const Row& front() const { return rows_[0]; }
  const Row& back() const { return rows_[size_ - 1]; }
  size_t size() const { return size_; }
  int count() const { return static_cast<int>(size_); }
  bool empty() const { return size_ == 0; }
  const char* name() const { return name_; }

  // For loaders and test fixtures; everything else sees a const GameData.

  void assign(std::vector<Row> rows) {
    auto storage = std::make_shared<Storage>(Storage{std::move(rows), {}});
    rows_ = storage->rows.data();
    size_ = storage->rows.size();
    if constexpr (table::Keyed<Row>) {
      storage->byKey.resize(std::bit_ceil(2 * size_ + 1));
      byKey_ = storage->byKey.data();
      mask_ = storage->byKey.size() - 1;
      for (uint32_t number = count(); number > 0; --number) {
        storage->byKey[placeOf(rows_[number - 1].rowKey())] = number;
      }
    }
    storage_ = std::move(storage);
  }

  /// Adds the row, or replaces the one with its key. Pointers to rows do not survive this.
  void put(Row row) {
    std::vector<Row> rows(begin(), end());
    const Row* same = nullptr;
    if constexpr (table::Keyed<Row>) same = find(row.rowKey());
    if (same) {
      rows[same - rows_] = std::move(row);
    } else {
      rows.push_back(std::move(row));
    }
    assign(std::move(rows));
  }

  /// The rows, to fill derived members. Keys must stay as they are.
  auto edit() {
    if (storage_.use_count() > 1) assign(std::vector<Row>(begin(), end()));
    return std::span<Row>(rows_, size_);
  }

 private:
  struct Storage {
    std::vector<Row> rows;
    /// A hash table, at most half full and a power of two long, of row numbers from 1; 0 is a free place.
    std::vector<uint32_t> byKey;
  };

  /// Where `byKey` has the key, or else the free place that it would take.
  size_t placeOf(const Key& key) const {
    size_t place = (table::hashKey(key) * 0x9e3779b97f4a7c15 >> 32) & mask_;
    while (byKey_[place] > 0 && rows_[byKey_[place] - 1].rowKey() != key) place = (place + 1) & mask_;
    return place;
  }

  // Type-erased, so that a file which includes GameData.h does not instantiate 174 vectors.
  std::shared_ptr<void> storage_;
  Row* rows_ = nullptr;
  const uint32_t* byKey_ = nullptr;
  size_t mask_ = 0;
  size_t size_ = 0;
  const char* name_ = "table";
};

}  // namespace dw

/// The first line of a group of tables (at most 64), a base of GameData.
#define DW_TABLES DW_ROW

/// A table, read from "properties/" + its name in lower case + ".json".
#define DW_TABLE(Row, NAME)     \
  ::dw::Table<Row> NAME{#NAME}; \
  DW_FIELD(NAME, #NAME, Required)
