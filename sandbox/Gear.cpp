/*
 * Makes pieces of equipment, rolls their power, look and affixes, and moves them between heroes
 * and talents. A new piece gets its number, kind and power first, because the steps that follow
 * read them. A named kind then takes its look, rarity and special affixes from a variant row,
 * while other pieces are rolled from the tables of their type. The player's equipment map holds
 * the pieces; wearers refer to them by number, with 0 for none.
 */
#include "sandbox/Gear.h"

#include <algorithm>
#include <cmath>

#include "properties/items/Equipment.h"
#include "properties/items/ItemInfo.h"
#include "sandbox/Draw.h"
#include "sandbox/Progress.h"
#include "sandbox/Roster.h"

namespace dw::sandbox {
namespace {

// A row for `draw`. The weights below add up to 100, so each reads as a percentage.
struct RarityOdds {
  int rare;
  int weight;
};
/// Of a drop. The best rarity is for summons alone.
constexpr RarityOdds kDropOdds[] = {{1, 45}, {2, 30}, {3, 17}, {4, 7}, {5, 1}};

// A characteristic of any other type also brings a skill.
constexpr int kPlainCharacteristic = 1;

// The tier depends on item power, so that must be set before. The last tier in table order whose
// requirement is met wins; the first serves when none is.
void addAffix(Context& context, pb::UserEquipment& piece, int affixId) {
  const AffixRow& affix = context.data.QX_AFFIX.at(affixId);
  const AffixTier* tier = &affix.ties.front();
  for (const AffixTier& next : affix.ties) {
    if (next.ilvreq <= piece.ipower()) tier = &next;
  }
  // A tier from 10 to 20 in increments of 5 has 2 steps: the roll is 10, 15 or 20. An increment of
  // 0 leaves the lower bound.
  const int64_t steps = tier->inr > 0 ? std::llround((tier->upper - tier->lower) / tier->inr) : 0;
  pb::Affix& rolled = *piece.add_affixes();
  rolled.set_id(affixId);
  rolled.set_stateid(std::string(attrName(affix.state_name)));
  // Rounding can give a step too many: 0 to 1 by 0.4 makes 3 steps, and the resulting 1.2 is cut
  // to 1.
  rolled.set_statelevel(std::min(tier->upper, tier->lower + context.random.between(0, steps) * tier->inr));
}

bool hasAffix(const pb::UserEquipment& piece, int affixId) {
  return std::ranges::any_of(piece.affixes(),
                             [affixId](const pb::Affix& affix) { return affix.id() == affixId; });
}

/// Rolls affixes that the piece lacks until it has `total`.
void fillAffixes(Context& context, pb::UserEquipment& piece, int total) {
  // A copy, because the loop strikes rows out of it.
  auto pool = context.data.QX_EQUIPTYPEAFFIX.at(asKey(piece.type())).affixes;
  while (piece.affixes_size() < total) {
    std::erase_if(pool, [&](const WeightedAffix& affix) { return hasAffix(piece, affix.id); });
    // A type with too few affixes leaves the piece short of `total`.
    if (pool.empty()) return;
    addAffix(context, piece, draw(context.random, pool).id);
  }
}

// Adds up the powers of the stage, the characteristic and the caller: 100, 5 and 10 make 115, or
// 110 if the core affix table ends there.
void rollPower(Context& context, pb::UserEquipment& piece, int extraPower) {
  const GameData& data = context.data;
  const auto& characteristic = draw(context.random, data.QX_CHARACTERISTIC_IPOWER, &CharacteristicRow::rate);
  // A stage level past the end of the table uses its last row.
  const int mapLevel = std::min(highestStage(context).level, data.QX_MAPLEVEL_IPOWER.count());
  const int power = data.QX_MAPLEVEL_IPOWER.at(mapLevel).ipower + characteristic.ipower + extraPower;
  piece.set_ipower(std::min(power, data.QX_IPOWER_COREAFFIX.count()));
  if (characteristic.type != kPlainCharacteristic) {
    piece.mutable_extra_affix()->set_skill(draw(context.random, data.QX_CHARACTERISTIC_SKILL).skill.str());
  }
}

void rollUnnamed(Context& context, pb::UserEquipment& piece, const PieceRoll& roll) {
  Random& random = context.random;
  const bool weapon = itemKind(context.data, ItemId(piece.equipid())) == ItemKind::Equip;
  // Weapon types come first in the numbering and armour types follow, so one bound separates them.
  piece.set_type(roll.type ? *roll.type
                 : weapon  ? random.between(1, kLastWeaponType)
                           : random.between(kLastWeaponType + 1, kLastEquipType));
  piece.set_rare(roll.rare ? *roll.rare : draw(random, kDropOdds).rare);
  piece.set_order(1);
  const EquipTypeAffixRow& looks = context.data.QX_EQUIPTYPEAFFIX.at(asKey(piece.type()));
  piece.set_name(random.pick(looks.names).name.source());
  piece.set_img(random.pick(looks.imgs).img);
  fillAffixes(context, piece, context.data.QX_RANDOM_EQUIP_AFFIX.at(asKey(piece.rare())).count);
}

// Clears every hero and talent slot that holds the piece. The nested `wear` gets 0, so it does not
// come back here, and it changes fields of a slot without adding or removing slots, which keeps
// the loop valid.
void takeOff(Context& context, int64_t infoId) {
  for (auto& [number, hero] : *context.player.mutable_heroes()) {
    if (hero.equipid() == infoId) hero.set_equipid(0);
  }
  for (pb::UserTalent& talent : *context.player.mutable_talents()) {
    for (const pb::UserTalentEquip& slot : talent.equip()) {
      if (slot.infoid() == infoId) wear(context, talent, slot.position(), 0);
    }
  }
}

/// `hero` is empty for the protagonist.
void requireUsable(const GameData& data, const pb::UserEquipment& piece, const HeroId& hero, int position,
                   int64_t level) {
  // Unnamed kinds have no row, so neither a hero nor a level restricts them.
  const EquipBase* kind = findEquipKind(data, ItemId(piece.equipid()));
  require(!kind || kind->heroid.empty() || kind->heroid == hero, "sandboxDoesNotFit");
  // Position and level bind weapons only.
  if (piece.type() > kLastWeaponType) return;
  require(Equiptype(data, asKey(piece.type()), position), "sandboxDoesNotFit");
  require(!kind || level >= kind->level, "sandboxLevelTooLow");
}

}  // namespace

// The number is both the map key and the piece's own id.
pb::UserEquipment& addPiece(Context& context, const ItemId& kind, const PieceRoll& roll) {
  const int64_t number = nextInstance(context);
  pb::UserEquipment& piece = (*context.player.mutable_equipment())[number];
  piece.set_infoid(number);
  piece.set_equipid(kind.str());
  piece.set_level(0);
  // Comes before any affix is rolled, since tiers go by power. A kind with a fixed power overrides
  // the roll below, still ahead of `setVariant`.
  rollPower(context, piece, roll.extraPower);
  if (const EquipBase* named = findEquipKind(context.data, kind)) {
    if (named->is_static_ipower) piece.set_ipower(named->static_ipower);
    piece.set_type(named->type);
    setVariant(context, piece, 1);
  } else {
    rollUnnamed(context, piece, roll);
  }
  if (piece.type() <= kLastWeaponType) context.count(target::kWeaponsObtained);
  return piece;
}

void describe(pb::RewardInfo& entry, const pb::UserEquipment& piece) {
  entry.set_itemid(piece.equipid());
  entry.set_count(1);
  entry.set_type(piece.type());
  entry.set_infoid(piece.infoid());
  entry.set_name(piece.name());
  entry.set_img(piece.img());
  entry.set_rare(piece.rare());
}

// Also serves pieces that already have affixes: those stay, and only what the new variant lacks is
// added.
void setVariant(Context& context, pb::UserEquipment& piece, int order) {
  const ItemId kind(piece.equipid());
  const EquipVariant& variant =
      need(need(findEquipKind(context.data, kind)).variant(order), "sandboxAtMaximum");
  piece.set_order(order);
  piece.set_name(variant.name.source());
  piece.set_img(variant.img);
  piece.set_rare(variant.rare);
  for (const SpecialAffix& special : variant.special_affixes) {
    const int affixId = std::stoi(special.id);
    if (!hasAffix(piece, affixId)) addAffix(context, piece, affixId);
  }
  // The total counts affixes kept from before. With 3 on the piece and a variant of 2 special and
  // 2 random ones, a newly added special makes 4 and nothing is drawn; had that special been there
  // already, one would be.
  fillAffixes(context, piece, static_cast<int>(variant.special_affixes.size()) + variant.random_affix_count);
  noteInEquipBook(context, kind, order);
  // Talent slots hold their own copy of the order, which must follow the piece. Heroes hold just
  // the number.
  for (pb::UserTalent& talent : *context.player.mutable_talents()) {
    for (pb::UserTalentEquip& slot : *talent.mutable_equip()) {
      if (slot.infoid() != piece.infoid()) continue;
      slot.set_order(order);
      slot.set_level(order);
    }
  }
}

void noteInEquipBook(Context& context, const ItemId& kind, int order) {
  pb::UserEquipPokede& entry = (*context.player.mutable_equip_book())[kind.str()];
  entry.set_itemid(kind.str());
  entry.set_level(entry.level());
  // Never goes down: making a first variant after a third has been noted leaves 3.
  entry.set_order(std::max<int64_t>(entry.order(), order));
}

pb::UserEquipment& pieceOf(Context& context, int64_t infoId) {
  require(context.player.equipment().contains(infoId), "sandboxNoSuchPiece");
  return context.player.mutable_equipment()->at(infoId);
}

pb::UserTalentEquip& slotOf(pb::UserTalent& talent, int64_t position) {
  require(position >= 0 && position < talent.equip_size(), "sandboxBadRequest");
  return *talent.mutable_equip(asKey(position));
}

void wear(Context& context, pb::HeroInfo& hero, int64_t infoId) {
  if (infoId != 0) {
    const pb::UserEquipment& piece = pieceOf(context, infoId);
    const HeroBase& kind = kindOf(context, hero);
    require(piece.type() <= kLastWeaponType, "sandboxDoesNotFit");
    requireUsable(context.data, piece, kind.id, kind.position, hero.level());
    // Only after all checks, so that a refused piece stays with its wearer.
    takeOff(context, infoId);
  }
  hero.set_equipid(infoId);
}

void wear(Context& context, pb::UserTalent& talent, int64_t position, int64_t infoId) {
  pb::UserTalentEquip& slot = slotOf(talent, position);
  // The empty default piece has no kind and order 0, so taking off resets the whole slot through
  // the same lines as putting on.
  const pb::UserEquipment& piece =
      infoId == 0 ? pb::UserEquipment::default_instance() : pieceOf(context, infoId);
  if (infoId != 0) {
    // Slots are numbered from 1 by type but from 0 by position: position 0 takes types of slot 1.
    require(equipSlotOfType(asKey(piece.type())) == position + 1, "sandboxDoesNotFit");
    requireUsable(context.data, piece, {}, context.data.QX_TALENT.at(TalentId(talent.id())).position,
                  talent.level());
    takeOff(context, infoId);
  }
  slot.set_infoid(infoId);
  slot.set_itemid(piece.equipid());
  slot.set_order(piece.order());
  slot.set_level(piece.order());
}

}  // namespace dw::sandbox
