#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/Ids.h"
#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"

namespace dw {

class Clock;
struct EngineRow;

/// A piece that the player holds. Its wearer is worked out anew from heroes and classes after each reply.
struct UserEquipment : Equipment {
  HeroId heroId{};
  int64_t heroIndex = 0;
  TalentId talentId{};

  bool isWorn() const { return !heroId.empty() || !talentId.empty(); }
};

/// One trained attribute of a hero: `count` of the attribute that row `clearId` of ZUB_CLEARATTRIBUTE names.
struct ClearInfo {
  int clearId = 0;
  int64_t count = 0;
  int64_t id = 0;
};

struct HeroBookEntry {
  HeroId heroId{};
  int level = 0;
  int count = 0;
  int rare = 0;
  int rank = 0;
  int star = 0;
  /// Bond skills, which every copy of the hero brings to the player's side.
  std::vector<SkillId> fetters{};
  std::vector<ClearInfo> clear{};
};

struct EquipBookEntry {
  ItemId itemId{};
  int level = 0;
  /// The highest variant reached.
  int order = 1;
  /// Of a timed entry: the server time from which it may no longer be used.
  std::optional<int64_t> endtime{};
};

struct EngineCatalogue {
  /// By id.
  std::vector<const EngineRow*> all;
  /// Both rarest first.
  std::vector<const EngineRow*> own;
  std::vector<const EngineRow*> notown;
};

/// The player's equipment and the two collection books.
class PlayerData {
 public:
  PlayerData(const GameData& tables, const Clock& serverClock) : tables_(tables), serverClock_(serverClock) {}

  /// By `infoId`. No reply removes a piece: the screen that decomposes one erases it.
  std::map<int64_t, UserEquipment> equipment;
  std::map<HeroId, HeroBookEntry> userPokedeDataList;
  /// Weapons, armour, engines and pets.
  std::map<ItemId, EquipBookEntry> userEquipPokedeDataList;

  const UserEquipment* findEquipment(int64_t infoId) const;
  int getEquipmentCount() const { return static_cast<int>(equipment.size()); }

  /// Whether the book allows that kind, in that variant when one is given.
  bool equipCanUse(const ItemId& itemId, std::optional<int> order = {}) const;
  bool equipCanLevelup(const EquipmentRecord& piece) const;
  /// The variant that the book holds; 1 when it lacks the kind.
  int getEquipOrder(const ItemId& itemId) const;
  /// The level of the piece `infoId` when one is given, else that of the kind in the book.
  int getEquipStrengthenLv(const ItemId& equipId, std::optional<int64_t> infoId = {}) const;

  /// As the free function, with the player's piece `infoId` as the instance.
  ItemInfo getInfoByItem(const ItemId& itemid, std::optional<int> order = {}, int64_t infoId = 0) const;

  EngineCatalogue getEngine() const;

 private:
  const EquipBookEntry* findBookEntry(const ItemId& itemId) const;

  const GameData& tables_;
  const Clock& serverClock_;
};

}  // namespace dw
