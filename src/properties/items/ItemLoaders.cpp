/*
 * Builds the lookup tables for equipment, shards, materials and attributes from the rows already
 * loaded. load_allEquip runs the equipment steps in an order that matters: suits and skills are
 * written into the source rows, the listed kinds are copied into the indexes, and the merged index
 * then decides which suit each source row points to. The steps share no state but the GameData
 * that they change.
 */
#include <algorithm>

#include "core/Log.h"
#include "properties/GameData.h"
#include "properties/Loaders.h"

namespace dw {
namespace {

// A kind without variants is not collectable.
bool isCollectable(const EquipBase& kind) {
  return std::ranges::any_of(kind.list, [](const EquipVariant& variant) { return variant.handbook == 1; });
}

// Armour without variants is listed too, whereas a weapon without them is not.
bool isListedArmor(const EquipBase& kind) {
  return kind.list.empty() || isCollectable(kind);
}

void loadSuits(GameData& data) {
  std::vector<Suit> suits;
  std::map<ItemId, std::string> suitOf;
  for (const SuitRow& row : data.QX_SUIT) {
    Suit& suit = suits.emplace_back(Suit{row.id, row.name, row.des, row.rare, {}, row.effect});
    for (const SuitMember& member : row.equips) {
      suit.equip.push_back(member.equipid);
      // If two suits name the same piece, the later row wins.
      suitOf[member.equipid] = row.id;
    }
  }
  data.MY_QX_SUIT.assign(std::move(suits));
  // A kind that is in no suit gets an empty id, because operator[] adds an empty string for it.
  for (EquipBase& kind : data.QX_EQUIP.edit()) kind.suitId = isCollectable(kind) ? suitOf[kind.id] : "";
  for (EquipBase& kind : data.QX_ARMOR.edit()) kind.suitId = isListedArmor(kind) ? suitOf[kind.id] : "";
}

/// Every set-up of a side adds the skills of what it wears.
void findSkills(GameData& data) {
  for (Table<EquipBase>* kinds : {&data.QX_EQUIP, &data.QX_ARMOR}) {
    for (EquipBase& kind : kinds->edit()) {
      // QX_M_SKILL must be filled before this, and the pointers hold only while its rows stay in
      // place.
      for (EquipVariant& variant : kind.list) variant.definition = data.QX_M_SKILL.find(variant.skill);
    }
  }
}

void loadWeaponTypes(GameData& data) {
  // The second map is built by appending, so without clearing it another load would list classes
  // twice.
  data.QX_M_EQUIP_TYPE.clear();
  data.MY_QX_EQUIP_HERO.clear();
  for (const EquipTypeRow& row : data.QX_EQUIPTYPE) {
    data.QX_M_EQUIP_TYPE[row.position] = {row.types.begin(), row.types.end()};
  }
  // The map runs by ascending class, which keeps each list sorted: if class 1 uses types 1 and 2
  // and class 2 uses type 2, type 2 gets 1, 2.
  for (const auto& [position, types] : data.QX_M_EQUIP_TYPE) {
    for (const int type : types) data.MY_QX_EQUIP_HERO[type].push_back(position);
  }
}

void load_equip(GameData& data) {
  loadWeaponTypes(data);
  data.MY_QX_EQUIPCOMPOSE = data.QX_EQUIPCOMPOSE;
  std::vector<EquipBase> listed;
  std::set<HeroId> owners;
  for (const EquipBase& kind : data.QX_EQUIP) {
    if (isCollectable(kind)) listed.push_back(kind);
    // Owners are taken from unlisted weapons as well; the set drops duplicates.
    if (!kind.heroid.empty()) owners.insert(kind.heroid);
  }
  data.QX_M_EQUIP.assign(std::move(listed));
  data.QX_M_EQUIP_SUM = data.QX_M_EQUIP.count();
  data.MY_QX_LIMITEQUIP.assign(owners.begin(), owners.end());
}

void load_armor(GameData& data) {
  std::vector<EquipBase> listed;
  data.QX_M_ARMOR_SUM = {};
  for (const EquipBase& kind : data.QX_ARMOR) {
    if (isListedArmor(kind)) listed.push_back(kind);
    // Armour without variants is listed above but not counted in the sums.
    if (!isCollectable(kind)) continue;
    // Type 11 counts at index 0 and type 19 at index 8; index 9 holds the total.
    ++data.QX_M_ARMOR_SUM.at(kind.type - kLastWeaponType - 1);
    ++data.QX_M_ARMOR_SUM.back();
  }
  data.QX_M_ARMOR.assign(std::move(listed));
}

void mergeKinds(GameData& data) {
  std::vector<EquipBase> all;
  for (const EquipBase& weapon : data.QX_M_EQUIP) {
    // When an id is in both indexes, the armour is kept and the weapon dropped.
    if (data.QX_M_ARMOR.contains(weapon.id)) {
      log::warn("WARNING! ID {} both in equip and armor", weapon.id);
    } else {
      all.push_back(weapon);
    }
  }
  all.insert(all.end(), data.QX_M_ARMOR.begin(), data.QX_M_ARMOR.end());
  data.MY_QX_ALLEQUIP.assign(std::move(all));
}

/// Every set-up of a lead counts its pieces by suit, from the rows that it has found already.
void findSuits(GameData& data) {
  for (Table<EquipBase>* kinds : {&data.QX_EQUIP, &data.QX_ARMOR}) {
    for (EquipBase& kind : kinds->edit()) {
      const EquipBase* listed = data.MY_QX_ALLEQUIP.find(kind.id);
      // Only the source rows get the pointer, as the index copies were made earlier. It points
      // into MY_QX_SUIT, so that table must not be rebuilt without running this again.
      kind.suit = listed && !listed->suitId.empty() ? data.MY_QX_SUIT.find(listed->suitId) : nullptr;
    }
  }
}

}  // namespace

void indexCommonStates(GameData& data) {
  std::vector<AttributeInfo> rows;
  std::set<Attr> seen;
  for (const CommonStateRow& row : data.QX_COMMON_STATE) {
    // The first row of an attribute wins and later ones are skipped, which keeps the key unique.
    if (seen.insert(row.name).second) rows.push_back({row});
  }
  data.MY_COMMON_STATE.assign(std::move(rows));
}

// The row types of shards and materials hold their defaults, so these indexes share the tables' rows.

void load_chip(GameData& data) {
  data.QX_M_CHIP = data.QX_CHIP;
}

void load_material(GameData& data) {
  data.MY_QX_MATERIAL = data.QX_MATERIAL;
}

void load_allEquip(GameData& data) {
  // First, so that the kinds reach the indexes with their suits and skills.
  loadSuits(data);
  findSkills(data);
  load_equip(data);
  load_armor(data);
  mergeKinds(data);
  findSuits(data);
}

}  // namespace dw
