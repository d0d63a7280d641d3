/*
 * Sorts table rows into lists for display and pairs a fund's row with its ordered steps. The lists
 * hold pointers to the rows, not copies, so the rows must outlive them.
 */
#include "properties/Catalogue.h"

#include <algorithm>

#include "properties/GameData.h"

namespace dw {
namespace {

template <class Row, class Key>
std::vector<const Row*> sortedBy(const auto& rows, Key Row::*key) {
  std::vector<const Row*> sorted;
  for (const Row& row : rows) sorted.push_back(&row);
  std::ranges::sort(sorted, {}, key);
  return sorted;
}

Jijin fund(const GameData& data, std::string_view id, std::string img) {
  const FundRow& row = data.QX_POOL.at(ItemId(id));
  return {&row, sortedBy(row.order, &FundStep::order), std::move(img)};
}

}  // namespace

std::vector<const AvatarRow*> TouxiangList(const GameData& data) {
  return sortedBy(data.QX_TOUXIANG, &AvatarRow::id);
}

std::vector<const AvatarFrameRow*> TouxiangkuangList(const GameData& data) {
  return sortedBy(data.QX_TOUXIANGKUANG, &AvatarFrameRow::id);
}

// An id such as "6102" passes by its prefix, while of the ids that begin with "65" only "65001"
// passes.
bool isFreeHead(std::string_view id) {
  return id.starts_with("61") || id == "65001";
}

Jijin Zuanshijijin(const GameData& data) {
  return fund(data, "44007", "zuanshijijing");
}

Jijin Jingyanjijin(const GameData& data) {
  return fund(data, "44008", "jingyanjijin");
}

}  // namespace dw
