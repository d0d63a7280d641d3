/*
 * Answers questions about the player's pieces and collection book from two maps, the game tables
 * and the server clock, changing none of them. Pieces are found by `infoId` and book entries by
 * kind; the other lookups build on these two. A returned piece pointer leads into the map and dies
 * when that piece is erased.
 */
#include "session/models/PlayerData.h"

#include <algorithm>

#include "core/Clock.h"
#include "properties/GameData.h"

namespace dw {

const UserEquipment* PlayerData::findEquipment(int64_t infoId) const {
  const auto found = equipment.find(infoId);
  return found == equipment.end() ? nullptr : &found->second;
}

const EquipBookEntry* PlayerData::findBookEntry(const ItemId& itemId) const {
  const auto found = userEquipPokedeDataList.find(itemId);
  return found == userEquipPokedeDataList.end() ? nullptr : &found->second;
}

bool PlayerData::equipCanUse(const ItemId& itemId, std::optional<int> order) const {
  // These two kinds need no book entry, and `order` is not checked for them.
  if (itemId == EQUIPMENT_ID || itemId == ARMOR_ID) return true;
  const EquipBookEntry* entry = findBookEntry(itemId);
  if (!entry || (order && *order > entry->order)) return false;
  // The end second itself is already too late: with `endtime` 500 the entry works at 499, not at
  // 500.
  return !entry->endtime || *entry->endtime > serverClock_.seconds();
}

bool PlayerData::equipCanLevelup(const EquipmentRecord& piece) const {
  const EquipUpRow* row = tables_.QX_EQUIPUP.find(piece.equipId);
  // Relies on the last entry of the row having the highest order.
  return row && !row->equip.empty() && piece.order < row->equip.back().order;
}

int PlayerData::getEquipOrder(const ItemId& itemId) const {
  const EquipBookEntry* entry = findBookEntry(itemId);
  return entry ? entry->order : 1;
}

int PlayerData::getEquipStrengthenLv(const ItemId& equipId, std::optional<int64_t> infoId) const {
  if (infoId) {
    const UserEquipment* piece = findEquipment(*infoId);
    // An unknown `infoId` gives 0; it does not fall back to the book's level.
    return piece ? piece->level : 0;
  }
  const EquipBookEntry* entry = findBookEntry(equipId);
  return entry ? entry->level : 0;
}

ItemInfo PlayerData::getInfoByItem(const ItemId& itemid, std::optional<int> order, int64_t infoId) const {
  return dw::getInfoByItem(tables_, itemid, order, findEquipment(infoId));
}

EngineCatalogue PlayerData::getEngine() const {
  EngineCatalogue engines;
  for (const EngineRow& row : tables_.QX_ENGINE) engines.all.push_back(&row);
  std::ranges::sort(engines.all, {}, &EngineRow::id);

  std::vector<const EngineRow*> rarestFirst = engines.all;
  // A stable sort keeps equal rarities in id order.
  std::ranges::stable_sort(rarestFirst, std::greater(), &EngineRow::rare);
  // Owning needs only a book entry, so a timed engine past its `endtime` still lands in `own`.
  for (const EngineRow* row : rarestFirst) {
    (findBookEntry(ItemId(row->id.str())) ? engines.own : engines.notown).push_back(row);
  }
  return engines;
}

}  // namespace dw
