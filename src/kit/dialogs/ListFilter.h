#pragma once

#include <optional>

namespace dw {

enum class RareFilter { All, Red, Oran, Purp, Blue };
enum class SortKey { Rare, Level, Star, Zhanli };

/// White and green count as blue.
constexpr RareFilter indexToColor(int rarity) {
  if (rarity >= 6) return RareFilter::Red;
  return rarity == 5 ? RareFilter::Oran : rarity == 4 ? RareFilter::Purp : RareFilter::Blue;
}

/// How the player has narrowed and ordered a list.
struct ListFilter {
  RareFilter rareType = RareFilter::All;
  /// The list says what its sub-types mean.
  int secType = 0;
  std::optional<SortKey> sortType = SortKey::Rare;

  constexpr bool passesRarity(int rarity) const {
    return rareType == RareFilter::All || rareType == indexToColor(rarity);
  }
  bool operator==(const ListFilter&) const = default;
};

}  // namespace dw
