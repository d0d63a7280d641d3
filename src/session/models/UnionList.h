#pragma once

#include <string_view>
#include <vector>

#include "protocol/Pb.h"
#include "protocol/unions.proto.h"

namespace dw {

/// The list of unions last fetched.
struct UnionList {
  /// In the order received, until `sort` is called.
  std::vector<pb::Union> data;

  /// Strongest first.
  void sort();
  /// Null when the list has none.
  pb::Union* getUnionbyId(std::string_view id);
  pb::Union* getUnionbyName(std::string_view name);
};

}  // namespace dw
