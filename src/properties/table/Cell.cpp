/*
 * Parses JSON into the flat value array of a Document and reads it back through Cells. Builder
 * appends one Value for each parser event, so a container stands directly before its children and
 * `next` leads past its whole subtree. A Cell is just a document pointer and an index, so the
 * Document must outlive it. A read of the wrong type goes through expected to fail, which names
 * the place and throws LoadError.
 */
#include "properties/table/Cell.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

namespace dw::table {

/// Receives the events of the JSON parser, under the names that it calls.
class Document::Builder {
 public:
  explicit Builder(Document& document) : document_(document), values_(document.values_) {}

  bool null() { return add({.kind = Kind::Null}); }
  bool boolean(bool value) { return add({.kind = Kind::Bool, .number = value ? 1.0 : 0.0}); }
  bool number_integer(int64_t value) { return number(static_cast<double>(value)); }
  bool number_unsigned(uint64_t value) { return number(static_cast<double>(value)); }
  bool number_float(double value, const std::string&) { return number(value); }
  bool string(const std::string& text) { return add({.kind = Kind::Text, .text = keep(text)}); }
  bool binary(const nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return open(Kind::Record); }
  bool end_object() { return close(); }
  bool start_array(size_t) { return open(Kind::List); }
  bool end_array() { return close(); }
  bool key(const std::string& name) {
    name_ = keep(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) {
    const std::string_view message = error.what();
    // Drops the library's bracketed tag, such as "[json.exception.parse_error.101] ", and keeps
    // the rest.
    throw LoadError(fmt::format("{}: {}", document_.file_, message.substr(message.find("] ") + 2)));
  }

 private:
  // Offsets, unlike views, stay valid when `texts_` grows or is moved.
  Slice keep(const std::string& text) {
    const Slice slice{static_cast<uint32_t>(document_.texts_.size()), static_cast<uint32_t>(text.size())};
    document_.texts_ += text;
    return slice;
  }
  bool number(double value) { return add({.kind = Kind::Number, .number = value}); }
  bool add(Value value) {
    // The first value is the root at index 0. It has no container to count it and is its own
    // parent.
    if (!values_.empty()) ++values_[open_].size;
    value.parent = open_;
    // Right for a scalar, which has no children; close() corrects it for lists and records.
    value.next = static_cast<uint32_t>(values_.size() + 1);
    // Clearing the name leaves list entries nameless, since no key event precedes them.
    value.name = std::exchange(name_, {});
    values_.push_back(value);
    return true;
  }
  bool open(Kind kind) {
    add({.kind = kind});
    open_ = static_cast<uint32_t>(values_.size() - 1);
    return true;
  }
  bool close() {
    // In {"a": [1, 2], "b": 3} the list has index 1 and its entries 2 and 3. Closing it sets its
    // `next` to 4, so a walk over the record steps from "a" straight to "b".
    values_[open_].next = static_cast<uint32_t>(values_.size());
    open_ = values_[open_].parent;
    return true;
  }

  Document& document_;
  std::vector<Value>& values_;
  uint32_t open_ = 0;
  Slice name_;
};

Document::Document(std::string file, std::string_view json, std::string_view keyColumn)
    : file_(std::move(file)), keyColumn_(keyColumn) {
  // One value per ten bytes is only an estimate. The texts fit in the size of the JSON, because
  // decoding never lengthens a string.
  values_.reserve(json.size() / 10);
  texts_.reserve(json.size());
  Builder builder(*this);
  nlohmann::json::sax_parse(json.data(), json.data() + json.size(), &builder);
}

Cell Document::root() const {
  return {*this, 0};
}

bool Cell::boolean() const {
  if (value().kind != Document::Kind::Bool) expected("true or false");
  return value().number != 0;
}

double Cell::number() const {
  if (!isNumber()) expected("a number");
  return value().number;
}

int64_t Cell::integer(int64_t lowest, int64_t highest) const {
  // Numbers are stored as doubles, which hold every whole number up to 2^53 but not beyond.
  constexpr double kLargestExact = 9007199254740992.0;
  const double number = value().number;
  // Only the value counts, so 3.0 passes as whole. The kind check is needed because a boolean is
  // stored as 1 or 0. All this precedes the cast, which is undefined for a double outside the
  // range of int64_t.
  if (!isNumber() || number != std::floor(number) || std::abs(number) > kLargestExact) {
    expected("a whole number");
  }
  const auto whole = static_cast<int64_t>(number);
  if (whole < lowest || whole > highest) expected(fmt::format("a number from {} to {}", lowest, highest));
  return whole;
}

std::string_view Cell::text() const {
  if (!isText()) expected("a text");
  return document_->view(value().text);
}

// Counts from 1 by walking the siblings from the first, so the cost grows with the row number;
// only place() uses it, for messages.
int Cell::position() const {
  int position = 1;
  for (const Cell sibling : parent()) {
    if (sibling.index_ == index_) break;
    ++position;
  }
  return position;
}

// Climbs by recursion to the row, a child of the root, and adds one part per level on the way
// back. For column order[2].type the row gives file and number, then follow ", column order",
// "[2]" and ".type".
std::string Cell::place() const {
  if (index_ == 0) return document_->file_;
  const Cell owner = parent();
  if (owner.index_ == 0) {
    std::string place = fmt::format("{}, row {}", document_->file_, position());
    for (const Cell column : *this) {
      // Entries of a list have empty names and would match an empty key column, hence the test for
      // a record.
      if (isRecord() && column.name() == document_->keyColumn_) place += fmt::format(" ({})", column.shown());
    }
    return place;
  }
  if (owner.isList()) return fmt::format("{}[{}]", owner.place(), position());
  return fmt::format("{}{}{}", owner.place(), owner.value().parent == 0 ? ", column " : ".", name());
}

std::string Cell::shown() const {
  constexpr size_t kEnough = 60;
  if (isNull()) return "null";
  if (isNumber()) return fmt::format("{}", number());
  if (isText()) return fmt::format("\"{}\"", text());
  if (!isList() && !isRecord()) return boolean() ? "true" : "false";
  std::string entries;
  for (const Cell entry : *this) {
    if (!entries.empty()) entries += ", ";
    // Checked between entries, so the result may exceed the limit by the entry that crossed it.
    if (entries.size() > kEnough) {
      entries += "...";
      break;
    }
    entries += isRecord() ? fmt::format("\"{}\": {}", entry.name(), entry.shown()) : entry.shown();
  }
  return isList() ? "[" + entries + "]" : "{" + entries + "}";
}

void Cell::expected(std::string_view what) const {
  fail(fmt::format("expected {}, found {}", what, shown()));
}

void Cell::fail(std::string_view problem) const {
  throw LoadError(fmt::format("{}: {}", place(), problem));
}

}  // namespace dw::table
