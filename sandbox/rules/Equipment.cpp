/*
 * Handles what players do with gear: putting it on heroes and talents, raising slot levels, and
 * moving a piece to its next step. Heroes and talents share one routine for slot levels, which
 * gets the owner's level and the table column to compare it with. Each upgrade looks up its next
 * row first, then charges the cost, and only then writes the new level or variant.
 */
#include "properties/items/Equipment.h"
#include "properties/world/CampaignTables.h"

#include "protocol/items.proto.h"
#include "sandbox/Gear.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

void addHeroEquip(Context& context, const pb::RequestAddHeroEquipCommand& command) {
  pb::HeroInfo& hero = heroOf(context, command.heroid(), command.infoid());
  wear(context, hero, command.equipid());
  sendHeroResult(context, hero);
}

void talentChangeEquip(Context& context, const pb::RequestTalentChangeEquipCommand& command) {
  wear(context, talentOf(context, command.id()), command.position(), command.infoid());
  context.resend({Section::Talents});
}

/// `slot` is a hero or one slot of a class; `levelNeeded` is the column that applies to its owner.
void raiseSlot(Context& context, auto& slot, int64_t ownerLevel, int SlotLevelRow::*levelNeeded) {
  // The row of the next level holds its price and conditions: a slot at level 4 reads row 5. No
  // such row means that the slot is at its maximum.
  const auto& next =
      need(context.data.EQUIPSLOT_UPGRADE.find(asKey(slot.slotlevel() + 1)), "sandboxAtMaximum");
  require(ownerLevel >= next.*levelNeeded, "sandboxLevelTooLow");
  charge(context, next.cost, Shortfall::Upgrade);
  slot.set_slotlevel(next.level);
  context.count(target::kDailySlotUpgrades);
}

void equipStrenthen(Context& context, const pb::RequestEquipStrenthenCommand& command) {
  // An empty talent id marks a request for a hero, whose slot level is kept on the hero itself; a
  // talent has one for each position.
  if (command.talentid().empty()) {
    pb::HeroInfo& hero = heroOf(context, command.heroid(), command.infoid());
    raiseSlot(context, hero, hero.level(), &SlotLevelRow::levelrequire);
    sendHeroResult(context, hero);
  } else {
    pb::UserTalent& talent = talentOf(context, command.talentid());
    raiseSlot(context, slotOf(talent, command.position()), talent.level(), &SlotLevelRow::talent_level);
  }
}

void equipup(Context& context, const pb::RequestEquipupCommand& command) {
  pb::UserEquipment& piece = pieceOf(context, command.infoid());
  // The step follows from the piece's present item and order, so the request cannot choose a
  // target or skip a step.
  const EquipUpStep& step =
      need(nextEquipStep(context.data, ItemId(piece.equipid()), asKey(piece.order())), "sandboxAtMaximum");
  charge(context, step.cover);
  setVariant(context, piece, step.order);
}

}  // namespace

void addEquipmentRules(Rulebook& rules) {
  rules.on(addHeroEquip, unlock::kEquipment);
  rules.on(talentChangeEquip, unlock::kEquipment);
  rules.on(equipStrenthen, unlock::kEquipment);
  rules.on(equipup, unlock::kEquipment);
}

}  // namespace dw::sandbox
