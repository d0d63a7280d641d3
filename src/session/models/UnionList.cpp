/*
 * Orders the fetched unions by `zhanli` and finds one by id or name.
 */
#include "session/models/UnionList.h"

#include <algorithm>

namespace dw {

void UnionList::sort() {
  // Reordering moves records between slots, so a pointer obtained earlier may then show another
  // union.
  std::ranges::stable_sort(data, std::greater(), &pb::Union::zhanli);
}

pb::Union* UnionList::getUnionbyId(std::string_view id) {
  const auto found = std::ranges::find(data, id, &pb::Union::id);
  return found == data.end() ? nullptr : &*found;
}

pb::Union* UnionList::getUnionbyName(std::string_view name) {
  const auto found = std::ranges::find(data, name, &pb::Union::name);
  return found == data.end() ? nullptr : &*found;
}

}  // namespace dw
