/*
 * Builds equipment from a record and the game tables, and answers its attributes and combat power.
 * initEquipment works out the core values and finds the kind and variant once; the accessors then
 * read those results without the tables. A variant, where there is one, decides name, picture and
 * rarity. Kind and variant are pointers to table rows, which must outlive the equipment.
 */
#include "properties/items/Equipment.h"

#include "core/Strings.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"

namespace dw {
CoreAttributes coreAttributes(const GameData& data, int rare, int type, int ipower) {
  const auto* rarity = data.QX_RARE_COREAFFIX.find(rare);
  const auto* ofType = data.QX_POSITION_COREAFFIX.find(type);
  const auto* power = data.QX_IPOWER_COREAFFIX.find(ipower);
  CoreAttributes core;
  // One missing row leaves all six values at their defaults, never a partial product.
  if (!rarity || !ofType || !power) return core;
  using C = CoreAttributes;
  for (const auto value : {&C::ad, &C::ap, &C::team_ad, &C::team_ap, &C::arm, &C::mr}) {
    // Factors of 2 for the rarity and 1.5 for the type with a coefficient of 10 give 30.
    core.*value = rarity->increase.*value * ofType->increase.*value * power->core_affix_coefficient;
  }
  return core;
}

// Orders count from 1: order 1 is list[0], and 0 or anything past the end gives null.
const EquipVariant* EquipBase::variant(int order) const {
  return order >= 1 && order <= std::ssize(list) ? &list[order - 1] : nullptr;
}

std::string Equipment::displayName() const {
  return variant ? variant->name.str() : getString(name);
}

std::string Equipment::imagePath() const {
  return itemImagePath(variant ? variant->img : img);
}

int Equipment::rarity() const {
  return variant ? variant->rare : rare;
}

double Equipment::get(Attr attr) const {
  switch (attr) {
    case Attr::ad: return core.ad;
    case Attr::ap: return core.ap;
    case Attr::team_ad: return core.team_ad;
    case Attr::team_ap: return core.team_ap;
    case Attr::arm: return core.arm;
    case Attr::mr: return core.mr;
    case Attr::basezhanli: return variant ? variant->basezhanli : 0;
    // Combat power asks through here too, so other attributes add nothing to it.
    default: return 0;
  }
}

int64_t Equipment::zhanli() const {
  return GET_ZHANLI([this](Attr attr) { return get(attr); });
}

Equipment initEquipment(const GameData& data, EquipmentRecord record) {
  // Reads the record, as the two lookups below do, before it is moved into the result.
  const CoreAttributes core = coreAttributes(data, record.rare, record.type, record.ipower);
  const EquipBase* kind = findEquipKind(data, record.equipId);
  const EquipVariant* variant = kind ? kind->variant(record.order) : nullptr;
  return {std::move(record), core, kind, variant};
}

Equipment variantObject(const EquipBase& kind, int order) {
  const EquipVariant* variant = kind.variant(order);
  EquipmentRecord record{
      .equipId = kind.id, .type = kind.type, .rare = variant ? variant->rare : 1, .order = order};
  // The core values stay empty, so combat power here rests on the variant's basezhanli alone.
  return {std::move(record), {}, &kind, variant};
}

const EquipBase* findEquipKind(const GameData& data, const ItemId& id) {
  const EquipBase* weapon = data.QX_EQUIP.find(id);
  // The weapon table is asked first and wins if both hold the id.
  return weapon ? weapon : data.QX_ARMOR.find(id);
}

bool Equiptype(const GameData& data, int type, int position) {
  const auto types = data.QX_M_EQUIP_TYPE.find(position);
  return types != data.QX_M_EQUIP_TYPE.end() && types->second.contains(type);
}

const EquipUpStep* nextEquipStep(const GameData& data, const ItemId& id, int order) {
  const EquipUpRow* row = data.QX_EQUIPUP.find(id);
  if (!row) return nullptr;
  // Matched by the step's own order, not its index: order 2 looks for step 3, and null means there
  // is none.
  const auto step = std::ranges::find(row->equip, order + 1, &EquipUpStep::order);
  return step != row->equip.end() ? &*step : nullptr;
}

double slotCoefficient(const GameData& data, int slotLevel) {
  const SlotLevelRow* row = data.EQUIPSLOT_UPGRADE.find(slotLevel);
  // A level without a row gets 1, which leaves a multiplied value unchanged.
  return row ? row->modifiers_coefficient : 1;
}

}  // namespace dw
