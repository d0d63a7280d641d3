/*
 * Filters the player's pieces for one page, orders them and returns their infoIds. Both list
 * functions gather pointers into the session's equipment, and sortedIds orders these and reduces
 * them to ids, so neither hands out a pointer into the store. They differ in what else they ask:
 * the page list wants the page's kind and a usable piece, the scrap list a piece that nobody
 * wears.
 */
#include "areas/inventory/EquipList.h"

#include <algorithm>

#include "session/Session.h"
#include "session/models/PlayerData.h"

namespace dw {
namespace {

int64_t valueOf(const UserEquipment& piece, SortKey key) {
  switch (key) {
    case SortKey::Level: return piece.ipower;
    case SortKey::Zhanli: return piece.zhanli();
    default: return piece.rarity();
  }
}

bool passesType(const ListFilter& filter, int type, EquipPage page) {
  // On the armour page the last weapon type stands for all armour, so it is caught before the
  // equality test, which would look for weapons of that type.
  if (page == EquipPage::Armour && filter.secType == kLastWeaponType) return type > kLastWeaponType;
  return filter.secType == 0 || filter.secType == type;
}

std::vector<int64_t> sortedIds(std::vector<const UserEquipment*> pieces, const ListFilter& filter) {
  sortEquipment(pieces, filter.sortType.value_or(SortKey::Rare));
  std::vector<int64_t> ids;
  ids.reserve(pieces.size());
  for (const UserEquipment* piece : pieces) ids.push_back(piece->infoId);
  return ids;
}

}  // namespace

bool passesEquipRarity(const ListFilter& filter, int rarity) {
  if (filter.rareType == RareFilter::All) return true;
  // The range is tested first, so passesRarity is asked only about 1 to 6.
  return rarity >= 1 && rarity <= 6 && filter.passesRarity(rarity);
}

void sortEquipment(std::vector<const UserEquipment*>& pieces, SortKey key) {
  // Worked out once a piece: the combat power is costly.
  struct Entry {
    int64_t value;
    int rare;
    int64_t infoId;
    const UserEquipment* piece;
  };
  std::vector<Entry> entries;
  entries.reserve(pieces.size());
  for (const UserEquipment* piece : pieces) {
    entries.push_back({valueOf(*piece, key), piece->rarity(), piece->infoId, piece});
  }
  // The infoId settles ties, so equal pieces keep their order from build to build although this
  // sort is not stable. By rarity, values 5, 5, 3 with ids 9, 4, 1 come out as 4, 9, 1.
  std::ranges::sort(entries, [](const Entry& a, const Entry& b) {
    if (a.value != b.value) return a.value > b.value;
    if (a.rare != b.rare) return a.rare > b.rare;
    return a.infoId < b.infoId;
  });
  for (size_t i = 0; i < entries.size(); ++i) pieces[i] = entries[i].piece;
}

std::vector<int64_t> equipmentOnPage(const Session& session, EquipPage page, const ListFilter& filter) {
  std::vector<const UserEquipment*> pieces;
  for (const auto& [infoId, piece] : session.myData.equipment) {
    const bool weapon = piece.type <= kLastWeaponType;
    if (weapon != (page == EquipPage::Weapons)) continue;
    if (!passesType(filter, piece.type, page) || !passesEquipRarity(filter, piece.rarity())) continue;
    if (session.myData.equipCanUse(piece.equipId)) pieces.push_back(&piece);
  }
  return sortedIds(std::move(pieces), filter);
}

std::vector<int64_t> scrappableEquipment(const Session& session, EquipPage page, const ListFilter& filter) {
  std::vector<const UserEquipment*> pieces;
  for (const auto& [infoId, piece] : session.myData.equipment) {
    if (!piece.isWorn() && passesType(filter, piece.type, page) && passesEquipRarity(filter, piece.rarity()))
      pieces.push_back(&piece);
  }
  return sortedIds(std::move(pieces), filter);
}

}  // namespace dw
