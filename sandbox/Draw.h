#pragma once

#include <ranges>
#include <stdexcept>

#include "core/Random.h"

namespace dw::sandbox {

/// One entry of a list, by the weights that `weightOf` gives. Some weight must be above 0.
template <std::ranges::forward_range List, class WeightOf>
const auto& draw(Random& random, const List& list, WeightOf weightOf) {
  int64_t total = 0;
  for (const auto& entry : list) total += std::invoke(weightOf, entry);
  int64_t roll = random.between(1, total);
  for (const auto& entry : list) {
    roll -= std::invoke(weightOf, entry);
    if (roll <= 0) return entry;
  }
  throw std::invalid_argument("a draw from a list without weight");
}

/// One entry of a list, by its `weight` column.
template <std::ranges::forward_range List>
const auto& draw(Random& random, const List& list) {
  return draw(random, list, [](const auto& entry) { return entry.weight; });
}

/// One row of a table, all equally likely.
const auto& anyRow(Random& random, const auto& table) {
  return table.begin()[random.index(table.size())];
}

}  // namespace dw::sandbox
