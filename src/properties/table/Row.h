#pragma once

// Declares the columns of a table row, or of a record nested in one. A row stays a plain aggregate:
//
//   struct EngineRow {
//     DW_ROW;
//     DW_KEY(EngineId, id);
//     DW_COLUMN(LocalText, name);
//     DW_DEFAULT(int, handbook, 1);
//     DW_COLUMN(std::vector<EngineSlot>, order);
//     int derived = 0;  // not a column: a loader fills it
//   };
//
// Cell types: bool, integers, double, enums (by number), std::string, ids, LocalText, Formula, Attr,
// records, and std::optional, std::vector and std::array of these. See Reader.h for more.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Ids.h"
#include "properties/table/LocalText.h"

namespace dw::table {

inline constexpr int kMaxFields = 64;

enum class Presence { Required, Defaulted };

/// Numbers the fields of a struct as they are declared: each adds an overload of `fieldsSoFar` for the
/// next rank, and overload resolution picks the highest.
template <int N>
struct Rank : Rank<N - 1> {
  static constexpr int value = N;
};
template <>
struct Rank<0> {
  static constexpr int value = 0;
};

template <int N>
struct Index {};

}  // namespace dw::table

#define DW_FIELD_COUNT(scope) decltype(scope fieldsSoFar(::dw::table::Rank<::dw::table::kMaxFields>{}))::value

#define DW_FIELD(member, text, presence)                                                    \
  static void visitField(::dw::table::Index<DW_FIELD_COUNT()>, auto& self, auto& visitor) { \
    visitor(text, self.member, ::dw::table::Presence::presence);                            \
  }                                                                                         \
  static ::dw::table::Rank<DW_FIELD_COUNT() + 1> fieldsSoFar(::dw::table::Rank<DW_FIELD_COUNT() + 1>)

/// The first line of every row and record.
#define DW_ROW static ::dw::table::Rank<0> fieldsSoFar(::dw::table::Rank<0>)

/// A column that every row must have, unless it is an optional or a vector.
#define DW_COLUMN(Type, name) \
  Type name{};                \
  DW_FIELD(name, #name, Required)

/// A column that a row may leave out. Without a value its default is zero or empty.
#define DW_DEFAULT(Type, name, ...) \
  Type name{__VA_ARGS__};           \
  DW_FIELD(name, #name, Defaulted)

/// A column whose name in the file cannot be the name of a member.
#define DW_COLUMN_AS(Type, member, text) \
  Type member{};                         \
  DW_FIELD(member, text, Required)

/// The column that a table is searched by. Rows without one are numbered from 1.
#define DW_KEY(Type, name)                         \
  const Type& rowKey() const {                     \
    return name;                                   \
  }                                                \
  static constexpr const char* kKeyColumn = #name; \
  DW_COLUMN(Type, name)
