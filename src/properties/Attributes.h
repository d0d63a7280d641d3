#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/FunctionRef.h"

// clang-format off
/// What affixes and states can raise: the `name` column of QX_COMMON_STATE.
#define DW_COMMON_ATTRIBUTES(X) \
  X(skilldama) X(damaup) X(attach_dama) X(zhanli) X(maxhp) X(zhanli_per) X(pvpjs_per) X(jianshang_per) \
  X(ad) X(ad_per) X(ap) X(ap_per) X(arm) X(arm_per) X(mr) X(mr_per) X(adi) X(api) X(rating) \
  X(ratingdamage) X(speed) X(speed_per) X(steal) X(heal) X(duochong) X(fireup) X(iceup) X(lightup) \
  X(darkup) X(elementup) X(refire) X(reice) X(relight) X(redark) X(reelement) X(atk_damage) \
  X(action_hurt) X(hurt_damage) X(action_heal) X(hurt_heal) X(rating_damage) X(turn_heal) \
  X(turn_damage) X(dotup) X(rageup) X(energyup) X(manaup) X(ragetaken) X(energytaken) X(manataken) \
  X(rageupper) X(energyupper) X(manaupper) X(spi) X(spi_per) X(power) X(power_per) X(vit) X(vit_per) \
  X(health) X(team_ad) X(team_ap) X(comboup) X(comboratingup) X(str) X(str_per) X(inte) X(inte_per) \
  X(hit) X(eva) X(sk_level) X(sk_levelpos) X(sk_levelrole) X(sk_levelprofession) X(action_useskill) \
  X(hurt_userskill) X(atkspeed) X(resourcespeed) X(resourcemax) X(lucky) X(shield) X(damaup_sp) \
  X(fallen) X(fallenup)

/// What only combat power, formulas and the battle ask for.
#define DW_DERIVED_ATTRIBUTES(X) \
  X(basezhanli) X(hp) X(cur_hp) X(losehp) X(cur_rage) X(cur_energy) X(cur_mana) X(cur_power) \
  X(max_main_attr) X(resume_up) X(rating_per) X(ratingdamage_per) X(fallenup_per) X(steal_per) \
  X(heal_per) X(team_ad_per) X(team_ap_per)
// clang-format on

namespace dw {

enum class Attr : uint8_t {
#define DW_ENUMERATOR(name) name,
  DW_COMMON_ATTRIBUTES(DW_ENUMERATOR) DW_DERIVED_ATTRIBUTES(DW_ENUMERATOR)
#undef DW_ENUMERATOR
};

#define DW_ONE_MORE(name) +1
inline constexpr size_t kAttrCount = 0 DW_COMMON_ATTRIBUTES(DW_ONE_MORE) DW_DERIVED_ATTRIBUTES(DW_ONE_MORE);
/// The common attributes come first.
inline constexpr size_t kCommonAttrCount = 0 DW_COMMON_ATTRIBUTES(DW_ONE_MORE);
#undef DW_ONE_MORE

std::string_view attrName(Attr attr);
std::optional<Attr> parseAttr(std::string_view name);

namespace detail {
extern const std::array<std::optional<Attr>, kAttrCount> kPercentages;
}

/// The attribute that scales this one, in percent: `ad_per` for `ad`. Inline: every reading asks it.
inline std::optional<Attr> percentOf(Attr attr) {
  return detail::kPercentages[static_cast<size_t>(attr)];
}

/// No sum of flat values takes an attribute below this.
constexpr double lowerLimit(Attr attr) {
  return attr == Attr::heal ? -100 : 0;
}

/// The value of an attribute from the sums of its flat values and of its percentages.
constexpr double attrValue(Attr attr, double flat, double percent) {
  return (flat > lowerLimit(attr) ? flat : lowerLimit(attr)) * (100 + percent) / 100;
}

/// A number for each attribute, 0 until it is set.
class AttrSet {
 public:
  double operator[](Attr attr) const { return values_[static_cast<size_t>(attr)]; }
  double& operator[](Attr attr) { return values_[static_cast<size_t>(attr)]; }

 private:
  std::array<double, kAttrCount> values_{};
};

/// Answers the attributes of a team, a hero or a piece of equipment; 0 for one that it lacks. A formula reads
/// sides through it at every use of a skill, so it refers to the reader rather than holding a copy.
using AttrReader = FunctionRef<double(Attr)>;

/// Combat power: the weighted sum of 31 attributes, rounded down.
int64_t GET_ZHANLI(const AttrReader& get);

}  // namespace dw
