#pragma once

#include <string>
#include <vector>

#include "properties/Attributes.h"
#include "session/models/MyHero.h"

namespace dw {

class PlayerData;

/// The player's heroes, and the figures of any hero record.
class HeroRoster {
 public:
  HeroRoster(const GameData& tables, const PlayerData& possessions)
      : tables_(tables), possessions_(possessions) {}

  /// In the order first received. Replies move the records: keep ids, not pointers.
  std::vector<MyHero> data;

  /// Null when the player has no such hero. The hero first drops a weapon that may no longer be used.
  MyHero* getHerobyIdAndIndex(const HeroId& heroId, int64_t heroIndex);
  /// The same lookup, changing nothing.
  const MyHero* find(const HeroId& heroId, int64_t heroIndex) const;
  /// Takes off a weapon that is gone or may no longer be used.
  void setHeroEquipIdByTime(MyHero& hero) const;

  /// The piece that the hero wears; null when it wears none, or one that is gone.
  const EquipmentRecord* weaponOf(const MyHero& hero) const;
  /// One of the nine attributes that grow with level, star and rank, without the weapon; 0 for any other.
  double getAttr(const MyHero& hero, Attr attr) const;
  /// Combat power, weapon included.
  int64_t get_zhanli(const MyHero& hero) const;
  /// "" for a hero that no table has.
  std::string get_name(const MyHero& hero) const;

 private:
  const GameData& tables_;
  const PlayerData& possessions_;
};

}  // namespace dw
