#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dw::table {

/// A table that cannot be read. The message names the file and, where there is one, row, column and value.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Cell;

/// A parsed table file: its JSON values in one flat array, which is far quicker to build than a tree.
class Document {
 public:
  /// `keyColumn` (may be empty) lets messages call a row by its key.
  Document(std::string file, std::string_view json, std::string_view keyColumn);

  Cell root() const;

 private:
  friend class Cell;
  class Builder;

  enum class Kind : uint8_t { Null, Bool, Number, Text, List, Record };
  struct Slice {
    uint32_t offset = 0;
    uint32_t length = 0;
  };
  struct Value {
    Kind kind = Kind::Null;
    uint32_t parent = 0;
    uint32_t next = 0;  // the first value after this one's children
    uint32_t size = 0;
    Slice name{};
    Slice text{};
    double number = 0;
  };

  std::string_view view(Slice slice) const { return {texts_.data() + slice.offset, slice.length}; }

  std::string file_;
  std::string keyColumn_;
  std::vector<Value> values_;
  std::string texts_;
};

/// One value of a document. Asking for a type that it does not have throws LoadError.
class Cell {
 public:
  bool isNull() const { return value().kind == Document::Kind::Null; }
  bool isNumber() const { return value().kind == Document::Kind::Number; }
  bool isText() const { return value().kind == Document::Kind::Text; }
  bool isList() const { return value().kind == Document::Kind::List; }
  bool isRecord() const { return value().kind == Document::Kind::Record; }

  bool boolean() const;
  double number() const;
  int64_t integer(int64_t lowest, int64_t highest) const;
  std::string_view text() const;

  /// The column that this cell fills in its record.
  std::string_view name() const { return document_->view(value().name); }

  /// The entries of a list or the columns of a record.
  size_t size() const { return value().size; }
  class Iterator;
  Iterator begin() const;
  Iterator end() const;

  /// Such as: properties/qx_engine.json, row 3 (18003), column order[2].type
  std::string place() const;
  /// The value as it reads in the file; long lists and records are cut short.
  std::string shown() const;

  [[noreturn]] void expected(std::string_view what) const;
  [[noreturn]] void fail(std::string_view problem) const;

 private:
  friend class Document;
  Cell(const Document& document, uint32_t index) : document_(&document), index_(index) {}

  const Document::Value& value() const { return document_->values_[index_]; }
  Cell parent() const { return {*document_, value().parent}; }
  int position() const;

  const Document* document_;
  uint32_t index_;
};

class Cell::Iterator {
 public:
  explicit Iterator(Cell cell) : cell_(cell) {}
  Cell operator*() const { return cell_; }
  Iterator& operator++() {
    cell_.index_ = cell_.value().next;
    return *this;
  }
  bool operator==(const Iterator& other) const { return cell_.index_ == other.cell_.index_; }

 private:
  Cell cell_;
};

inline Cell::Iterator Cell::begin() const {
  return Iterator({*document_, index_ + 1});
}

inline Cell::Iterator Cell::end() const {
  return Iterator({*document_, value().next});
}

}  // namespace dw::table
