/*
 * Finds the player's heroes and works out attributes, power and names for hero records. Figures
 * are computed anew on each request from the tables and the hero's level, star and rank. Power
 * starts from the same attributes as a single attribute query, then adds the weapon. Worn pieces
 * are looked up among the player's possessions, which also decide whether a piece may still be
 * used.
 */
#include "session/models/HeroRoster.h"

#include <algorithm>

#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "session/models/PlayerData.h"

namespace dw {
namespace {

UnitAttributes attributesOf(const GameData& tables, const MyHero& hero) {
  const HeroBase* row = tables.QX_M_HERO.find(hero.heroId);
  return row ? heroAttributes(tables, *row, hero.heroLv, hero.star, hero.rank) : UnitAttributes();
}

double pick(const UnitAttributes& attributes, Attr attr) {
  switch (attr) {
    case Attr::health: return attributes.health;
    case Attr::arm: return attributes.arm;
    case Attr::mr: return attributes.mr;
    case Attr::ad: return attributes.ad;
    case Attr::ap: return attributes.ap;
    case Attr::spi: return attributes.spi;
    case Attr::vit: return attributes.vit;
    case Attr::str: return attributes.str;
    case Attr::inte: return attributes.inte;
    default: return 0;
  }
}

/// A weapon counts towards a hero's power as the first variant of its kind, whatever its own.
std::optional<Equipment> ratedWeapon(const GameData& tables, const EquipmentRecord* worn) {
  const EquipBase* kind = worn ? tables.QX_M_EQUIP.find(worn->equipId) : nullptr;
  const EquipVariant* first = kind ? kind->variant(1) : nullptr;
  // If the first variant is missing or its `handbook` is not 1, the worn weapon adds nothing to
  // power.
  if (!first || first->handbook != 1) return std::nullopt;
  return variantObject(*kind, 1);
}

}  // namespace

const MyHero* HeroRoster::find(const HeroId& heroId, int64_t heroIndex) const {
  // Both parts must match, since the index alone is not taken to identify a hero.
  const auto found = std::ranges::find_if(
      data, [&](const MyHero& hero) { return hero.heroIndex == heroIndex && hero.heroId == heroId; });
  return found == data.end() ? nullptr : &*found;
}

MyHero* HeroRoster::getHerobyIdAndIndex(const HeroId& heroId, int64_t heroIndex) {
  // The cast is sound because this method is not const and `data` is its own vector; it only saves
  // writing the search twice.
  auto* hero = const_cast<MyHero*>(find(heroId, heroIndex));
  if (hero) setHeroEquipIdByTime(*hero);
  return hero;
}

void HeroRoster::setHeroEquipIdByTime(MyHero& hero) const {
  const UserEquipment* weapon = possessions_.findEquipment(hero.equipId);
  if (!weapon || !possessions_.equipCanUse(weapon->equipId)) hero.equipId = 0;
}

const EquipmentRecord* HeroRoster::weaponOf(const MyHero& hero) const {
  if (hero.equipId == 0) return nullptr;
  // A record that carries its own piece is answered from it, before the player's store is
  // considered.
  if (hero.equipInfo) return &*hero.equipInfo;
  // Another player's instance numbers mean nothing in our store.
  return hero.userPokede ? possessions_.findEquipment(hero.equipId) : nullptr;
}

double HeroRoster::getAttr(const MyHero& hero, Attr attr) const {
  return pick(attributesOf(tables_, hero), attr);
}

int64_t HeroRoster::get_zhanli(const MyHero& hero) const {
  const UnitAttributes own = attributesOf(tables_, hero);
  const std::optional<Equipment> weapon = ratedWeapon(tables_, weaponOf(hero));
  return GET_ZHANLI([&](Attr attr) {
    // The lower limit applies to the sum, not to each part: 40 from the hero and 10 from the
    // weapon under a limit of 60 give 60. For an attribute that `pick` does not know, the hero's
    // share is 0 and the weapon's still counts.
    return std::max(pick(own, attr) + (weapon ? weapon->get(attr) : 0), lowerLimit(attr));
  });
}

std::string HeroRoster::get_name(const MyHero& hero) const {
  const HeroBase* row = tables_.QX_M_HERO.find(hero.heroId);
  return row ? row->name.str() : "";
}

}  // namespace dw
