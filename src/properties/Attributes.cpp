/*
 * Translates attributes to names and back through one table, pairs flat attributes with their
 * percentages at compile time, and sums weighted attributes into a score.
 */
#include "properties/Attributes.h"

#include <algorithm>
#include <cmath>

namespace dw {
namespace {

#define DW_NAME(name) #name,
// Indexed by the value of Attr, so names must stand in the enum's order.
constexpr std::array<std::string_view, kAttrCount> kNames{DW_COMMON_ATTRIBUTES(DW_NAME)
                                                              DW_DERIVED_ATTRIBUTES(DW_NAME)};
#undef DW_NAME

}  // namespace

constexpr std::array<std::optional<Attr>, kAttrCount> detail::kPercentages = [] {
  constexpr std::string_view kSuffix = "_per";
  std::array<std::optional<Attr>, kAttrCount> percentages{};
  for (size_t i = 0; i < kAttrCount; ++i) {
    if (!kNames[i].ends_with(kSuffix)) continue;
    const auto flat = std::ranges::find(kNames, kNames[i].substr(0, kNames[i].size() - kSuffix.size()));
    // Stored under the flat attribute: the entry for a name x holds x_per. A percentage without a
    // flat partner is passed over.
    if (flat != kNames.end()) percentages[flat - kNames.begin()] = static_cast<Attr>(i);
  }
  return percentages;
}();

std::string_view attrName(Attr attr) {
  return kNames[static_cast<size_t>(attr)];
}

std::optional<Attr> parseAttr(std::string_view name) {
  // An exact, case-sensitive match; an unknown name gives nullopt.
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Attr>(found - kNames.begin());
}

int64_t GET_ZHANLI(const AttrReader& get) {
  using enum Attr;
  double sum = 0;
  const auto add = [&](double weight, std::initializer_list<Attr> attrs) {
    for (const Attr attr : attrs) sum += get(attr) * weight;
  };
  add(1, {basezhanli, health});
  add(6, {maxhp, str, inte, vit, spi});
  add(2, {ad, ap});
  add(10, {team_ad, team_ap});
  add(2, {arm, mr});
  add(60, {lucky, resourcespeed, atkspeed, fallenup, steal, heal, rating});
  add(40, {ratingdamage});
  // Only the highest of the four counts: 5, 9, 2 and 0 add 360.
  sum += std::max({get(fireup), get(iceup), get(lightup), get(darkup)}) * 40;
  add(60, {elementup});
  sum += std::max({get(refire), get(reice), get(relight), get(redark)}) * 40;
  add(60, {reelement});
  // Rounds down below zero too, where the cast alone would cut towards zero.
  return static_cast<int64_t>(std::floor(sum));
}

}  // namespace dw
