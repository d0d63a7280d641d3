/*
 * Turns wire records of equipment, heroes and classes into the client's own types, for the reply
 * handlers to store. `toEquipmentRecord` and `toHero` build a new record from the message alone,
 * while `mergeTalent` updates an existing class in place. On the way numbers are held to the
 * ranges that the client counts on, and short skill ids are resolved through the hero tables.
 */
#include "session/replies/Records.h"

#include "core/Format.h"
#include "properties/GameData.h"
#include "session/replies/Wire.h"

namespace dw {
namespace {

using wire::small;

Affix toAffix(const pb::Affix& affix) {
  // NaN or infinity becomes 0 here; left in, it would spread through any sum or product that uses
  // the affix.
  const double level = affix.statelevel();
  return {affix.stateid(), std::isfinite(level) ? level : 0, SkillId(affix.skill())};
}

HeroSkillLevel toSkill(const HeroBase* hero, const pb::SkillInfo& info) {
  const SkillId id(info.skillid());
  // An id of one character is a slot number on the hero: "2" is looked up with `SKILL(2)` and
  // gives that slot's `skillid`. A longer id is already the skill's own. If the hero or the slot
  // is unknown, the id is kept as it came.
  const HeroSkill* slot = hero && id.str().size() == 1 ? hero->SKILL(small(id.number())) : nullptr;
  return {id, slot ? slot->skillid : id, small(info.skilllevel())};
}

UserTalentOrder toSkillChoice(const pb::UserTalentOrder& choice) {
  // The skill comes as text in this message; text that does not parse as an integer counts as 0.
  return {small(choice.order()), small(parseInteger(choice.skillid()).value_or(0)), small(choice.level())};
}

UserTalentEquip toSlot(const pb::UserTalentEquip& slot, int index) {
  // A slot sent without a position takes its place in the list, so the third entry gets position
  // 2.
  return {
      .position = slot.has_position() ? small(slot.position()) : index,
      .slotlevel = std::max(small(slot.slotlevel()), 0),
      .infoId = slot.infoid(),
      .itemId = ItemId(slot.itemid()),
      .level = small(slot.level()),
      .order = small(slot.order()),
      .equipInfo = slot.has_equipinfo() ? std::optional(toEquipmentRecord(slot.equipinfo())) : std::nullopt};
}

}  // namespace

EquipmentRecord toEquipmentRecord(const pb::UserEquipment& piece) {
  return {
      .infoId = piece.infoid(),
      .equipId = ItemId(piece.equipid()),
      .type = small(piece.type()),
      .name = piece.name(),
      .img = piece.img(),
      .rare = small(piece.rare()),
      .ipower = small(piece.ipower()),
      .level = small(piece.level()),
      .order = std::max(small(piece.order()), 1),
      .affixes = wire::list(piece.affixes(), toAffix),
      .extra_affix = piece.has_extra_affix() ? std::optional(toAffix(piece.extra_affix())) : std::nullopt};
}

MyHero toHero(const GameData& tables, const HeroId& heroId, const pb::HeroInfo& info) {
  // Null when the table lacks this hero. The record is still built, and `toSkill` then leaves the
  // skill ids unresolved.
  const HeroBase* row = tables.QX_M_HERO.find(heroId);
  return {
      .heroId = heroId,
      .heroIndex = info.infoid(),
      .heroLv = std::max(small(info.level()), 1),
      .star = std::max(small(info.star()), 1),
      .rank = std::max(small(info.rank()), 0),
      .rare = std::max(small(info.rare()), 1),
      .slotlevel = std::max(small(info.slotlevel()), 0),
      .equipId = info.equipid(),
      .isLock = info.islock(),
      .value = info.value(),
      .sp = info.sp(),
      .skills = wire::list(info.skill(), [row](const pb::SkillInfo& skill) { return toSkill(row, skill); })};
}

void mergeTalent(const GameData& tables, UserTalent& talent, const pb::UserTalent& update) {
  talent.lock = false;
  if (update.has_level())
    talent.level = std::max(std::min(small(update.level()), tables.QX_TALENTUPGRADE.count()), 1);
  if (update.has_exp()) talent.exp = wire::amount(update.exp());
  if (update.has_sp()) talent.sp = update.sp();
  if (!update.skill().empty()) talent.skill = wire::list(update.skill(), toSkillChoice);
  // No equipment in the update means no change to the slots.
  if (update.equip().empty()) return;

  // Once any equipment comes, all slots are rewritten. Two entries fill slots 0 and 1, and the
  // slots after them become empty but keep their position. Entries beyond the last slot are
  // ignored.
  for (int i = 0; i < std::ssize(talent.equip); ++i) {
    talent.equip[i] = i < update.equip_size() ? toSlot(update.equip(i), i) : UserTalentEquip{.position = i};
  }
}

std::vector<SkillId> parseFetters(std::string_view text) {
  std::vector<SkillId> fetters;
  for (const std::string& id : split(text, ',')) {
    // "101,,102" gives two ids, and an empty text gives none.
    if (!id.empty()) fetters.emplace_back(id);
  }
  return fetters;
}

}  // namespace dw
